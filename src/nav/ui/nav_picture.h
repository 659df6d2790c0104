#pragma once

#include <QImage>
#include <QWidget>

namespace kestro {

// Shows an off-screen image at its upper-left corner and reports where the mouse was released.
class NavPicture : public QWidget {
  Q_OBJECT

 public:
  explicit NavPicture(QWidget* parent = nullptr);

  void setImage(QImage image);
  [[nodiscard]] const QImage& image() const noexcept { return image_; }

 signals:
  void released(QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

// A slot's colour legend: a small filled circle.
class LegendDot : public QWidget {
 public:
  explicit LegendDot(QWidget* parent = nullptr);
  void setColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace kestro
