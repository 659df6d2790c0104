/*
 * Builds the GPS tool window in code. Six columns, each a title above a bold value, come from one
 * table, with a line under the titles. The GPS button has four state pictures. A status panel
 * covers the value area left of the button. ApplyLayout hides or shows the position columns and
 * sizes the window around the button, and resizeEvent keeps the panel at the window's height.
 */
#include "gps/ui/gps_form.h"

namespace kestro {
namespace {

// value selects the bold 19-pixel Arial of the value row; titles keep the default font.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, const QRect& at,
                  bool value) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(at);
  label->setAlignment(Qt::AlignCenter);
  if (value) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// Titles occupy y 2 to 15 and values y 20 to 43, leaving room for the separator line at y 17.
constexpr int kTitleTop = 2;
constexpr int kTitleHeight = 14;
constexpr int kValueTop = 20;
constexpr int kValueHeight = 24;

}  // namespace

TGPSForm::TGPSForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("GPSForm"));
  setWindowTitle(QStringLiteral("GPS"));

  // Each column gives the object names of both labels, the value's starting text, and the x and
  // width the two labels share.
  struct Column {
    const char* title;
    const char* titleName;
    const char* valueName;
    const char* initial;
    int left;
    int width;
  };
  static constexpr Column kColumns[] = {
      {"Course", "Label1", "COGLabel", "000", 4, 54},
      {"Speed", "Label2", "SOGLabel", "000", 62, 54},
      {"Altitude", "Label3", "ALTLabel", "00000", 120, 66},
      {"VSI", "Label4", "VSILabel", "000", 190, 54},
      {"Lat", "Label6", "LatLabel", "-000.000", 248, 84},
      {"Lon", "Label7", "LonLabel", "00.000", 336, 90},
  };
  // Kept in the same order as kColumns, so entry i receives the labels made for column i.
  QLabel** titles[] = {&Label1, &Label2, &Label3, &Label4, &Label6, &Label7};
  QLabel** values[] = {&COGLabel, &SOGLabel, &ALTLabel, &VSILabel, &LatLabel, &LonLabel};
  for (std::size_t i = 0; i < std::size(kColumns); ++i) {
    const Column& c = kColumns[i];
    *titles[i] =
        MakeLabel(this, c.titleName, c.title, {c.left, kTitleTop, c.width, kTitleHeight}, false);
    *values[i] =
        MakeLabel(this, c.valueName, c.initial, {c.left, kValueTop, c.width, kValueHeight}, true);
  }
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameShape(QFrame::HLine);
  // y = 2 + 14 + 1 = 17, one pixel below the titles.
  Shape1->setGeometry(0, kTitleTop + kTitleHeight + 1, 430, 1);

  GPSImage = DrawGpsPicture(GpsPicture::Off);
  GPSNoImage = DrawGpsPicture(GpsPicture::NoFix);
  GPS2DImage = DrawGpsPicture(GpsPicture::Fix2D);
  GPS3DImage = DrawGpsPicture(GpsPicture::Fix3D);

  GPSBtn = new QToolButton(this);
  GPSBtn->setObjectName(QStringLiteral("GPSBtn"));
  GPSBtn->setToolTip(QStringLiteral("GPS"));
  GPSBtn->setText(QStringLiteral("0"));
  GPSBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  GPSBtn->setIconSize(QSize(32, 32));
  GPSBtn->setIcon(GPSImage);
  // The VSI column's right edge is 190 + 54 − 1 = 243, so the button starts at x 244 until
  // ApplyLayout moves it.
  GPSBtn->setGeometry(VSILabel->geometry().right() + 1, 4, 60, 40);
  GPSBtn->setProperty("tag", 0);
  connect(GPSBtn, &QToolButton::clicked, this, &TGPSForm::gpsButtonClicked);

  GPSStatusPanel = new QLabel(QStringLiteral("No GPS"), this);
  GPSStatusPanel->setObjectName(QStringLiteral("GPSStatusPanel"));
  GPSStatusPanel->setAlignment(Qt::AlignCenter);
  GPSStatusPanel->setAutoFillBackground(true);
  QFont panelFont(QStringLiteral("Arial"));
  panelFont.setPixelSize(13);
  panelFont.setBold(true);
  GPSStatusPanel->setFont(panelFont);
  // Raised so that, when visible, it draws over the value labels.
  GPSStatusPanel->raise();

  ApplyLayout(false);
}

void TGPSForm::placeBeside(const QRect& mainFrame) {
  // Aligns the bottoms: y = top + height − this window's frame height, and x is one pixel past the
  // given frame's right edge.
  move(mainFrame.right() + 1, mainFrame.top() + mainFrame.height() - frameGeometry().height());
}

void TGPSForm::ApplyLayout(bool showLatLon) {
  // With the position shown, the button sits at 336 + 90 = 426 and the window is 426 + 60 + 6 =
  // 492 wide; without it, 244 + 60 + 6 = 310. Height is 4 + 40 + 1 = 45.
  const QLabel* edge = showLatLon ? LonLabel : VSILabel;
  // Hidden columns must not peek out beside the button.
  for (QLabel* column : {LatLabel, LonLabel, Label6, Label7}) {
    column->setVisible(showLatLon);
  }
  GPSBtn->move(edge->geometry().right() + 1, GPSBtn->y());
  // One row of values: the client area ends one pixel under the button.
  setFixedSize(GPSBtn->x() + GPSBtn->width() + 6, GPSBtn->y() + GPSBtn->height() + 1);
  // The panel spans from the left edge up to the button, so the button stays clickable.
  GPSStatusPanel->setGeometry(0, 0, GPSBtn->x(), height());
}

void TGPSForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  GPSStatusPanel->setGeometry(0, 0, GPSBtn->x(), height());
}

void TGPSForm::setButtonPicture(GpsPicture picture) {
  picture_ = picture;
  // Indexed by the enum's integer value, so this order must follow the order of GpsPicture's
  // values.
  const QPixmap* pixmaps[] = {&GPSImage, &GPSNoImage, &GPS2DImage, &GPS3DImage};
  GPSBtn->setIcon(*pixmaps[static_cast<int>(picture)]);
}

int TGPSForm::tag() const {
  return GPSBtn->property("tag").toInt();
}

void TGPSForm::setTag(int tag) {
  GPSBtn->setProperty("tag", tag);
}

void TGPSForm::setStatus(const QString& text, bool visible) {
  GPSStatusPanel->setText(text);
  GPSStatusPanel->setVisible(visible);
}

}  // namespace kestro
