#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include "gps/ui/gps_pictures.h"

namespace kestro {

// The GPS status window: course, speed, altitude and vertical speed (and, with "Show Latitude /
// Longitude", the position) beside the GPS button, which starts and stops the GPS and shows its
// state. While the status panel is visible it covers the values with a state text.
class TGPSForm : public QWidget {
  Q_OBJECT

 public:
  explicit TGPSForm(QWidget* parent = nullptr);

  // Against the given window's right side, bottom-aligned with it.
  void placeBeside(const QRect& mainFrame);
  // The layout rule of the options: the button sits right of the longitude column when the
  // position is shown, otherwise right of the vertical speed; the window ends 6 pixels after it.
  void ApplyLayout(bool showLatLon);

  void setButtonPicture(GpsPicture picture);
  [[nodiscard]] GpsPicture buttonPicture() const noexcept { return picture_; }
  // The button's Tag: 1 while the GPS is on.
  [[nodiscard]] int tag() const;
  void setTag(int tag);
  void setStatus(const QString& text, bool visible);

  QLabel* Label1 = nullptr;  // "Course"
  QLabel* Label2 = nullptr;  // "Speed"
  QLabel* Label3 = nullptr;  // "Altitude"
  QLabel* Label4 = nullptr;  // "VSI"
  QLabel* Label6 = nullptr;  // "Lat"
  QLabel* Label7 = nullptr;  // "Lon"
  QLabel* COGLabel = nullptr;
  QLabel* SOGLabel = nullptr;
  QLabel* ALTLabel = nullptr;
  QLabel* VSILabel = nullptr;
  QLabel* LatLabel = nullptr;
  QLabel* LonLabel = nullptr;
  QToolButton* GPSBtn = nullptr;
  QFrame* Shape1 = nullptr;
  QLabel* GPSStatusPanel = nullptr;
  QPixmap GPSImage;
  QPixmap GPSNoImage;
  QPixmap GPS2DImage;
  QPixmap GPS3DImage;

 signals:
  void gpsButtonClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  GpsPicture picture_ = GpsPicture::Off;
};

}  // namespace kestro
