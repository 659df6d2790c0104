#include "gps/ui/gps_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace kestro {

QPixmap DrawGpsPicture(GpsPicture picture) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);

  QColor signal;
  int arcs = 0;
  switch (picture) {
    case GpsPicture::Off:
      signal = QColor(128, 128, 128);
      break;
    case GpsPicture::NoFix:
      signal = QColor(220, 40, 40);
      arcs = 1;
      break;
    case GpsPicture::Fix2D:
      signal = QColor(230, 170, 0);
      arcs = 2;
      break;
    case GpsPicture::Fix3D:
      signal = QColor(20, 160, 40);
      arcs = 3;
      break;
  }

  // The satellite: a body between two solar panels, turned 45 degrees, in the upper left.
  painter.save();
  painter.translate(11, 11);
  painter.rotate(45);
  const QColor body = picture == GpsPicture::Off ? QColor(150, 150, 150) : QColor(60, 60, 60);
  const QColor panel = picture == GpsPicture::Off ? QColor(190, 190, 190) : QColor(40, 90, 200);
  painter.setPen(QPen(body, 1));
  painter.setBrush(body);
  painter.drawRect(QRectF(-3, -3, 6, 6));
  painter.setBrush(panel);
  painter.drawRect(QRectF(-11, -2.5, 7, 5));
  painter.drawRect(QRectF(4, -2.5, 7, 5));
  painter.restore();

  // Signal arcs towards the lower right, one more for each better state.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(signal, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < arcs; ++i) {
    const double r = 6 + 5 * i;
    painter.drawArc(QRectF(15 - r, 15 - r, 2 * r, 2 * r).translated(2, 2), -10 * 16, -70 * 16);
  }
  if (picture == GpsPicture::Off) {
    // Switched off: a slash through it.
    painter.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, 28), QPointF(28, 4));
  }
  return pixmap;
}

}  // namespace kestro
