/*
 * Implements the chart window's print guard. Begin freezes the chart and disables both windows,
 * first noting whether each was enabled, and End gives those states back. View and Restore record
 * the shown chart with its centre and reopen it afterwards. The QPointer members turn null when a
 * window is destroyed, so each step skips a window that no longer exists.
 */
#include "app/ui/chart_window_print_guard.h"

namespace kestro {

void ChartWindowPrintGuard::Begin() {
  if (!chart_.isNull()) {
    chart_->holdForPrinting(true);
    chartWasEnabled_ = chart_->isEnabled();
    chart_->setEnabled(false);
  }
  if (!main_.isNull()) {
    mainWasEnabled_ = main_->isEnabled();
    main_->setEnabled(false);
  }
}

void ChartWindowPrintGuard::End() {
  if (!chart_.isNull()) {
    chart_->holdForPrinting(false);
    chart_->setEnabled(chartWasEnabled_);
  }
  if (!main_.isNull()) main_->setEnabled(mainWasEnabled_);
}

ChartViewState ChartWindowPrintGuard::View() const {
  if (chart_.isNull()) return {};
  return {state_.chart.CurrentChart.FileName, chart_->CentreX, chart_->CentreY};
}

void ChartWindowPrintGuard::Restore(const ChartViewState& view) {
  // An empty chart name means no chart was shown when View ran, so the shared chart state is
  // cleared and its box texts refreshed, even when the window itself is gone.
  if (view.chartName.empty()) {
    // The panels' last chart, its airports and its texts in the boxes go: the window shows none.
    ResetChart(state_.chart.CurrentChart);
    state_.chart.airports = ChartAirports{};
    state_.chartFile.appliedWhole = true;
    ChartValuesToTexts(state_.chart.CurrentChart, state_.chartFile);
    return;
  }
  if (chart_.isNull()) return;
  // The centre is set before OpenChart so the reopened chart draws at the old place.
  chart_->CentreX = view.centreX;
  chart_->CentreY = view.centreY;
  chart_->OpenChart(view.chartName);
}

}  // namespace kestro
