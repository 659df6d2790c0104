/*
 * Runs the chart window: a tool bar, the chart picture and a status bar, with the visible part of
 * the current chart loaded into the picture at the zoom and centre pixel the form keeps. Chart,
 * chart-file texts, airports, FBO prices, nav point and fix all live in the shared state, which
 * this form reads and writes. OpenChart resets the chart, applies its chart file, redraws and then
 * queries the chart's airports. RedrawChart repeats its load while viewChanges_ moves, and busy_
 * keeps it from starting twice. Mouse moves fill CursorX/Y, CursorLat/Lon and HoverId, which
 * clicks, the pop-up menus and the calibration link then read.
 */
#include "charts/ui/map_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/widgets/glyph_button.h"
#include "app/widgets/qt_messages.h"
#include "app/widgets/throttled_pump.h"
#include "charts/chart_catalogue.h"
#include "charts/chart_file.h"
#include "charts/chart_window_loader.h"
#include "charts/georeference.h"
#include "charts/hover_text.h"
#include "charts/nearest_chart_airport.h"
#include "charts/ui/chart_calibration_link.h"
#include "common/data_error.h"
#include "common/format.h"
#include "common/number_parse.h"
#include "common/rounding.h"
#include "common/same_folder.h"
#include "data/fbo_file.h"
#include "geo/geodesy.h"

// Resources of a static library are registered by name, outside any namespace.
static void InitChartIcons() {
  // Runs from the constructor, so the icon resources are registered before the first ChartIcon
  // lookup.
  Q_INIT_RESOURCE(chart_icons);
}

namespace kestro {

namespace {

// The status panel takes the tool bar's geometry, so it is exactly this tall when it covers the
// tool bar.
constexpr int kToolBarHeight = 44;
constexpr int kStatusBarHeight = 24;
// The grid's increment never gets so small that drawing it would take minutes.
constexpr double kSmallestGridIncrement = 0.01;
// The doubling loop in DrawCalibrationGrid stops once its estimate of the marks is at or under
// this count.
constexpr double kMostGridMarks = 250000;

// Icons come from the resource prefix: "open.svg" resolves to ":/chart-icons/open.svg".
QIcon ChartIcon(const char* name) {
  return QIcon(QStringLiteral(":/chart-icons/") + QString::fromLatin1(name));
}

// The "tag" property holds a toggle button's state (0 off, 1 on); PlusBtn and MinusBtn reuse it as
// their zoom-track step.
QToolButton* ToolButton(QWidget* parent, const char* name, const char* icon, const char* hint) {
  QToolButton* button = GlyphButton(parent, name, ChartIcon(icon), 28, hint);
  button->setProperty("tag", 0);
  return button;
}

// A sunken, framed status field; its minimum width keeps the field from collapsing when it is
// empty.
QLabel* StatusField(QWidget* parent, const char* name, int minimumWidth) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setMinimumWidth(minimumWidth);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  return label;
}

// An unset property converts to 0, which reads as off.
int TagOf(const QToolButton* button) {
  return button->property("tag").toInt();
}

}  // namespace

TMapForm::TMapForm(SharedState& state, UserMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), messages_(messages) {
  // Closing the main window ends the program even while this window is on screen.
  setAttribute(Qt::WA_QuitOnClose, false);
  ::InitChartIcons();
  setObjectName(QStringLiteral("MapForm"));
  setWindowTitle(QStringLiteral("Map"));
  buildControls();
  buildMenus();
  // The factor is derived from the track's starting position, and the tooltip shows it with two
  // decimals, as ZoomTrackChange does later.
  ZoomFactor = ZoomFactorFor(kZoomTrackStart);
  ZoomTrack->setToolTip(QString::asprintf("%.2f", ZoomFactor));
  // Every calibration box starts empty, the grid increment at 0.5.
  state_.chartFile = ChartFileModel();
}

TMapForm::~TMapForm() = default;

