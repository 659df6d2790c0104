/*
 * Paints laid-out report pages on a Qt paged device. SetUpPaper gives the device the paper in
 * millimetres with equal margins. Begin must come before Paint and End: it stores the device, the
 * paper and the device dots per length unit that every box conversion uses. Paint starts a new
 * device page for each report page after the first. It draws labels shrunk to their grow limit and
 * turned at 270, and images scaled with their aspect ratio kept.
 */
#include "app/report/report_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace kestro::report {
namespace {

constexpr double kLengthPerMillimetre = 1000.0;

QFont FontOf(const LabelFont& spec) {
  QFont font(spec.family);
  font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  font.setStyleHint(spec.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
  font.setFixedPitch(spec.fixedPitch);
  return font;
}

}  // namespace

void SetUpPaper(QPagedPaintDevice& device, const Paper& paper) {
  // Lengths are thousandths of a millimetre: a margin of 6350 gives 6.35 mm, and a width of 215900
  // gives 215.9 mm.
  const double margin = paper.margin / kLengthPerMillimetre;
  const QPageSize size(
      QSizeF(paper.width / kLengthPerMillimetre, paper.height / kLengthPerMillimetre),
      QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  device.setPageLayout(QPageLayout(size, QPageLayout::Portrait,
                                   QMarginsF(margin, margin, margin, margin),
                                   QPageLayout::Millimeter));
}

bool ReportPainter::Begin(QPagedPaintDevice& device, const Paper& paper) {
  device_ = &device;
  paper_ = paper;
  firstPage_ = true;
  // For example, at 1200 dots per inch this is 1200 / 25400, about 0.0472 device dots per length
  // unit.
  devicePerLength_ = device.logicalDpiX() / static_cast<double>(kLengthPerInch);
  if (!painter_.begin(&device)) return false;
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  return true;
}

void ReportPainter::Paint(const Page& page) {
  if (!firstPage_) device_->newPage();
  firstPage_ = false;
  for (const Element& element : page.elements) {
    if (element.kind == ElementKind::Image) {
      PaintImage(element);
    } else {
      PaintLabel(element);
    }
  }
}

bool ReportPainter::End() {
  return painter_.end();
}

QRectF ReportPainter::DeviceRect(const Box& box) const {
  // The margin is subtracted because the painter's origin is the margin corner: a box at left 6350
  // on the default paper lands at x 0.
  return {(box.left - paper_.margin) * devicePerLength_,
          (box.top - paper_.margin) * devicePerLength_, box.width * devicePerLength_,
          box.height * devicePerLength_};
}

void ReportPainter::PaintLabel(const Element& label) {
  // Empty text draws nothing, not even an opaque label's white fill.
  if (label.text.isEmpty()) return;
  const int flags =
      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | (label.fixedSize ? 0 : Qt::TextDontClip);
  const QRectF rect = DeviceRect(label.box);
  QFont font = FontOf(label.font);
  // The font shrinks in proportion to the overflow: 12 points with 1000 dots of room and text 1500
  // dots long gives 8 points.
  if (!label.fixedSize && label.growLimit > 0) {
    const double room = label.growLimit * devicePerLength_;
    const double length = QFontMetricsF(font, device_).horizontalAdvance(label.text);
    if (length > room) font.setPointSizeF(label.font.points * room / length);
  }
  painter_.save();
  painter_.setFont(font);
  painter_.setPen(Qt::black);
  if (label.angle == 270) {
    // Turned a quarter clockwise: the text runs down the box, its tops against the right edge.
    painter_.translate(rect.right(), rect.top());
    painter_.rotate(90);
    DrawText(QRectF(0, 0, rect.height(), rect.width()), flags, label);
  } else {
    DrawText(rect, flags, label);
  }
  painter_.restore();
}

void ReportPainter::DrawText(const QRectF& rect, int flags, const Element& label) {
  if (label.opaque) {
    // Only the text's bounding rectangle is whitened, not the whole box.
    painter_.fillRect(painter_.boundingRect(rect, flags, label.text), Qt::white);
  }
  painter_.drawText(rect, flags, label.text);
}

void ReportPainter::PaintImage(const Element& image) {
  // A null image draws nothing.
  if (image.image.isNull()) return;
  const QRectF box = DeviceRect(image.box);
  const QSizeF size = QSizeF(image.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
  QPointF corner = box.topLeft();
  if (image.centred) {
    // Centring splits the leftover width and height evenly on both sides.
    corner += QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2);
  }
  painter_.drawImage(QRectF(corner, size), image.image);
}

}  // namespace kestro::report
