#pragma once

#include <cstdint>
#include <string>

namespace kestro {

// What the chart window asks of the calibration window, which owns the calibration clicks, the
// auto-scale run and the pixel read-out. The chart window works without one (nothing calibrates).
class ChartCalibrationLink {
 public:
  virtual ~ChartCalibrationLink() = default;
  ChartCalibrationLink() = default;
  ChartCalibrationLink(const ChartCalibrationLink&) = delete;
  ChartCalibrationLink& operator=(const ChartCalibrationLink&) = delete;

  [[nodiscard]] virtual bool calibrationVisible() const = 0;
  // One of the corner check boxes is ticked, so the next click on the chart belongs to it.
  [[nodiscard]] virtual bool ownsNextClick() const = 0;
  virtual void calibrationClick(std::int32_t chartX, std::int32_t chartY, double lat,
                                double lon) = 0;
  [[nodiscard]] virtual bool autoScaleRunning() const = 0;
  virtual void fittingClick(std::int32_t chartX, std::int32_t chartY) = 0;
  // The chart pixel under the mouse, the row counted up from the bottom edge.
  virtual void showCursorPixel(std::int32_t x, std::int32_t yUp) = 0;
  // A chart was opened by name; offers the calibration commands that suit it and ends an
  // auto-scale run, whose targets belonged to the chart before.
  virtual void chartOpened(const std::string& name) = 0;
  // The boxes' texts (SharedState::chartFile) were rewritten from the chart on show.
  virtual void chartValuesShown() = 0;
};

}  // namespace kestro