void TMapForm::buildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  ToolPanel = new QFrame(this);
  ToolPanel->setObjectName(QStringLiteral("ToolPanel"));
  ToolPanel->setFixedHeight(kToolBarHeight);
  ToolPanel->setFrameShape(QFrame::StyledPanel);
  auto* tools = new QHBoxLayout(ToolPanel);
  tools->setContentsMargins(6, 2, 6, 2);
  tools->setSpacing(2);
  auto* nameLabel = new QLabel(QStringLiteral("File Name"), ToolPanel);
  FileNameEdit = new QLineEdit(ToolPanel);
  FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
  FileNameEdit->setEnabled(false);
  FileNameEdit->setMinimumWidth(190);
  LoadBtn = ToolButton(ToolPanel, "LoadBtn", "open.svg", "Open");
  PrintBtn = ToolButton(ToolPanel, "PrintBtn", "print.svg", "Print");
  PrintBtn->setEnabled(false);
  PlaneBtn = ToolButton(ToolPanel, "PlaneBtn", "plane.svg", "Center on Plane");
  PlaneBtn->setEnabled(false);
  ADBtn = ToolButton(ToolPanel, "ADBtn", "diagram.svg", "Show Airport Diagram if available");
  ClickMapBtn = ToolButton(ToolPanel, "ClickMapBtn", "map_out.svg", "Click to bordering map");
  PlusBtn = ToolButton(ToolPanel, "PlusBtn", "zoom_in.svg", "Zoom In");
  // Zooming in lowers the track value: the click lambda adds the tag, so from value 5 Plus gives 4
  // and Minus gives 6.
  PlusBtn->setProperty("tag", -1);
  MinusBtn = ToolButton(ToolPanel, "MinusBtn", "zoom_out.svg", "Zoom Out");
  MinusBtn->setProperty("tag", 1);
  ZoomTrack = new QScrollBar(Qt::Horizontal, ToolPanel);
  ZoomTrack->setObjectName(QStringLiteral("ZoomTrack"));
  ZoomTrack->setRange(0, kZoomTrackMax);
  // With a page step of 1, a click on the track moves it one position, just like the buttons do.
  ZoomTrack->setPageStep(1);
  ZoomTrack->setValue(kZoomTrackStart);
  ZoomTrack->setFixedWidth(120);
  MaxMinBtn = ToolButton(ToolPanel, "MaxMinBtn", "maximise.svg", "Max / Restore Window");

  tools->addWidget(nameLabel);
  tools->addWidget(FileNameEdit);
  tools->addSpacing(6);
  for (QToolButton* button : {LoadBtn, PrintBtn}) tools->addWidget(button);
  tools->addSpacing(10);
  for (QToolButton* button : {PlaneBtn, ADBtn, ClickMapBtn}) tools->addWidget(button);
  tools->addSpacing(10);
  tools->addWidget(PlusBtn);
  tools->addWidget(ZoomTrack);
  tools->addWidget(MinusBtn);
  tools->addStretch(1);
  tools->addWidget(MaxMinBtn);
  layout->addWidget(ToolPanel);

  MapImage = new ChartPicture(this);
  MapImage->setObjectName(QStringLiteral("MapImage"));
  layout->addWidget(MapImage, 1);

  auto* statusBar = new QFrame(this);
  statusBar->setObjectName(QStringLiteral("StatusBar"));
  statusBar->setFixedHeight(kStatusBarHeight);
  auto* status = new QHBoxLayout(statusBar);
  status->setContentsMargins(2, 1, 2, 1);
  status->setSpacing(2);
  LatLonLabel = StatusField(statusBar, "LatLonLabel", 120);
  LatLonLabel->setText(QStringLiteral("00.000, 00.000"));
  APLabel = StatusField(statusBar, "APLabel", 260);
  RWLabel = StatusField(statusBar, "RWLabel", 110);
  NavDistLabel = StatusField(statusBar, "NavDistLabel", 140);
  status->addWidget(LatLonLabel);
  status->addWidget(APLabel, 2);
  status->addWidget(RWLabel, 1);
  status->addWidget(NavDistLabel, 1);
  layout->addWidget(statusBar);

  // While a chart loads, the status panel covers the tool bar.
  StatusPanel = new QFrame(this);
  // The panel is a child of the form but stays outside the layout, so showStatus and resizeEvent
  // place it by hand over ToolPanel.
  StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
  StatusPanel->setAutoFillBackground(true);
  StatusPanel->setFrameShape(QFrame::StyledPanel);
  auto* panelLayout = new QHBoxLayout(StatusPanel);
  StatusLabel = new QLabel(StatusPanel);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  QFont bold = StatusLabel->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  StatusLabel->setFont(bold);
  panelLayout->addWidget(StatusLabel);
  StatusPanel->hide();

  // Zoom changes and resizes restart this single-shot timer, so a burst of them ends in a single
  // redraw 800 ms after the last one.
  SettleTimer = new QTimer(this);
  SettleTimer->setObjectName(QStringLiteral("SettleTimer"));
  SettleTimer->setInterval(800);
  SettleTimer->setSingleShot(true);

  connect(LoadBtn, &QToolButton::clicked, this, &TMapForm::LoadBtnClick);
  connect(PrintBtn, &QToolButton::clicked, this, &TMapForm::PrintBtnClick);
  connect(PlaneBtn, &QToolButton::clicked, this, &TMapForm::PlaneBtnClick);
  connect(ADBtn, &QToolButton::clicked, this, &TMapForm::ADBtnClick);
  connect(ClickMapBtn, &QToolButton::clicked, this, &TMapForm::ClickMapBtnClick);
  for (QToolButton* button : {PlusBtn, MinusBtn}) {
    connect(button, &QToolButton::clicked, this, [this, button] {
      // The clamp keeps the value within 0..kZoomTrackMax; at 0, Plus leaves the value unchanged,
      // so no valueChanged fires.
      ZoomTrack->setValue(std::clamp(ZoomTrack->value() + TagOf(button), 0, kZoomTrackMax));
    });
  }
  connect(ZoomTrack, &QScrollBar::valueChanged, this, &TMapForm::ZoomTrackChange);
  connect(MaxMinBtn, &QToolButton::clicked, this, &TMapForm::MaxMinBtnClick);
  connect(SettleTimer, &QTimer::timeout, this, &TMapForm::SettleTimerTimer);
  connect(MapImage, &ChartPicture::mouseMoved, this, &TMapForm::MapImageMouseMove);
  connect(MapImage, &ChartPicture::clicked, this, &TMapForm::MapImageClick);
  connect(MapImage, &ChartPicture::rightReleased, this,
          [this](QPoint /*position*/, QPoint globalPosition) { showPopup(globalPosition); });
  resize(900, 640);
}

