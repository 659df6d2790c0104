/*
 * Builds and drives the navigation window: a left column with the zoom, dashboard, night, maximise
 * and chart buttons above a picture of the slot list and sun and moon lines, and to the right a
 * picture of the navigation display. UpdateNavWindow is the one redraw path: it sizes an image to
 * MapImage, searches airports on a Refresh redraw, computes and paints the scene, refreshes the
 * sun and moon labels and renders the hidden NavPanel into Image1, flipping both pictures
 * vertically in dashboard mode. Program state comes in through SharedState, and outside actions go
 * through NavFormLinks callbacks, each checked before it is called. Buttons, resizes and showing
 * all end in UpdateNavWindow, which does nothing while the window is hidden.
 */
#include "nav/ui/nav_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/widgets/glyph_button.h"
#include "app/widgets/qt_messages.h"
#include "common/rounding.h"
#include "nav/nav_range.h"
#include "nav/night_schemes.h"
#include "nav/sun_moon.h"
#include "nav/ui/nav_drawing.h"
#include "nav/ui/night_color.h"
#include "planning/nearest_airports.h"

// Resources of a static library are registered by name, outside any namespace.
static void InitNavIcons() {
  // Registers the icon resource so that ":/nav-icons/" paths resolve; the constructor calls this
  // before any button loads its icon.
  Q_INIT_RESOURCE(nav_icons);
}

namespace kestro {
namespace {

// The button column and the hidden slot panel share this width, so the rendered panel fits the
// column exactly.
constexpr int kColumnWidth = 182;
constexpr int kButtonPanelHeight = 84;
constexpr int kNavPanelHeight = 297;
// Each slot takes 50 pixels: ID and info on its first line, the name 24 pixels lower.
constexpr int kSlotHeight = 50;

QIcon NavIcon(const char* name) {
  return QIcon(QStringLiteral(":/nav-icons/") + QString::fromLatin1(name));
}

QToolButton* NavButton(QWidget* parent, const char* name, const char* icon, const char* hint,
                       int tag) {
  QToolButton* button = GlyphButton(parent, name, NavIcon(icon), 30, hint);
  // PlusBtnClick reads this tag as the zoom direction: zero or less gives -1, anything positive
  // gives 1.
  button->setProperty("tag", tag);
  return button;
}

QLabel* PanelLabel(QWidget* parent, const char* name, int pixelSize, const QString& text,
                   QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  label->setFont(font);
  label->setGeometry(geometry);
  return label;
}

QColor SlotColour(NavSlot slot) {
  // NavPalette{} holds default QColors, so only the fixed inks yield an RGB value here.
  return NavInkColour(NavSlotInk(slot), NavPalette{});
}

bool Ask(const std::function<bool()>& hook) {
  // An unset hook reads as false.
  return hook && hook();
}

}  // namespace

TNavForm::TNavForm(SharedState& state, TEZNightColor& night, UserMessages& messages,
                   QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), night_(night), messages_(messages) {
  // Closing the main window ends the program even while this window is on screen.
  setAttribute(Qt::WA_QuitOnClose, false);
  InitNavIcons();
  setObjectName(QStringLiteral("NavForm"));
  setWindowTitle(QStringLiteral("Navigation"));
  buildControls();
  // The window opens one zoom-out step beyond 35, at 40.
  NavRange = kNavRangeBeforeOpening;
  // MinusBtn's tag 1 steps NavRange once from kNavRangeBeforeOpening; the redraw inside returns at
  // once because the window is not shown yet.
  PlusBtnClick(MinusBtn);
  state_.display.DashboardMode = false;
}

TNavForm::~TNavForm() = default;

void TNavForm::buildControls() {
  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedWidth(kColumnWidth);
  Panel3 = new QWidget(Panel2);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFixedHeight(kButtonPanelHeight);

  DashBtn = NavButton(Panel3, "DashBtn", "dashboard.svg", "Dash Board Mode", -1);
  // Stays disabled until UpdateNavWindow enables it through DashboardButtonEnabled.
  DashBtn->setEnabled(false);
  PlusBtn = NavButton(Panel3, "PlusBtn", "zoom_in.svg", "Zoom In", -1);
  MinusBtn = NavButton(Panel3, "MinusBtn", "zoom_out.svg", "Zoom Out", 1);
  NightBtn = NavButton(Panel3, "NightBtn", "night.svg", "Night Mode", -1);
  MaxMinBtn = NavButton(Panel3, "MaxMinBtn", "maximise.svg", "Max / Restore Window", 1);
  ChartBtn = NavButton(Panel3, "ChartBtn", "chart.svg", "Chart at the aircraft", 0);
  // Placeholder text until the first redraw sets the scale.
  ScaleLabel = new QLabel(QStringLiteral("000"), Panel3);
  ScaleLabel->setObjectName(QStringLiteral("ScaleLabel"));
  QFont scaleFont(QStringLiteral("Arial"));
  scaleFont.setPixelSize(19);
  scaleFont.setBold(true);
  ScaleLabel->setFont(scaleFont);
  ScaleLabel->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(QStringLiteral("miles"), Panel3);
  Label1->setObjectName(QStringLiteral("Label1"));

  auto* buttons = new QGridLayout(Panel3);
  buttons->setContentsMargins(1, 1, 1, 1);
  buttons->setSpacing(2);
  buttons->addWidget(DashBtn, 0, 0);
  buttons->addWidget(PlusBtn, 0, 1);
  buttons->addWidget(MinusBtn, 0, 2);
  buttons->addWidget(NightBtn, 0, 3);
  buttons->addWidget(MaxMinBtn, 1, 0);
  buttons->addWidget(ChartBtn, 1, 1);
  buttons->addWidget(ScaleLabel, 1, 2);
  buttons->addWidget(Label1, 1, 3);

  buildNavPanel();
  Image1 = new NavPicture(Panel2);
  Image1->setObjectName(QStringLiteral("Image1"));
  auto* column = new QVBoxLayout(Panel2);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Panel3);
  // The picture takes all the column height left under the fixed-height button panel.
  column->addWidget(Image1, 1);

