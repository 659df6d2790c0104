#pragma once

#include <QImage>
#include <QWidget>

#include "charts/chart_image.h"

namespace kestro {

// The RGB picture of a chart image, turned upside down when mirrored. Marks are drawn on it.
[[nodiscard]] QImage PictureOf(const ChartImage& image, bool mirrored);

// The picture area of the chart window: shows its image at the upper-left and reports the mouse.
class ChartPicture : public QWidget {
  Q_OBJECT

 public:
  explicit ChartPicture(QWidget* parent = nullptr);

  [[nodiscard]] QImage& image() noexcept { return image_; }
  void setImage(QImage image);

 signals:
  void mouseMoved(QPoint position, QPoint globalPosition);
  void clicked(QPoint position);
  void rightReleased(QPoint position, QPoint globalPosition);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  bool leftPressed_ = false;
};

}  // namespace kestro
