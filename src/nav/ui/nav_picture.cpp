/*
 * Two small widgets for the navigation window. NavPicture paints an image prepared elsewhere,
 * unscaled, at its top-left corner, and signals the widget-local point of each left-button
 * release. LegendDot paints a 12-pixel circle filled with its colour.
 */
#include "nav/ui/nav_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace kestro {

NavPicture::NavPicture(QWidget* parent) : QWidget(parent) {
  // Expanding, with a 1x1 minimum, lets the layout give the picture all spare room and shrink it
  // freely; the image itself is never scaled to fit.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(1, 1);
}

void NavPicture::setImage(QImage image) {
  image_ = std::move(image);
  update();
}

void NavPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void NavPicture::mouseReleaseEvent(QMouseEvent* event) {
  // Only the left button emits released; every event still reaches the base class.
  if (event->button() == Qt::LeftButton) emit released(event->position().toPoint());
  QWidget::mouseReleaseEvent(event);
}

LegendDot::LegendDot(QWidget* parent) : QWidget(parent) {
  setFixedSize(12, 12);
}

void LegendDot::setColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void LegendDot::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(colour_);
  // The half-pixel inset keeps the one-pixel antialiased outline inside the 12x12 widget.
  painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
}

}  // namespace kestro