  MapImage = new NavPicture(this);
  MapImage->setObjectName(QStringLiteral("MapImage"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(Panel2);
  row->addWidget(MapImage, 1);

  // Both zoom buttons share one handler; the clicked button is passed because its tag sets the
  // direction.
  connect(PlusBtn, &QToolButton::clicked, this, [this] { PlusBtnClick(PlusBtn); });
  connect(MinusBtn, &QToolButton::clicked, this, [this] { PlusBtnClick(MinusBtn); });
  connect(DashBtn, &QToolButton::clicked, this, &TNavForm::DashBtnClick);
  connect(NightBtn, &QToolButton::clicked, this, &TNavForm::NightBtnClick);
  connect(MaxMinBtn, &QToolButton::clicked, this, &TNavForm::MaxMinBtnClick);
  connect(ChartBtn, &QToolButton::clicked, this, &TNavForm::ChartBtnClick);
  connect(MapImage, &NavPicture::released, this, &TNavForm::MapImageMouseUp);
  resize(760, 560);
}

void TNavForm::buildNavPanel() {
  // Never shown: it is painted into Image1 at every update, so that it can be mirrored.
  NavPanel = new QWidget(this);
  NavPanel->setObjectName(QStringLiteral("NavPanel"));
  NavPanel->setAutoFillBackground(true);
  NavPanel->setFixedSize(kColumnWidth, kNavPanelHeight);
  NavPanel->hide();
  // These names are indexed by slot, so kNavSlotCount must not exceed the five entries.
  static const char* const kIdNames[] = {"Nav1IDLabel", "Nav2IDLabel", "Nav3IDLabel", "Nav4IDLabel",
                                         "Nav5IDLabel"};
  static const char* const kNameNames[] = {"Nav1NameLabel", "Nav2NameLabel", "Nav3NameLabel",
                                           "Nav4NameLabel", "Nav5NameLabel"};
  static const char* const kInfNames[] = {"Nav1InfLabel", "Nav2InfLabel", "Nav3InfLabel",
                                          "Nav4InfLabel", "Nav5InfLabel"};
  for (int i = 0; i < kNavSlotCount; ++i) {
    // E.g. slot 2 starts at 4 + 2 * 50 = 104.
    const int top = 4 + i * kSlotHeight;
    const auto slot = static_cast<size_t>(i);
    NavShape[slot] = new LegendDot(NavPanel);
    NavShape[slot]->move(4, top + 5);
    NavShape[slot]->setColour(SlotColour(static_cast<NavSlot>(i)));
    NavShape[slot]->hide();
    NavIDLabel[slot] = PanelLabel(NavPanel, kIdNames[i], 19, {}, QRect(20, top, 70, 22));
    NavInfLabel[slot] = PanelLabel(NavPanel, kInfNames[i], 13, {}, QRect(88, top + 4, 92, 18));
    NavNameLabel[slot] = PanelLabel(NavPanel, kNameNames[i], 11, {}, QRect(20, top + 24, 160, 16));
  }
  // With five slots the sun line starts at 254 and the moon line at 274, ending at 292 inside the
  // 297-pixel panel.
  const int skyTop = 4 + kNavSlotCount * kSlotHeight;
  SunTitleLabel =
      PanelLabel(NavPanel, "SunTitleLabel", 11, QStringLiteral("Sun"), QRect(4, skyTop, 128, 18));
  SunLabel = PanelLabel(NavPanel, "SunLabel", 13, {}, QRect(134, skyTop, 46, 18));
  MoonTitleLabel = PanelLabel(NavPanel, "MoonTitleLabel", 11, QStringLiteral("Moon"),
                              QRect(4, skyTop + 20, 128, 18));
  MoonLabel = PanelLabel(NavPanel, "MoonLabel", 13, {}, QRect(134, skyTop + 20, 46, 18));
}

void TNavForm::setLinks(NavFormLinks links) {
  links_ = std::move(links);
}

void TNavForm::placeBeside(const QRect& chartFrame) {
  const QScreen* display = QGuiApplication::primaryScreen();
  // Without a primary screen a 1280 by 1024 area is assumed.
  const QRect area = display != nullptr ? display->availableGeometry() : QRect(0, 0, 1280, 1024);
  const int left = chartFrame.left() + chartFrame.width();
  // The room from just right of the chart window to the screen's right edge, both inclusive.
  const int width = area.right() + 1 - left;
  // Without room beside the chart window the window keeps its own width and ends at the
  // screen's right edge, over the chart, rather than running off the screen.
  if (width < kColumnWidth + 200) {
    // Never wider than the screen area, so the window starts at or right of its left edge.
    const int ownWidth = std::min(frameGeometry().width(), area.width());
    setGeometry(area.right() + 1 - ownWidth, chartFrame.top(), ownWidth, chartFrame.height());
    return;
  }
  // Takes the chart window's top and height and all the width beside it.
  setGeometry(left, chartFrame.top(), width, chartFrame.height());
}

bool TNavForm::fixesRunning() const {
  // Fixes run while the port is open or the simulator runs; with neither hook set, they never do.
  return Ask(links_.portOpen) || Ask(links_.simulatorRunning);
}

QColor TNavForm::backgroundColour() const {
  if (state_.navColours.backgroundIsButtonFace) {
    return QApplication::palette().color(QPalette::Button);
  }
  return QColor::fromRgb(static_cast<QRgb>(state_.navColours.background));
}

QColor TNavForm::foregroundColour() const {
  // A night scheme may make the face black: the drawing then takes the scheme's text colour,
  // which every scheme keeps readable on its face.
  if (state_.NightModeOn) return QApplication::palette().color(QPalette::ButtonText);
  return QColor::fromRgb(static_cast<QRgb>(state_.navColours.ink));
}

void TNavForm::UpdateNavWindow(NavRedraw source) {
  // Hidden, the window keeps its state; it draws afresh when shown.
  if (!isVisible()) return;
  // 1. The display's size follows MapImage.
  const QSize size = MapImage->size().expandedTo(QSize(1, 1));
  QImage image(size, QImage::Format_RGB32);
  // 2. and 3.
  ScaleLabel->setText(QString::fromStdString(NavScaleText(NavRange)));
  image.fill(backgroundColour());
  // 4. Mirroring is offered once fixes are shown and the chart window can follow it.
  DashBtn->setEnabled(DashboardButtonEnabled(Ask(links_.gpsStatusPanelVisible),
                                             Ask(links_.simulatorRunning), Ask(links_.chartVisible),
                                             Ask(links_.chartLoaded)));
  // 5. Without a fix the display stays empty and the slotViews keep their last text.
  if (state_.fix.GPSLat != 0) {
    findAirports(source);
    DrawNavDisplay(image);
  }
  // 6. The sun and moon.
  UpdateSunMoon();
  // 7. and 8. The display, upside down in dashboard mode.
  const bool mirrored = state_.display.DashboardMode;
  MapImage->setImage(mirrored ? image.mirrored(false, true) : image);
  // 9. The slot column, painted from its hidden panel and mirrored the same way.
  NavPanel->setPalette(QApplication::palette());
  QImage column(NavPanel->size(), QImage::Format_RGB888);
  column.fill(QApplication::palette().color(QPalette::Window));
  // Paints the panel's background and children into the image without the panel ever being shown.
  NavPanel->render(&column, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
  Image1->setImage(mirrored ? column.mirrored(false, true) : column);
}

void TNavForm::findAirports(NavRedraw source) {
  const FixState& fix = state_.fix;
  // Other redraw sources use state_.nearestAirports as it stands.
  if (source == NavRedraw::Refresh) {
    // No new fix came with this redraw (a zoom step, the chart moved, the simulator stopped):
    // the search runs here, for the range now shown, and its result is shared as ProcessFix's.
    try {
      state_.nearest =
          FindNearestAirports(state_.airports, state_.fbos, RoundHalfEvenInt(NavRange),
                              state_.nearestAirports, fix.GPSLat, fix.GPSLon, fix.GPSCOG);
    } catch (const std::exception& failure) {
      // On failure both results are emptied, so no airports are drawn, and the error is reported
      // once for the life of the form.
      state_.nearest = NearestAirports{};
      state_.nearestAirports.clear();
      if (!searchFailureSaid_) messages_.Error(failure.what());
      searchFailureSaid_ = true;
    }
  }
  // The form keeps its own copy, so click hit-testing uses the list as drawn.
  NavAirports = state_.nearestAirports;
  NavAirportCount = static_cast<long>(NavAirports.size());
}

void TNavForm::DrawNavDisplay(QImage& image) {
  const FixState& fix = state_.fix;
  const NavTarget navPoint{state_.navPoint.NavPointId, state_.navPoint.NavPointName,
                           state_.navPoint.NavPointLat, state_.navPoint.NavPointLon};
  NavSlotInputs slotInputs;
  slotInputs.lat = fix.GPSLat;
  slotInputs.lon = fix.GPSLon;
  slotInputs.leg = &state_.leg;
  slotInputs.navPoint = &navPoint;
  slotInputs.nearest = &state_.nearest;
  slotInputs.airports = &NavAirports;
  // Slot views come first because the scene is computed from them.
  const NavSlotViews slotViews = ComputeNavSlots(slotInputs);

  NavDisplayInputs in;
  in.width = image.width();
  in.height = image.height();
  in.lat = fix.GPSLat;
  in.lon = fix.GPSLon;
  in.courseDeg = fix.GPSCOG;
  in.range = NavRange;
  in.slotViews = &slotViews;
  in.nearest = &state_.nearest;
  in.airports = &NavAirports;
  const NavScene scene = ComputeNavScene(in);
  // Runs on the drawn scene; MapImageMouseUp later reads the same NavAirports list.
  StoreScreenPositions(scene, NavAirports);
  DrawNavScene(image, scene, NavPalette{backgroundColour(), foregroundColour()});
  // The labels change in NavPanel, which UpdateNavWindow then renders into Image1.
  showSlots(slotViews);
}

void TNavForm::showSlots(const NavSlotViews& slotViews) {
  // Indexes the fixed label arrays, so slotViews must hold no more than kNavSlotCount entries.
  for (size_t i = 0; i < slotViews.size(); ++i) {
    const NavSlotView& slot = slotViews[i];
    NavIDLabel[i]->setText(FromLatin(slot.identifier));
    NavNameLabel[i]->setText(FromLatin(slot.name));
    NavInfLabel[i]->setText(FromLatin(slot.info));
    NavShape[i]->setVisible(slot.shown);
  }
}

void TNavForm::UpdateSunMoon() {
  if (!fixesRunning()) {
    // Also clears the "Sun" and "Moon" titles set when the panel was built.
    for (QLabel* label : {SunTitleLabel, SunLabel, MoonTitleLabel, MoonLabel}) label->clear();
    return;
  }
  const FixState& fix = state_.fix;
  const SkyLabels labels = LabelsFor(
      sky_.At(fix.GPSTime, state_.settings.ShiftTime, fix.GPSLat, fix.GPSLon), fix.GPSTime);
  SunTitleLabel->setText(QString::fromStdString(labels.SunTitleLabel));
  SunLabel->setText(QString::fromStdString(labels.SunLabel));
  MoonTitleLabel->setText(QString::fromStdString(labels.MoonTitleLabel));
  MoonLabel->setText(QString::fromStdString(labels.MoonLabel));
}

void TNavForm::PlusBtnClick(QToolButton* sender) {
  // Both zoom buttons stay disabled for the whole redraw.
  PlusBtn->setEnabled(false);
  MinusBtn->setEnabled(false);
  const int direction = sender->property("tag").toInt() <= 0 ? -1 : 1;
  NavRange = ZoomNavRange(NavRange, direction);
  UpdateNavWindow();
  PlusBtn->setEnabled(true);
  MinusBtn->setEnabled(true);
}

void TNavForm::DashBtnClick() {
  state_.display.DashboardMode = !state_.display.DashboardMode;
  UpdateNavWindow();
  // The chart is redrawn only when it is visible and a redraw hook is set.
  if (Ask(links_.chartVisible) && links_.redrawChart) links_.redrawChart();
}

void TNavForm::NightBtnClick() {
  if (state_.NightModeOn) {
    night_.RestoreSystemColors();
  } else {
    // With no list hook, -1 is passed with the current NightColor.
    const int item = links_.nightColorItem ? links_.nightColorItem() : -1;
    night_.NightColor = NightTypeForListItem(item, night_.NightColor);
    night_.ApplyNightColors();
  }
  // Toggled after the colours change; foregroundColour reads this flag during the redraw below.
  state_.NightModeOn = !state_.NightModeOn;
  UpdateNavWindow();
}

void TNavForm::MaxMinBtnClick() {
  if (maximised_) {
    // Restores the geometry saved when the window was maximised.
    setGeometry(normalGeometry_);
    maximised_ = false;
    MaxMinBtn->setIcon(NavIcon("maximise.svg"));
    UpdateNavWindow();
    return;
  }
  normalGeometry_ = geometry();
  const QScreen* display = QGuiApplication::primaryScreen();
  const QRect area = display != nullptr ? display->availableGeometry() : QRect(0, 0, 1280, 1024);
  // Maximised, the window fills the screen below the main window and the whole screen in turn.
  if (offerWholeScreen_ || !links_.mainFrame) {
    // Inset by one pixel at the left and top.
    setGeometry(area.left() + 1, area.top() + 1, area.width() - 1, area.height() - 1);
  } else {
    const QRect main = links_.mainFrame();
    // The first row below the main window's bottom edge.
    const int top = main.top() + main.height();
    setGeometry(area.left() + 1, top, area.width() - 1, area.bottom() + 1 - top);
  }
  offerWholeScreen_ = !offerWholeScreen_;
  maximised_ = true;
  MaxMinBtn->setIcon(NavIcon("restore.svg"));
  UpdateNavWindow();
}

void TNavForm::ChartBtnClick() {
  if (links_.showChartAtAircraft) links_.showChartAtAircraft();
}

void TNavForm::MapImageMouseUp(QPoint position) {
  const long index = AirportAtClick(NavAirports, NavAirportCount, position.x(), position.y(),
                                    state_.display.DashboardMode, MapImage->image().height());
  // A negative index means no airport was hit.
  if (index < 0 || !links_.showAirportInfo) return;
  // The index points into NavAirports, the list that was drawn.
  links_.showAirportInfo(FromLatin(NavAirports[static_cast<size_t>(index)].identifier));
}

void TNavForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize needs a redraw because the display image follows MapImage's size.
  UpdateNavWindow();
}

void TNavForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Updates are skipped while hidden, so showing the window draws it afresh.
  UpdateNavWindow();
}

}  // namespace kestro