void TMapForm::buildMenus() {
  // PopupMenu1 is offered while an airport is under the mouse (HoverId set); PopupMenu2 is offered
  // otherwise.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  FromItem = PopupMenu1->addAction(QStringLiteral("From"), this, [this] {
    // Each action reads HoverId when it is triggered, and it does nothing when its hook is empty.
    if (links_.setFrom) links_.setFrom(FromLatin(HoverId));
  });
  ToItem = PopupMenu1->addAction(QStringLiteral("To"), this, [this] {
    if (links_.setTo) links_.setTo(FromLatin(HoverId));
  });
  AirNavPageItem = PopupMenu1->addAction(QStringLiteral("AirNav Page"), this, [this] {
    if (links_.airNavPage) links_.airNavPage(FromLatin(HoverId));
  });
  AirNavLocalFuelItem = PopupMenu1->addAction(QStringLiteral("AirNav Local Fuel"), this, [this] {
    if (links_.airNavLocalFuel) links_.airNavLocalFuel(FromLatin(HoverId));
  });
  RemoveFBOItem = PopupMenu1->addAction(QStringLiteral("Remove FBO"), this, [this] {
    // Removes the hovered airport's FBO entries from the shared price list.
    RemoveAirportFBOs(state_.fbos, HoverId);
    // The hover read-outs show what the price list now holds.
    try {
      RefreshFBOSummaries(state_.fbos, state_.chart.airports);
    } catch (const std::exception& failure) {
      messages_.Error(failure.what());
    }
  });
  NavPointItem = PopupMenu1->addAction(QStringLiteral("Nav Point"), this, [this] {
    NavPoint& point = state_.navPoint;
    // The nav point takes the cursor position last computed by MapImageMouseMove, together with
    // the hovered airport's id and name.
    point.NavPointLat = CursorLat;
    point.NavPointLon = CursorLon;
    point.NavPointId = HoverId;
    point.NavPointName = HoverName;
  });
  AirportInfoItem = PopupMenu1->addAction(QStringLiteral("Airport Info"), this, [this] {
    if (links_.showAirportInfo) links_.showAirportInfo(FromLatin(HoverId));
  });

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  NavPoint2Item = PopupMenu2->addAction(QStringLiteral("Nav Point"), this, [this] {
    NavPoint& point = state_.navPoint;
    point.NavPointLat = CursorLat;
    point.NavPointLon = CursorLon;
    // The id "LtLn" and a name built from the coordinates stand in for an airport on a bare
    // position.
    point.NavPointId = "LtLn";
    point.NavPointName = Format("Lat - %.4f Lon - %.4f", CursorLat, CursorLon);
  });
  // With empty links, every hook-driven item starts disabled until the real links arrive.
  setLinks({});
}

// Only the hook-backed items follow their hook; Remove FBO is set in preparePopup, Nav Point is
// always enabled, and a missing print hook is handled at click time.
void TMapForm::setLinks(MapFormLinks links) {
  links_ = std::move(links);
  FromItem->setEnabled(static_cast<bool>(links_.setFrom));
  ToItem->setEnabled(static_cast<bool>(links_.setTo));
  AirNavPageItem->setEnabled(static_cast<bool>(links_.airNavPage));
  AirNavLocalFuelItem->setEnabled(static_cast<bool>(links_.airNavLocalFuel));
  AirportInfoItem->setEnabled(static_cast<bool>(links_.showAirportInfo));
}

