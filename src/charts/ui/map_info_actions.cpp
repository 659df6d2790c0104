// The calibration window's handlers: the boxes and their model, Save, the metadata import, the
// Config File pairs, the calibration and fitting clicks, auto scale and the Quick page's steps.
#include <QHideEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/widgets/qt_messages.h"
#include "charts/bitmap_reader.h"
#include "charts/calibration_anchor.h"
#include "charts/chart_catalogue.h"
#include "charts/chart_metadata.h"
#include "charts/chart_view.h"
#include "charts/georeference.h"
#include "charts/ui/map_form.h"
#include "charts/ui/map_info_form.h"
#include "common/format.h"
#include "common/number_parse.h"
#include "common/rounding.h"
#include "data/extract_file.h"

namespace kestro {
namespace {

// The boxes whose change only offers Save.
constexpr ChartKey kSaveOfferingBoxes[] = {
    ChartKey::MapDate,    ChartKey::MapHeight, ChartKey::MapWidth,    ChartKey::MapSTP1,
    ChartKey::MapSTP2,    ChartKey::MapCMer,   ChartKey::MapLOPO,     ChartKey::MapLatBottom,
    ChartKey::MapLonLeft, ChartKey::MapLatTop, ChartKey::MapLonRight, ChartKey::MapYBottom,
    ChartKey::MapXLeft,   ChartKey::MapYTop,   ChartKey::MapXRight};

// The caption a box carries on its page, for messages that name it.
const char* CaptionOf(ChartKey key) {
  // The captions repeat the labels built beside each box on its page, so a warning names the box
  // as the user sees it. A key outside these cases falls through to the empty string below.
  switch (key) {
    case ChartKey::MapFileName:
      return "File Name";
    case ChartKey::MapDate:
      return "Date";
    case ChartKey::MapHeight:
      return "Height";
    case ChartKey::MapWidth:
      return "Width";
    case ChartKey::MapSTP1:
      return "Std Parallel 1";
    case ChartKey::MapSTP2:
      return "Std Parallel 2";
    case ChartKey::MapCMer:
      return "Central Meridan";
    case ChartKey::MapLOPO:
      return "Lat of Proj. Origin";
    case ChartKey::MapLatBottom:
      return "Lat Bottom";
    case ChartKey::MapLonLeft:
      return "Lon Left";
    case ChartKey::MapLatTop:
      return "Lat Top";
    case ChartKey::MapLonRight:
      return "Lon Right";
    case ChartKey::GridIncrement:
      return "Grid Increment";
    case ChartKey::MapYBottom:
      return "Bottom (Y)";
    case ChartKey::MapXLeft:
      return "Left (X)";
    case ChartKey::MapYTop:
      return "Top (Y)";
    case ChartKey::MapXRight:
      return "Right (X)";
    case ChartKey::MapScale:
      return "Scale";
    case ChartKey::MapRotate:
      return "Rotate";
  }
  return "";
}

}  // namespace

// Must run after buildControls, because every widget pointer used here is created there.
void TMapInfo::connectHandlers() {
  // The loop relies on boxes_[i] holding the box for ChartKey value i, which is where makeBox
  // stores each one.
  for (std::size_t i = 0; i < kChartKeyCount; ++i) {
    const auto key = static_cast<ChartKey>(i);
    // textEdited fires only for the user's own typing, never for setText, so refreshBoxes and
    // setBoxQuietly can fill boxes without coming back here or re-offering Save.
    connect(boxes_[i], &QLineEdit::textEdited, this, [this, key](const QString& text) {
      state_.chartFile[key] = ToLatin(text);
      boxChanged(key);
    });
  }
  // The Scale page's pair and the Quick page's pair all drive the same two boxes. scrollBarMoved
  // tells a bar's role by which pointer it is.
  for (QScrollBar* bar : {MapScaleScroll, MapRotateScroll, ScrollBar1, ScrollBar2}) {
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int position) { scrollBarMoved(bar, position); });
  }
  // Three Save buttons share one handler and so save the same model. Their true/false result is
  // dropped here and used only by the Quick steps.
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  connect(LSaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  connect(ASaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  // Close only hides the window. hideEvent then stops an Auto Scale run, because this hide is not
  // spontaneous.
  connect(CloseBtn, &QPushButton::clicked, this, &QWidget::hide);
  connect(LoadBtn, &QPushButton::clicked, this, &TMapInfo::LoadBtnClick);
  connect(GridLoadBtn, &QPushButton::clicked, this, [this] { ConfigLoad(SeriesValues::Grid); });
  connect(GridSaveBtn, &QPushButton::clicked, this, [this] { ConfigSave(SeriesValues::Grid); });
  connect(BoundsLoadBtn, &QPushButton::clicked, this, [this] { ConfigLoad(SeriesValues::Bounds); });
  connect(BoundsSaveBtn, &QPushButton::clicked, this, [this] { ConfigSave(SeriesValues::Bounds); });
  connect(ScRotLoadBtn, &QPushButton::clicked, this,
          [this] { ConfigLoad(SeriesValues::ScaleRotate); });
  connect(ScRotSaveBtn, &QPushButton::clicked, this,
          [this] { ConfigSave(SeriesValues::ScaleRotate); });
  connect(AutoScaleBtn, &QPushButton::clicked, this, &TMapInfo::AutoScaleBtnClick);
  connect(QuickAutoScaleBtn, &QPushButton::clicked, this, &TMapInfo::AutoScaleBtnClick);
  connect(ASSkipBtn, &QPushButton::clicked, this, &TMapInfo::ASSkipBtnClick);
  connect(QuickASSkipBtn, &QPushButton::clicked, this, &TMapInfo::ASSkipBtnClick);
  connect(ExtentsBtn, &QPushButton::clicked, this, &TMapInfo::ExtentsBtnClick);
  // Button i gets tag i + 1. That gives 1 upper left, 2 upper right, 3 lower left and 4 lower
  // right, matching the "tag" property and the top/left tests in CornerBtnClick.
  for (std::size_t i = 0; i < CornerBtns.size(); ++i) {
    connect(CornerBtns[i], &QPushButton::clicked, this,
            [this, i] { CornerBtnClick(static_cast<int>(i) + 1); });
  }
  connect(QuickPGBtn, &QPushButton::clicked, this, &TMapInfo::QuickPGBtnClick);
  connect(QuickScaleBtn, &QPushButton::clicked, this, &TMapInfo::QuickScaleBtnClick);
  connect(QuickBEBtn, &QPushButton::clicked, this, &TMapInfo::QuickBEBtnClick);
  // calibrationClick and ownsNextClick read only LLCheck, so the Quick page's check works by
  // mirroring its state onto LLCheck.
  connect(QuickLLCheck, &QCheckBox::toggled, this, [this](bool on) { LLCheck->setChecked(on); });
  // The item's text is the chart name with a four-character ending, which
  // NonConfiguredMapListDblClick strips off.
  connect(NonConfiguredMapList, &QListWidget::itemDoubleClicked, this,
          [this](const QListWidgetItem* item) { NonConfiguredMapListDblClick(item->text()); });
}

const std::string& TMapInfo::dataFolder() const {
  return state_.airports.DataFolder;
}

// An empty or unreadable box counts as 0. Callers that must tell 0 from a bad entry call
// ParseDouble themselves first, as ExtentsBtnClick does.
double TMapInfo::boxNumber(ChartKey key) const {
  return ParseDouble(state_.chartFile[key]).value_or(0);
}

// Only boxes whose text differs are set, so unchanged boxes keep their cursor and selection.
// setText raises no textEdited, so this never offers Save.
void TMapInfo::refreshBoxes() {
  for (std::size_t i = 0; i < kChartKeyCount; ++i) {
    const QString text = FromLatin(state_.chartFile.texts[i]);
    if (boxes_[i]->text() != text) boxes_[i]->setText(text);
  }
}

// Writes the model and the box without calling boxChanged. The chart is not updated or redrawn and
// Save is not offered by this call.
void TMapInfo::setBoxQuietly(ChartKey key, const std::string& text) {
  state_.chartFile[key] = text;
  box(key)->setText(FromLatin(text));
}

void TMapInfo::setBox(ChartKey key, const std::string& text) {
  setBoxQuietly(key, text);
  boxChanged(key);
}

// Scale and Rotate take effect on the chart at once. The other listed boxes only offer Save, and
// File Name and Grid Increment change the model alone.
void TMapInfo::boxChanged(ChartKey key) {
  RasterMap& chart = state_.chart.CurrentChart;
  if (key == ChartKey::MapScale || key == ChartKey::MapRotate) {
    const std::string& text = state_.chartFile[key];
    if (!text.empty()) {
      // Text that does not parse leaves the chart's current Scale or Rotate as it was, but the
      // grid is still redrawn and Save still offered.
      if (const auto value = ParseDouble(text)) {
        (key == ChartKey::MapScale ? chart.Scale : chart.Rotate) = *value;
      }
      if (chart_ != nullptr) chart_->DrawCalibrationGrid();
    }
    SaveBtn->setEnabled(true);
    return;
  }
  // Only the keys in kSaveOfferingBoxes turn Save on here.
  for (const ChartKey offering : kSaveOfferingBoxes) {
    if (offering == key) SaveBtn->setEnabled(true);
  }
}

// Called once values have been loaded into the model. The boxes show them and Save is withdrawn,
// because nothing differs from the file yet.
void TMapInfo::chartValuesShown() {
  refreshBoxes();
  SaveBtn->setEnabled(false);
}

// One small step moves Scale by 0.00001 and Rotate by 0.01 degrees. Only the user's own moves
// count: the bars that Save puts back to the middle move nothing (resetBar).
void TMapInfo::scrollBarMoved(QScrollBar* bar, int position) {
  // Only the four connected bars reach this handler, so the index always falls inside
  // barPositions_.
  const std::array<QScrollBar*, 4> bars = {MapScaleScroll, MapRotateScroll, ScrollBar1, ScrollBar2};
  const auto index =
      static_cast<std::size_t>(std::find(bars.begin(), bars.end(), bar) - bars.begin());
  // barPositions_ holds each bar's last position, so the step is the signed change. For example, a
  // Scale bar moving from 50 to 53 turns 0.015700 into 0.015730, and a Rotate bar doing the same
  // turns 2.5000 into 2.5300.
  const int step = position - barPositions_[index];
  barPositions_[index] = position;
  const bool scale = bar == MapScaleScroll || bar == ScrollBar1;
  const ChartKey key = scale ? ChartKey::MapScale : ChartKey::MapRotate;
  const std::string& text = state_.chartFile[key];
  // With an empty or unreadable box the new position is still recorded. The next move is then
  // measured from here, and this move changes nothing.
  if (text.empty()) return;
  const auto value = ParseDouble(text);
  if (!value) return;
  // setBox runs boxChanged, which puts the new value on the chart, redraws the grid and offers
  // Save.
  setBox(key,
         scale ? Format("%.6f", *value + step * 0.00001) : Format("%.4f", *value + step * 0.01));
}

// The signal blocker keeps valueChanged quiet, so recentring is not taken as a move. Recording the
// position makes the next real move count from it.
void TMapInfo::resetBar(QScrollBar* bar, int position) {
  const QSignalBlocker quiet(bar);
  bar->setValue(position);
  const std::array<QScrollBar*, 4> bars = {MapScaleScroll, MapRotateScroll, ScrollBar1, ScrollBar2};
  const auto index =
      static_cast<std::size_t>(std::find(bars.begin(), bars.end(), bar) - bars.begin());
  barPositions_[index] = position;
}

// The box is shown on its own tab by walking up its parents until one is a page of PageControl.
// indexOf gives -1 for any other widget. A box outside the tabs, such as File Name, leaves the
// current page as it is.
void TMapInfo::pointAtBox(ChartKey key, const std::string& message) {
  QLineEdit* edit = box(key);
  messages_.Warning(message);
  for (QWidget* page = edit->parentWidget(); page != nullptr; page = page->parentWidget()) {
    const int index = PageControl->indexOf(page);
    if (index >= 0) {
      PageControl->setCurrentIndex(index);
      break;
    }
  }
  edit->setFocus();
  edit->selectAll();
}

// Returns true only once the .ini file is written. The Quick steps disable their own buttons on
// that result.
bool TMapInfo::SaveBtnClick() {
  ChartFileModel& model = state_.chartFile;
  const std::string& name = model[ChartKey::MapFileName];
  if (!IsUsableChartName(name)) {
    messages_.Warning("Open a chart first: there is no chart to save the values for.");
    return false;
  }
  // A box that does not convert would stop every later apply of the file at that key, and the
  // next redraw would write back only what was applied. Name it and write nothing.
  // Height and Width cannot be typed into: a file whose sizes do not read takes the image's own,
  // or no Save could ever mend it.
  if (const auto bad = FirstUnconvertibleText(model);
      bad && (*bad == ChartKey::MapHeight || *bad == ChartKey::MapWidth)) {
    try {
      if (const auto image = ReadBitmapSize(ChartFilePath(dataFolder(), name, ".bmp"), nullptr)) {
        model[ChartKey::MapHeight] = std::to_string(image->height);
        model[ChartKey::MapWidth] = std::to_string(image->width);
        refreshBoxes();
      }
    } catch (const std::exception&) {
      // No image to take the sizes from: the check below names the box.
    }
  }
  // The check runs again after the repair, so a still-unreadable size or any other bad box stops
  // the save here.
  if (const auto bad = FirstUnconvertibleText(model)) {
    pointAtBox(*bad, std::string("The box \"") + CaptionOf(*bad) + "\" holds '" + model[*bad] +
                         "', which is not a valid value. Correct it and press Save again; "
                         "nothing was saved.");
    return false;
  }
  // The file is written before the chart is changed, so a failed write leaves the chart and the
  // boxes untouched.
  if (const std::string failed = SaveChartFile(ChartFilePath(dataFolder(), name, ".ini"), model);
      !failed.empty()) {
    messages_.Error(failed);
    return false;
  }
  RasterMap& chart = state_.chart.CurrentChart;
  // A partial apply is only a warning. The file is already written, so the save still counts as
  // done and returns true.
  const ChartApplyResult applied = ApplyChartFile(dataFolder(), model, chart);
  if (!applied.whole) messages_.Warning(applied.message);
  refreshBoxes();
  if (chart_ != nullptr) chart_->DrawCalibrationGrid();
  // All three Save buttons save the same model, so all are withdrawn together.
  for (QPushButton* button : {SaveBtn, LSaveBtn, ASaveBtn}) button->setEnabled(false);
  // The list is rebuilt from the data folder now that this chart's file exists.
  ListNonConfiguredCharts();
  // 50 is the middle of the bars' 0–100 range. resetBar moves them there without changing Scale or
  // Rotate.
  resetBar(MapScaleScroll, 50);
  resetBar(MapRotateScroll, 50);
  return true;
}

// Even a partial import is shown and offered for Save. The error about the missing parts comes
// after the boxes update.
void TMapInfo::LoadBtnClick() {
  const MetadataImport result = ImportChartMetadataFile(dataFolder(), state_.chartFile);
  refreshBoxes();
  SaveBtn->setEnabled(true);
  if (!result.whole) messages_.Error(result.message);
}

// Checks MapConfig.ini before loading anything. A Quick step then stops with a message instead of
// going on to save values that are not there.
bool TMapInfo::QuickConfigLoad(SeriesValues which) {
  if (const auto missing = MissingSeriesValue(dataFolder(), which, state_.chartFile)) {
    messages_.Warning("MapConfig.ini holds no " + *missing + " for the chart series \"" +
                      ChartSeriesName(state_.chartFile[ChartKey::MapFileName]) +
                      "\". Enter the values on their page and press Save there; nothing was "
                      "loaded or saved.");
    return false;
  }
  ConfigLoad(which);
  return true;
}

// For Scale/Rotate, boxChanged applies the loaded numbers to the chart and redraws the grid. The
// other series only refresh the boxes and offer Save.
void TMapInfo::ConfigLoad(SeriesValues which) {
  LoadSeriesValues(dataFolder(), which, state_.chartFile);
  refreshBoxes();
  if (which == SeriesValues::ScaleRotate) {
    boxChanged(ChartKey::MapScale);
    boxChanged(ChartKey::MapRotate);
  }
  SaveBtn->setEnabled(true);
}

// On failure the series' Save button stays enabled so it can be pressed again. On success only
// that series' button is withdrawn.
void TMapInfo::ConfigSave(SeriesValues which) {
  if (const std::string failed = SaveSeriesValues(dataFolder(), which, state_.chartFile);
      !failed.empty()) {
    messages_.Error(failed);
    return;
  }
  QPushButton* button = which == SeriesValues::Grid     ? GridSaveBtn
                        : which == SeriesValues::Bounds ? BoundsSaveBtn
                                                        : ScRotSaveBtn;
  button->setEnabled(false);
}

// yUp counts rows upward from the image's bottom edge, the same way the Bottom (Y) and Top (Y)
// boxes are stored.
void TMapInfo::showCursorPixel(std::int32_t x, std::int32_t yUp) {
  XYLabel->setText(QString::asprintf("%d, %d", x, yUp));
}

bool TMapInfo::calibrationVisible() const {
  // A minimised window is out of the pilot's sight: the chart's clicks are his own again.
  return isVisible() && !isMinimized();
}

// True while any of the three checks that calibrationClick consumes is set.
bool TMapInfo::ownsNextClick() const {
  return LLCheck->isChecked() || LLExtentCheck->isChecked() || URExtentCheck->isChecked();
}

// The pixel boxes get whole numbers and the bounds six decimals. setBox offers Save for each of
// them.
void TMapInfo::moveAnchorBoxes(const AnchorMove& anchor) {
  setBox(ChartKey::MapYBottom, std::to_string(anchor.yBottom));
  setBox(ChartKey::MapXLeft, std::to_string(anchor.xLeft));
  setBox(ChartKey::MapLatBottom, Format("%.6f", anchor.latBottom));
  setBox(ChartKey::MapLonLeft, Format("%.6f", anchor.lonLeft));
  // The turn that keeps the grid in place belongs with the new anchor: Save applies both.
  setBoxQuietly(ChartKey::MapRotate, Format("%.6f", anchor.rotate));
}

// The checks are tried in order, and only the first one set handles the click. Each is cleared
// before use, so one check serves exactly one click. chartY counts from the top, so it is turned
// into a count from the bottom: a click at y 3700 on an image 4000 tall stores 300.
void TMapInfo::calibrationClick(std::int32_t chartX, std::int32_t chartY, double /*lat*/,
                                double lon) {
  const RasterMap& chart = state_.chart.CurrentChart;
  if (LLCheck->isChecked()) {
    LLCheck->setChecked(false);
    QuickLLCheck->setChecked(false);
    LSaveBtn->setEnabled(true);
    setBox(ChartKey::MapYBottom, std::to_string(chart.ImageHeight - chartY));
    setBox(ChartKey::MapXLeft, std::to_string(chartX));
    return;
  }
  if (LLExtentCheck->isChecked()) {
    LLExtentCheck->setChecked(false);
    // A refused conversion leaves the boxes as they were, but the check is still cleared.
    if (const auto anchor = LowerLeftFromClick(chart, chartX, chartY, lon)) {
      moveAnchorBoxes(*anchor);
    }
    return;
  }
  if (URExtentCheck->isChecked()) {
    URExtentCheck->setChecked(false);
    // The upper-right point needs the calibration made from the lower-left anchor. Without it the
    // check is cleared and nothing is filled.
    if (!chart.IsCalibrated()) return;
    const auto at = PixelToLatLon(chart, chartX, chartY);
    if (!at) return;
    setBox(ChartKey::MapYTop, std::to_string(chart.ImageHeight - chartY));
    setBox(ChartKey::MapXRight, std::to_string(chartX));
    setBox(ChartKey::MapLatTop, Format("%.6f", at->lat));
    setBox(ChartKey::MapLonRight, Format("%.6f", at->lon));
  }
}

bool TMapInfo::ExtentsBtnClick() {
  // A bound that does not read would count as 0 and move the anchor half a world away.
  for (const ChartKey bound :
       {ChartKey::MapLatBottom, ChartKey::MapLonLeft, ChartKey::MapLatTop, ChartKey::MapLonRight}) {
    if (!ParseDouble(state_.chartFile[bound])) {
      pointAtBox(bound, std::string("The box \"") + CaptionOf(bound) + "\" holds '" +
                            state_.chartFile[bound] +
                            "', which is not a number. Correct it and press Here again; nothing "
                            "was changed.");
      return false;
    }
  }
  const RasterMap& chart = state_.chart.CurrentChart;
  // All four bounds have been checked as numbers, so boxNumber's fallback to 0 cannot be reached
  // here.
  const auto extents =
      ExtentsOfBox(chart, boxNumber(ChartKey::MapLatBottom), boxNumber(ChartKey::MapLonLeft),
                   boxNumber(ChartKey::MapLatTop), boxNumber(ChartKey::MapLonRight));
  if (!extents) {
    messages_.Warning(ChartConversionMessage(chart));
    return false;
  }
  // Rotate is set quietly so it is not applied on its own. Save puts it on the chart together with
  // the new anchor.
  setBox(ChartKey::MapXLeft, std::to_string(extents->anchor.xLeft));
  setBox(ChartKey::MapYBottom, std::to_string(extents->anchor.yBottom));
  setBox(ChartKey::MapXRight, std::to_string(extents->xRight));
  setBox(ChartKey::MapYTop, std::to_string(extents->yTop));
  setBoxQuietly(ChartKey::MapRotate, Format("%.6f", extents->anchor.rotate));
  SaveBtn->setEnabled(true);
  return true;
}

// Without numbers the view centres on the image corner itself. For example, tag 4 puts the centre
// at (ImageWidth, ImageHeight).
void TMapInfo::CornerBtnClick(int tag) {
  if (chart_ == nullptr) return;
  const RasterMap& chart = state_.chart.CurrentChart;
  const bool top = tag == 1 || tag == 2;
  const bool left = tag == 1 || tag == 3;
  const double lat = boxNumber(top ? ChartKey::MapLatTop : ChartKey::MapLatBottom);
  const double lon = boxNumber(left ? ChartKey::MapLonLeft : ChartKey::MapLonRight);
  chart_->CentreY = top ? 0 : chart.ImageHeight;
  chart_->CentreX = left ? 0 : chart.ImageWidth;
  // Only a positive latitude with a negative longitude is converted. Empty boxes read as 0 and so
  // keep the image corner.
  if (lat > 0 && lon < 0) {
    if (const auto pixel = LatLonToPixel(chart, lat, lon)) {
      chart_->CentreX = pixel->x;
      chart_->CentreY = pixel->y;
    }
  }
  chart_->RedrawChart();
}

// The centre latitude and longitude are always set. The pixel centre changes only if the target
// converts onto the chart.
void TMapInfo::showTarget() {
  Label40->setText(QString::asprintf("%.2f %.2f", target_.lat, target_.lon));
  if (chart_ == nullptr) return;
  chart_->CentreLat = target_.lat;
  chart_->CentreLon = target_.lon;
  if (const auto pixel = LatLonToPixel(state_.chart.CurrentChart, target_.lat, target_.lon)) {
    chart_->CentreX = pixel->x;
    chart_->CentreY = pixel->y;
  }
  chart_->RedrawChart();
}

// Toggles the run. Starting needs a calibrated chart, but stopping is always allowed, so the other
// handlers stop a run by calling this while it is active.
void TMapInfo::AutoScaleBtnClick() {
  const RasterMap& chart = state_.chart.CurrentChart;
  if (!AutoScaleActive && !chart.IsCalibrated()) {
    messages_.Information(
        "Auto Scale fits the grid about its lower-left corner: click that corner on the chart "
        "(step 2) and save it first.");
    return;
  }
  AutoScaleActive = !AutoScaleActive;
  ASSkipBtn->setEnabled(AutoScaleActive);
  QuickASSkipBtn->setEnabled(AutoScaleActive);
  ASaveBtn->setEnabled(true);
  if (!AutoScaleActive) {
    AutoScaleBtn->setText(QStringLiteral("Auto"));
    QuickAutoScaleBtn->setText(QStringLiteral("Auto"));
    return;
  }
  // Each run averages its own fits from scratch.
  means = AutoScaleMeans();
  AutoScaleBtn->setText(QStringLiteral("Stop"));
  QuickAutoScaleBtn->setText(QStringLiteral("Stop"));
  target_ = FirstAutoScaleTarget(chart);
  showTarget();
}

// A refused fit keeps the same target, so the user can click again.
void TMapInfo::fitTo(double clickX, double clickYFromTop) {
  const FitOutcome outcome =
      FitToClick(state_.chart.CurrentChart, target_.lat, target_.lon, clickX, clickYFromTop);
  if (!outcome.fit) {
    messages_.Information(outcome.refusal);
    return;
  }
  // The boxes get the running mean of every fit so far, not the latest fit. setBox puts that mean
  // on the chart before the next target is shown.
  const ScaleRotate mean = means.Add(*outcome.fit);
  setBox(ChartKey::MapScale, Format("%.7f", mean.scale));
  setBox(ChartKey::MapRotate, Format("%.4f", mean.rotate));
  const auto next = NextAutoScaleTarget(state_.chart.CurrentChart, target_);
  // With no target left, the toggle ends the run and the buttons read Auto again.
  if (!next) {
    AutoScaleBtnClick();
    return;
  }
  target_ = *next;
  showTarget();
}

// Clicks are ignored unless a run is active. chartY is passed on as counted from the top.
void TMapInfo::fittingClick(std::int32_t chartX, std::int32_t chartY) {
  if (AutoScaleActive) fitTo(chartX, chartY);
}

// Skip counts the target where the current values put it: the fit keeps them, the means take
// them in, and the run moves on.
void TMapInfo::ASSkipBtnClick() {
  if (!AutoScaleActive) return;
  const RasterMap& chart = state_.chart.CurrentChart;
  const auto predicted = ImagePointOf(chart, target_.lat, target_.lon);
  if (!predicted) {
    messages_.Warning(ChartConversionMessage(chart));
    return;
  }
  // The predicted point counts up from the bottom, while fitTo wants rows from the top. With a
  // height of 4000, yUp 300 becomes 3700.
  fitTo(predicted->x, chart.ImageHeight - predicted->yUp);
}

// Opening a chart re-enables the Quick steps and Config Save buttons that earlier saves had
// withdrawn. Load is offered only when the chart's .htm file exists.
void TMapInfo::chartOpened(const std::string& name) {
  // The run's targets and means belong to the chart before.
  if (AutoScaleActive) AutoScaleBtnClick();
  LoadBtn->setEnabled(DataFileExists(ChartFilePath(dataFolder(), name, ".htm")));
  for (QPushButton* button : {GridSaveBtn, BoundsSaveBtn, ScRotSaveBtn, QuickPGBtn, QuickScaleBtn,
                              QuickBEBtn, QuickAutoScaleBtn, LSaveBtn}) {
    button->setEnabled(true);
  }
}

// The steps run in order: metadata import, grid values from MapConfig.ini, then Save. Any failure
// stops the chain, and the button stays enabled for another try.
void TMapInfo::QuickPGBtnClick() {
  const MetadataImport imported = ImportChartMetadataFile(dataFolder(), state_.chartFile);
  refreshBoxes();
  if (!imported.whole) {
    messages_.Error(imported.message);
    return;
  }
  if (!QuickConfigLoad(SeriesValues::Grid)) return;
  // The label shows the grid corner that step 2's click must land on.
  LLGridLabel->setText(MapLatBottom->text() + QStringLiteral(", ") + MapLonLeft->text());
  if (SaveBtnClick()) QuickPGBtn->setEnabled(false);
}

void TMapInfo::QuickScaleBtnClick() {
  if (!QuickConfigLoad(SeriesValues::ScaleRotate)) return;
  if (SaveBtnClick()) QuickScaleBtn->setEnabled(false);
}

// Bounds come from MapConfig.ini first, then Here turns them into pixel extents, and then the
// whole set is saved.
void TMapInfo::QuickBEBtnClick() {
  if (!QuickConfigLoad(SeriesValues::Bounds)) return;
  // A refused "Here" leaves the anchor as it was; saving the loaded bounds with it would not fit.
  if (!ExtentsBtnClick()) return;
  if (SaveBtnClick()) QuickBEBtn->setEnabled(false);
}

void TMapInfo::ListNonConfiguredCharts() {
  NonConfiguredMapList->clear();
  for (const std::string& name : NonConfiguredCharts(dataFolder())) {
    NonConfiguredMapList->addItem(FromLatin(name));
  }
}

// Names of four characters or fewer are ignored, and the last four characters are dropped from the
// rest. The view is centred 1100 pixels in and 300 up from the image's bottom edge.
void TMapInfo::NonConfiguredMapListDblClick(const QString& entry) {
  if (chart_ == nullptr || entry.size() <= 4) return;
  const std::string name = ToLatin(entry.left(entry.size() - 4));
  const PicturePoint centre = UpperLeftCentre(chart_->screen());
  chart_->CentreX = centre.x;
  chart_->CentreY = centre.y;
  // The next steps are clicks on the chart.
  chart_->show();
  chart_->OpenChart(name);
  chart_->ZoomTrack->setValue(kZoomTrackMax);
  // The chart's size is known now that it has been loaded once.
  chart_->CentreX = 1100;
  chart_->CentreY = state_.chart.CurrentChart.ImageHeight - 300;
  chart_->RedrawChart();
  LLGridLabel->setText(QStringLiteral("0, 0"));
  // Opens the Quick page if the tab widget holds all seven pages, and the first page otherwise.
  PageControl->setCurrentIndex(PageControl->count() == 7 ? kQuickPage : 0);
}

// Every showing starts on the first page with a fresh list. Once unlocked, the Quick tab is never
// hidden or disabled again here.
void TMapInfo::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ListNonConfiguredCharts();
  PageControl->setCurrentIndex(0);
  if (state_.ChartMenuUnlocked) {
    PageControl->setTabVisible(kQuickPage, true);
    PageControl->setTabEnabled(kQuickPage, true);
  }
}

// A run that went on after the window was hidden would refit the chart on every later click.
void TMapInfo::hideEvent(QHideEvent* event) {
  // A spontaneous hide comes from the window system and is left alone. changeEvent stops the run
  // when the window is minimised.
  if (AutoScaleActive && !event->spontaneous()) AutoScaleBtnClick();
  QWidget::hideEvent(event);
}

// Minimising hides the window as far as the pilot can see, though Qt keeps it visible.
void TMapInfo::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized() && AutoScaleActive) {
    AutoScaleBtnClick();
  }
}

}  // namespace kestro
