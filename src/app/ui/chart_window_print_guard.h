#pragma once

#include <QPointer>
#include <QWidget>

#include "charts/ui/map_form.h"
#include "planning/ui/chart_print_guard.h"

namespace kestro {

// The chart window's side of printing the trip report, through its public controls: while the
// panels read charts its settle timer is stopped and the window disabled (no click, zoom or
// redraw reaches it), and the main window is disabled (no "Map" button or report command);
// afterwards its centre is put back and the chart opened again, which redraws it. The panels
// let no window messages run while they read, so nothing switches the chart meanwhile.
class ChartWindowPrintGuard final : public ChartPrintGuard {
 public:
  ChartWindowPrintGuard(TMapForm& chart, QWidget& mainWindow, SharedState& state)
      : chart_(&chart), main_(&mainWindow), state_(state) {}
  void Begin() override;
  void End() override;
  [[nodiscard]] ChartViewState View() const override;
  void Restore(const ChartViewState& view) override;
  [[nodiscard]] ChartFileModel& ChartFileTexts() override { return state_.chartFile; }

 private:
  QPointer<TMapForm> chart_;
  QPointer<QWidget> main_;
  SharedState& state_;
  bool chartWasEnabled_ = true;
  bool mainWasEnabled_ = true;
};

}  // namespace kestro
