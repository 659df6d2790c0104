#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "charts/chart_file.h"
#include "charts/raster_map.h"

namespace kestro {

// The chart window's view that a trip report puts back: the chart on show and its centre pixel.
struct ChartViewState {
  std::string chartName;  // empty when no chart was on show
  std::int32_t centreX = 0;
  std::int32_t centreY = 0;
};

// What printing a trip report needs of the chart window, which owns the chart on show. The report
// switches CurrentChart from panel to panel; nothing else may switch it meanwhile.
class ChartPrintGuard {
 public:
  virtual ~ChartPrintGuard() = default;
  // Before the first chart is read: the chart window is busy (GPS following, its "Map" buttons
  // and redraws leave the chart alone), its settle timer stopped, the main window disabled.
  virtual void Begin() = 0;
  // After the last chart was read: undoes Begin. Called exactly once after every Begin.
  virtual void End() = 0;
  // The chart window's view now.
  [[nodiscard]] virtual ChartViewState View() const = 0;
  // After End: the centre put back and the named chart opened again (OpenChart), which shows it.
  // With no chart on show before, the chart the panels left is reset, so none stays current
  // under an empty picture.
  virtual void Restore(const ChartViewState& view) = 0;
  // The chart file texts that selecting a chart fills (the chart window's boxes).
  [[nodiscard]] virtual ChartFileModel& ChartFileTexts() = 0;
};

// Begin on construction, End on destruction.
class PrintingScope {
 public:
  explicit PrintingScope(ChartPrintGuard& guard) : guard_(guard) { guard_.Begin(); }
  ~PrintingScope() { guard_.End(); }
  PrintingScope(const PrintingScope&) = delete;
  PrintingScope& operator=(const PrintingScope&) = delete;

 private:
  ChartPrintGuard& guard_;
};

// The guard where no chart window takes part: the command line (window is null), or the main
// window without a chart window. It disables the window while printing and restores the chart on
// show by applying its chart file again into the chart file texts; there is no centre to put
// back.
class WindowlessPrintGuard final : public ChartPrintGuard {
 public:
  WindowlessPrintGuard(RasterMap& chart, ChartFileModel& model, const std::string& dataFolder,
                       QWidget* window = nullptr)
      : chart_(chart), model_(model), dataFolder_(dataFolder), window_(window) {}
  void Begin() override;
  void End() override;
  [[nodiscard]] ChartViewState View() const override;
  void Restore(const ChartViewState& view) override;
  [[nodiscard]] ChartFileModel& ChartFileTexts() override { return model_; }

 private:
  RasterMap& chart_;
  ChartFileModel& model_;
  const std::string& dataFolder_;
  QPointer<QWidget> window_;
  bool wasEnabled_ = true;
};

}  // namespace kestro
