/*
 * Turns chart images into pictures and shows them in a widget that reports mouse moves, left
 * clicks and right releases. A left press is remembered so that only a press and release pair
 * inside the widget emits clicked.
 */
#include "charts/ui/chart_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "charts/ui/chart_qimage.h"

namespace kestro {

QImage PictureOf(const ChartImage& image, bool mirrored) {
  // Qt's painter cannot draw on an 8-bit indexed image, so the conversion lets marks be painted.
  return IndexedImageOf(image, mirrored).convertToFormat(QImage::Format_RGB32);
}

ChartPicture::ChartPicture(QWidget* parent) : QWidget(parent) {
  // Move events then arrive with no button held, which drives the hover read-outs.
  setMouseTracking(true);
  // paintEvent fills the whole area itself, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
}

void ChartPicture::setImage(QImage image) {
  image_ = std::move(image);
  update();
}

void ChartPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (!image_.isNull()) painter.drawImage(0, 0, image_);
}

void ChartPicture::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event->position().toPoint(), event->globalPosition().toPoint());
}

void ChartPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

// A click is a press and release of the left button over the picture, as a button's click is.
void ChartPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && leftPressed_) {
    leftPressed_ = false;
    // A release outside the widget clears the press without a click.
    if (rect().contains(event->position().toPoint())) emit clicked(event->position().toPoint());
  } else if (event->button() == Qt::RightButton) {
    // A right release is reported without any press check.
    emit rightReleased(event->position().toPoint(), event->globalPosition().toPoint());
  }
}

}  // namespace kestro