void TMapForm::placeUnder(const QRect& mainFrame) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, a 1280 by 1024 area is assumed.
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  const int top = mainFrame.top() + mainFrame.height();
  // The window's top is the main frame's bottom. Example: available height 1040 and main bottom at
  // 200 give 1040 - 200 - 30 = 810, and the height never drops below 200.
  const int height = std::max(available.height() - top - 30, 200);
  setGeometry(mainFrame.left(), top, std::max(width(), mainFrame.width()), height);
}

std::int32_t TMapForm::pictureWidth() const {
  return MapImage->width();
}
std::int32_t TMapForm::pictureHeight() const {
  return MapImage->height();
}

// Bundles the picture size, zoom, centre pixel and dashboard mode; every pixel/position conversion
// in this form is given this view.
ScreenGeometry TMapForm::screen() const {
  return {pictureWidth(), pictureHeight(), ZoomFactor,
          CentreX,        CentreY,         state_.display.DashboardMode};
}

const QImage& TMapForm::picture() const {
  return MapImage->image();
}

// The three modes are read from the buttons' tags, which the click handlers flip between 0 and 1.
bool TMapForm::centreOnPlane() const {
  return TagOf(PlaneBtn) == 1;
}
bool TMapForm::airportDiagramMode() const {
  return TagOf(ADBtn) == 1;
}
bool TMapForm::remainOnChart() const {
  return TagOf(ClickMapBtn) == 1;
}

void TMapForm::setCentreOnPlaneButton(bool enabled) {
  // Setting the tag to 1 first makes PlaneBtnClick flip it to 0 with the plain icon, so the mode
  // always ends off.
  PlaneBtn->setProperty("tag", 1);
  PlaneBtnClick();
  PlaneBtn->setEnabled(enabled);
}

void TMapForm::showStatus(const QString& text) {
  StatusLabel->setText(text);
  // The panel is laid exactly over the tool bar and raised, so it hides the tool bar's controls.
  StatusPanel->setGeometry(ToolPanel->geometry());
  StatusPanel->show();
  StatusPanel->raise();
}

void TMapForm::ShowChartAt(bool force, double lat, double lon) {
  // The centre position is kept even when no chart gets shown; MapImageClick falls back to it.
  CentreLat = lat;
  CentreLon = lon;
  const std::string folder = state_.airports.DataFolder;
  ChartSelection selection;
  try {
    // Errors while choosing a chart are reported, and the view then stays as it was.
    selection = SelectChartFor(folder, state_.chart.CurrentChart, state_.chartFile,
                               airportDiagramMode(), force, lat, lon);
  } catch (const std::exception& failure) {
    messages_.Error(failure.what());
    return;
  }
  // With -1 nothing is drawn; with 1 the selected chart is opened; any other value redraws the
  // chart in place.
  if (selection.result == -1) return;
  // A chart file that does not apply whole is reported once, by OpenChart below, which applies
  // it again.
  ++viewChanges_;
  // The centre pixel moves only when the position converts to a pixel on the chart; otherwise the
  // last centre pixel stays.
  if (const auto pixel = LatLonToPixel(state_.chart.CurrentChart, lat, lon)) {
    CentreX = pixel->x;
    CentreY = pixel->y;
  }
  if (selection.result == 1) {
    // A copy: opening resets the chart, name and all.
    const std::string name = state_.chart.CurrentChart.FileName;
    OpenChart(name);
  } else {
    RedrawChart();
  }
}

void TMapForm::OpenChart(const std::string& chartName) {
  // The name may belong to the chart that is reset below.
  const std::string name = chartName;
  // Opening counts as a view change, so a redraw running during the open repeats with the new
  // chart.
  ++viewChanges_;
  const std::string folder = state_.airports.DataFolder;
  RasterMap& chart = state_.chart.CurrentChart;
  FileNameEdit->setText(FromLatin(name));
  // The airport under the mouse belonged to the chart being left.
  clearHover();
  ResetChart(chart);
  // The boxes show the reset chart, also after a chart whose file did not apply whole, so none of
  // the last chart's texts passes to this one. The name box is empty: no chart file is written.
  state_.chartFile.appliedWhole = true;
  ChartValuesToTexts(chart, state_.chartFile);
  state_.chartFile[ChartKey::MapFileName] = name;
  // Without the chart's .bmp the file is not applied, and the chart stays as it was reset.
  if (DataFileExists(ChartFilePath(folder, name, ".bmp"))) {
    const ChartApplyResult applied = ApplyChartFile(folder, state_.chartFile, chart);
    if (!applied.whole) messages_.Warning(applied.message);
  }
  // The calibration window first refreshes its boxes from the texts, then learns the new name.
  if (calibration_ != nullptr) {
    calibration_->chartValuesShown();
    calibration_->chartOpened(name);
  }
  RedrawChart();
  // Airports are queried after the redraw, using the bounds the chart file just set.
  loadChartAirports();
}

