/*
 * Implements the guard used without a chart window: Begin and End disable the window and put back
 * its earlier enabled state, View reports only the chart's file name, and Restore resets the chart
 * and applies that file again.
 */
#include "planning/ui/chart_print_guard.h"

namespace kestro {

void WindowlessPrintGuard::Begin() {
  if (window_.isNull()) return;
  wasEnabled_ = window_->isEnabled();
  window_->setEnabled(false);
}

void WindowlessPrintGuard::End() {
  if (!window_.isNull()) window_->setEnabled(wasEnabled_);
}

ChartViewState WindowlessPrintGuard::View() const {
  // There is no window centre to report, so both centre fields are 0.
  return {chart_.FileName, 0, 0};
}

void WindowlessPrintGuard::Restore(const ChartViewState& view) {
  ResetChart(chart_);
  if (view.chartName.empty()) return;
  model_[ChartKey::MapFileName] = view.chartName;
  (void)ApplyChartFile(dataFolder_, model_, chart_);
}

}  // namespace kestro
