#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include "app/report/banded_report.h"

namespace kestro::report {

// Gives the device the report's paper: Letter, portrait, its margins on all four sides.
void SetUpPaper(QPagedPaintDevice& device, const Paper& paper);

// Paints generated pages on a device set up with the report's paper, one device page per report
// page. The painter's origin is the paper's upper-left margin corner, as devices put it.
class ReportPainter {
 public:
  // False when the device cannot be painted on (a file that cannot be written).
  [[nodiscard]] bool Begin(QPagedPaintDevice& device, const Paper& paper);
  void Paint(const Page& page);
  // False when the device reported a failure while painting.
  bool End();

 private:
  [[nodiscard]] QRectF DeviceRect(const Box& box) const;
  void PaintLabel(const Element& label);
  void DrawText(const QRectF& rect, int flags, const Element& label);
  void PaintImage(const Element& image);

  QPainter painter_;
  QPagedPaintDevice* device_ = nullptr;
  Paper paper_;
  double devicePerLength_ = 0;
  bool firstPage_ = true;
};

}  // namespace kestro::report