void TMapForm::loadChartAirports() {
  // The form is disabled and the status overlay shown while the query runs; both are undone after
  // it, also on failure.
  setEnabled(false);
  showStatus(QStringLiteral("Loading Airports..."));
  const RasterMap& chart = state_.chart.CurrentChart;
  ChartAirports& airports = state_.chart.airports;
  try {
    airports.AirportCount =
        QueryAirportsInRect(state_.airports, state_.fbos, airports.AirportTable, chart.LonLeft,
                            chart.LonRight, chart.LatTop, chart.LatBottom);
  } catch (const std::exception& failure) {
    // A failed query leaves no airports, so hover and the pop-up find nothing to offer.
    airports.AirportCount = 0;
    messages_.Error(failure.what());
  }
  StatusPanel->hide();
  setEnabled(true);
}

void TMapForm::RedrawChart() {
  // Re-entry returns at once: a call made while a load runs (or while holdForPrinting holds)
  // relies on the loop below. Example: seen is 3, a click during the load raises viewChanges_ to
  // 4, and the loop loads again.
  if (busy_) return;
  busy_ = true;
  setEnabled(false);
  // A chart or centre that changed while the load ran (a "Map" button, a report's double click)
  // is drawn at once, so the picture never shows one chart under another's georeferencing.
  unsigned seen = 0;
  do {
    seen = viewChanges_;
    redrawOnce();
  } while (seen != viewChanges_);
  // Printing becomes possible only once a redraw has finished.
  PrintBtn->setEnabled(true);
  setEnabled(true);
  busy_ = false;
}

void TMapForm::redrawOnce() {
  // A window shown a moment ago has not laid out its picture yet: size it before reading.
  if (layout() != nullptr) layout()->activate();
  showStatus(QStringLiteral("Loading..."));
  RasterMap& chart = state_.chart.CurrentChart;
  const std::string folder = state_.airports.DataFolder;
  const ScreenGeometry view = screen();
  try {
    // The loader takes height before width, and it receives the event pump and messages used
    // during the load.
    LoadChartWindow(chart, view.height, view.width, CentreX, CentreY, ZoomFactor, folder,
                    &messages_, ThrottledEventPump());
  } catch (const DataError&) {
    messages_.Information("Image is hosed");
  }
  if (chart.Loaded) {
    MapImage->setImage(PictureOf(chart.Bitmap, state_.display.DashboardMode));
  } else {
    messages_.Information("Image failed to load.");
  }
  // Marks start white on every fresh picture; the calibration grid draws in red.
  setMarkColour(Qt::white);
  // Only a calibrated chart gets a grid, and DrawCalibrationGrid also checks that the calibration
  // window is visible.
  if (chart.IsCalibrated()) DrawCalibrationGrid();
  // Over the grid, so the auto-scale target stays in sight.
  if (chart.Loaded && calibration_ != nullptr && calibration_->calibrationVisible()) {
    drawCentreDot();
  }
  // An empty string means the chart values were shown without error.
  if (const std::string failed = ShowChartValues(folder, chart, state_.chartFile);
      !failed.empty()) {
    messages_.Error(failed);
  }
  if (calibration_ != nullptr) calibration_->chartValuesShown();
  // Without a GPS or simulator source, the shared fix follows the chart centre with a course of 0,
  // and the navigation window is told.
  if (!(links_.fixesFromGPS && links_.fixesFromGPS())) {
    state_.fix.GPSLat = CentreLat;
    state_.fix.GPSLon = CentreLon;
    state_.fix.GPSCOG = 0;
    if (links_.fixChanged) links_.fixChanged();
  }
  // The recentre distance is recomputed for every view because it depends on the picture size, the
  // zoom and the chart scale.
  state_.RecentreDistanceNM = RecentreDistanceFor(view, chart.Scale);
  StatusPanel->hide();
  setWindowTitle(FileNameEdit->text() + QStringLiteral(" - ") +
                 FromLatin(FormatMonthDayYear(chart.ChartDate)));
}

void TMapForm::MarkPosition(double lat, double lon) {
  QImage& image = MapImage->image();
  // Nothing is drawn before a picture exists, or when the position falls off the picture.
  if (image.isNull()) return;
  const auto point = PicturePointOf(state_.chart.CurrentChart, screen(), lat, lon);
  if (!point) return;
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.setBrush(markColour_);
  // An 8 by 8 box around the point gives the radius-4 circle; the paint goes into the picture
  // itself, so the next redraw removes it.
  painter.drawEllipse(QRect(point->x - 4, point->y - 4, 8, 8));
  painter.end();
  MapImage->update();
}

// While calibrating, a blue dot marks the picture's middle: the chart pixel CentreX, CentreY,
// where a target of the auto-scale run is predicted.
void TMapForm::drawCentreDot() {
  QImage& image = MapImage->image();
  if (image.isNull()) return;
  // Half pixels round to even: a width of 801 gives 400.5, which rounds to 400; a width of 803
  // gives 401.5, which rounds to 402.
  const int x = RoundHalfEvenInt(pictureWidth() / 2.0);
  const int y = RoundHalfEvenInt(pictureHeight() / 2.0);
  QPainter painter(&image);
  painter.setPen(Qt::blue);
  painter.setBrush(Qt::blue);
  painter.drawEllipse(QRect(x - 3, y - 3, 6, 6));
  painter.end();
  MapImage->update();
}

void TMapForm::DrawCalibrationGrid() {
  const RasterMap& chart = state_.chart.CurrentChart;
  if (calibration_ == nullptr || !calibration_->calibrationVisible()) return;
  // Grid rows step north from LatBottom every g degrees and columns step east from LonLeft every
  // 2g degrees; only charts with LatBottom above 0 and LonLeft below 0 get a grid.
  if (!(chart.LatBottom > 0 && chart.LonLeft < 0)) return;
  // A missing or unparsable increment text gives 0.5.
  double g = ParseDouble(state_.chartFile[ChartKey::GridIncrement]).value_or(0.5);
  // An increment of 0 or less would never end; a tiny one would take minutes.
  if (!(g > 0)) g = 0.5;
  g = std::max(g, kSmallestGridIncrement);
  // Bounds typed out of all measure (a Lat Top of 1e9) would give a grid of billions of marks:
  // the increment doubles until the grid has a drawable number of them.
  const auto marks = [&chart](double increment) {
    // Example: latitudes 30..40 and longitudes -100..-80 with g 0.5 give (10/0.5 + 1) * (20/1 + 1)
    // = 21 * 21 = 441 marks, well under the limit.
    return ((chart.LatTop - chart.LatBottom) / increment + 1) *
           ((chart.LonRight - chart.LonLeft) / (2 * increment) + 1);
  };
  while (marks(g) > kMostGridMarks) g *= 2;
  // Each grid mark goes through MarkPosition, so every mark lands on the picture in red.
  setMarkColour(Qt::red);
  for (int row = 0; chart.LatBottom + row * g <= chart.LatTop; ++row) {
    for (int column = 0; chart.LonLeft + column * 2 * g <= chart.LonRight; ++column) {
      MarkPosition(chart.LatBottom + row * g, chart.LonLeft + column * 2 * g);
    }
  }
}

void TMapForm::OpenChosenFile(const QString& path) {
  const std::filesystem::path file(path.toLocal8Bit().toStdString());
  const std::string& folder = state_.airports.DataFolder;
  // Files outside the data folder are refused, because charts are always looked up by name in that
  // folder.
  if (!SameFolder(file.parent_path(), folder)) {
    messages_.Warning("Only images on the Path to Data (" + folder + ") are allowed.");
    return;
  }
  const std::string fileName = ToLatin(QFileInfo(path).fileName());
  // The last four characters are dropped as the extension: "sectional.bmp" gives "sectional"; a
  // name of four characters or fewer gives an empty name.
  const std::string name = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : "";
  // The centre pixel is set before OpenChart because the open draws around CentreX, CentreY.
  const PicturePoint centre = UpperLeftCentre(screen());
  CentreX = centre.x;
  CentreY = centre.y;
  OpenChart(name);
}

void TMapForm::LoadBtnClick() {
  // The dialog starts in the data folder; a cancelled dialog returns an empty path, and then
  // nothing opens.
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open"), FromPathBytes(state_.airports.DataFolder),
      QStringLiteral("Images (*.bmp *.BMP *.Bmp);;All (*)"));
  if (!path.isEmpty()) OpenChosenFile(path);
}

void TMapForm::PrintBtnClick() {
  if (links_.print) {
    links_.print();
  } else {
    messages_.Information("Printing is not available yet.");
  }
}

void TMapForm::PlaneBtnClick() {
  // Each toggle flips its tag between 0 and 1 and swaps the icon to match.
  const bool on = TagOf(PlaneBtn) == 0;
  PlaneBtn->setIcon(ChartIcon(on ? "plane_centre.svg" : "plane.svg"));
  PlaneBtn->setProperty("tag", on ? 1 : 0);
}

void TMapForm::ADBtnClick() {
  const bool on = TagOf(ADBtn) == 0;
  ADBtn->setIcon(ChartIcon(on ? "diagram_on.svg" : "diagram.svg"));
  ADBtn->setProperty("tag", on ? 1 : 0);
}

void TMapForm::ClickMapBtnClick() {
  const bool on = TagOf(ClickMapBtn) == 0;
  ClickMapBtn->setIcon(ChartIcon(on ? "map_in.svg" : "map_out.svg"));
  ClickMapBtn->setProperty("tag", on ? 1 : 0);
  // The tooltip says what a click on the map will do in the new state.
  ClickMapBtn->setToolTip(on ? QStringLiteral("Remain on this map")
                             : QStringLiteral("Click to bordering map"));
}

void TMapForm::ZoomTrackChange() {
  // The factor and its tooltip change at once, but the redraw waits for the settle timer.
  ZoomFactor = ZoomFactorFor(ZoomTrack->value());
  ZoomTrack->setToolTip(QString::asprintf("%.2f", ZoomFactor));
  // Stopping and then starting restarts the full 800 ms wait on every step of the track.
  SettleTimer->stop();
  SettleTimer->start();
}

void TMapForm::SettleTimerTimer() {
  // This redraw is skipped while the window is busy or held for printing.
  SettleTimer->stop();
  RedrawChart();
}

void TMapForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The overlay follows the tool bar's new geometry while it is shown.
  if (StatusPanel->isVisible()) StatusPanel->setGeometry(ToolPanel->geometry());
  // Before any chart name is shown there is nothing to redraw, so only later resizes schedule one.
  if (!FileNameEdit->text().isEmpty()) SettleTimer->start();
}

// Maximising has two areas: the screen below the main window, where the main window stays in
// view, and the whole screen. The button alternates them; a second click restores the window.
void TMapForm::MaxMinBtnClick() {
  // The second click restores the geometry saved when the window was maximised.
  if (maximised_) {
    setGeometry(normalGeometry_);
    maximised_ = false;
    MaxMinBtn->setIcon(ChartIcon("maximise.svg"));
    return;
  }
  // The normal geometry is saved only when maximising from the normal state.
  normalGeometry_ = geometry();
  const QScreen* display = QGuiApplication::primaryScreen();
  const QRect area = display != nullptr ? display->availableGeometry() : QRect(0, 0, 1280, 1024);
  // The whole screen is used when it is the area offered next, or when there is no main-frame hook
  // to measure.
  if (offerWholeScreen_ || !links_.mainFrame) {
    setGeometry(area.left() + 1, area.top(), area.width() - 1, area.height());
  } else {
    const QRect main = links_.mainFrame();
    const int top = main.top() + main.height();
    // The window runs from the main window's bottom edge down to the bottom of the available area.
    setGeometry(area.left() + 1, top, area.width() - 1, area.bottom() - top);
  }
  // The next maximise offers the other area, so successive maximises alternate between below-main
  // and whole-screen.
  offerWholeScreen_ = !offerWholeScreen_;
  maximised_ = true;
  MaxMinBtn->setIcon(ChartIcon("restore.svg"));
}

// An empty HoverId also makes preparePopup pick PopupMenu2 and leaves the hover-based menu actions
// without an airport.
void TMapForm::clearHover() {
  HoverId.clear();
  HoverName.clear();
  APLabel->clear();
  RWLabel->clear();
  MapImage->setToolTip({});
  QToolTip::hideText();
}

void TMapForm::MapImageMouseMove(QPoint position, QPoint globalPosition) {
  // The picture position becomes a chart pixel through the current view's zoom and centre.
  const PicturePoint cursor = ChartPixelUnder(screen(), position.x(), position.y());
  CursorX = cursor.x;
  CursorY = cursor.y;
  const RasterMap& chart = state_.chart.CurrentChart;
  // The calibration window gets y counted from the bottom: an ImageHeight of 5000 and a CursorY of
  // 1200 give 3800.
  if (calibration_ != nullptr) calibration_->showCursorPixel(CursorX, chart.ImageHeight - CursorY);
  // An uncalibrated chart, or a pixel that converts to nothing, leaves the cursor at 0, 0 with no
  // hover.
  const auto where = chart.IsCalibrated() ? PixelToLatLon(chart, CursorX, CursorY) : std::nullopt;
  if (!where) {
    CursorLat = 0;
    CursorLon = 0;
    LatLonLabel->setText(QStringLiteral("0.000, 0.000"));
    clearHover();
    return;
  }
  CursorLat = where->lat;
  CursorLon = where->lon;
  LatLonLabel->setText(QString::asprintf("%.3f, %.3f", CursorLat, CursorLon));

  const NavPoint& point = state_.navPoint;
  // A nav point latitude above 0 counts as a nav point being set; otherwise the distance field is
  // cleared.
  if (point.NavPointLat > 0) {
    const CourseDistance toPoint =
        CourseAndDistance(CursorLat, CursorLon, point.NavPointLat, point.NavPointLon);
    NavDistLabel->setText(FromLatin(NavDistanceText(toPoint.courseDeg, toPoint.distanceMetre)));
  } else {
    NavDistLabel->clear();
  }

  const ChartAirports& airports = state_.chart.airports;
  if (airports.AirportCount <= 0) {
    clearHover();
    return;
  }
  const NearestChartAirportResult nearest =
      NearestChartAirport(airports.AirportTable, airports.AirportCount, 0, CursorLat, CursorLon);
  // Only an airport closer than 1 NM is hovered; anything farther clears the read-outs.
  if (nearest.index < 0 || nearest.distanceNM >= 1.0) {
    clearHover();
    return;
  }
  const Airports& airport = airports.AirportTable[static_cast<std::size_t>(nearest.index)];
  // The hover texts include how many days old the airport's fuel price is.
  const HoverTexts texts = HoverTextsFor(airport, FBOAgeDays(state_.fbos, airport.priceDate));
  HoverId = airport.identifier;
  HoverName = airport.facilityName;
  APLabel->setText(FromLatin(texts.airport));
  RWLabel->setText(FromLatin(texts.runway));
  QString hint = FromLatin(texts.hint);
  // CRLF line ends become LF for the tooltip text.
  hint.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  MapImage->setToolTip(hint);
  // The hint follows the mouse: shown with this airport's text at every move over one, hidden
  // (clearHover) at every move over none. A hide just before the show would take the new hint
  // away a moment later.
  QToolTip::showText(globalPosition, hint, MapImage);
}

void TMapForm::MapImageClick(QPoint position) {
  const RasterMap& chart = state_.chart.CurrentChart;
  // Clicks before a chart has loaded are ignored.
  if (!chart.Loaded) return;
  // Read the position of the click itself, whatever the last move reported.
  MapImageMouseMove(position, MapImage->mapToGlobal(position));
  // A pending calibration click takes precedence over every other use of the click.
  if (calibration_ != nullptr && calibration_->ownsNextClick()) {
    calibration_->calibrationClick(CursorX, CursorY, CursorLat, CursorLon);
    return;
  }
  const bool calibrating = calibration_ != nullptr && calibration_->calibrationVisible();
  // With a position known, and neither calibrating nor staying on this chart, a click north or
  // south of the chart or east of LonRight moves to the bordering chart.
  if (CursorLat > 0 && !calibrating && !remainOnChart() &&
      (CursorLat < chart.LatBottom || CursorLat > chart.LatTop || CursorLon > chart.LonRight)) {
    show();
    ShowChartAt(false, CursorLat, CursorLon);
    // When no chart covers the clicked position, the previous centre is shown again.
    if (state_.chart.CurrentChart.FileName.empty()) ShowChartAt(false, CentreLat, CentreLon);
    return;
  }
  // While auto-scale runs, clicks feed the fit and do not move the view.
  if (calibration_ != nullptr && calibration_->autoScaleRunning()) {
    calibration_->fittingClick(CursorX, CursorY);
    return;
  }
  // The clicked pixel becomes the new centre, and the counter tells a running load to repeat.
  CentreX = CursorX;
  CentreY = CursorY;
  ++viewChanges_;
  // With no position (an uncalibrated chart), the view only recentres on the pixel.
  if (CursorLat <= 0) {
    RedrawChart();
  } else if (calibrating || remainOnChart()) {
    CentreLat = CursorLat;
    CentreLon = CursorLon;
    RedrawChart();
  } else {
    ShowChartAt(false, CursorLat, CursorLon);
  }
}

QMenu* TMapForm::preparePopup() {
  if (HoverId.empty()) return PopupMenu2;
  // Remove FBO is enabled only when the hovered airport has at least one FBO entry.
  RemoveFBOItem->setEnabled(FindFirstFBO(state_.fbos, HoverId) >= 0);
  return PopupMenu1;
}

void TMapForm::showPopup(QPoint globalPosition) {
  // The hover tooltip is hidden so it does not sit over the opening menu.
  QToolTip::hideText();
  preparePopup()->popup(globalPosition);
}

}  // namespace kestro
