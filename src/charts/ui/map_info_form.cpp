// The calibration window's controls and their layout; the handlers are in map_info_actions.cpp.
#include "charts/ui/map_info_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

#include "app/widgets/qt_messages.h"

namespace kestro {
namespace {

// Tooltip for both the Save and Close buttons.
constexpr const char* kSaveHint =
    "save the current values above. Use this button frequently as this form is interactive. "
    "Some fields try to auto fill based on other fields. Trying to enter too much between saves "
    "will result in messed up entries.";
// Shared by the lower-left check and the label that continues its caption.
constexpr const char* kBoundsHint =
    "Be very precise when clicking the lower left of a sectional. Usually the Left longitude "
    "line is the left boundary of the map. If you get a Lon valuse of something like -nn.0001, "
    "you may want to manually change that to -nn.000.";

// Each byte of the caption becomes one character.
QString Latin(const char* text) {
  return QString::fromLatin1(text);
}

// Wrapping is off by default. Long instructions pass wrap = true so they fit the page width.
QLabel* Text(QWidget* parent, const char* text, bool wrap = false) {
  auto* label = new QLabel(Latin(text), parent);
  label->setWordWrap(wrap);
  return label;
}

// The object name makes the button findable by name. Save-type buttons are created disabled until
// there is something to save.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, bool enabled = true) {
  auto* button = new QPushButton(Latin(caption), parent);
  button->setObjectName(Latin(name));
  button->setEnabled(enabled);
  return button;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* check = new QCheckBox(Latin(caption), parent);
  check->setObjectName(Latin(name));
  // Check boxes are no part of the chart file.
  check->setProperty("tag", -1);
  return check;
}

// The same wording serves all three Config File groups, with only the values named changing.
QString ConfigHint(bool load, const char* what) {
  return load ? QStringLiteral("Load ") + Latin(what) +
                    QStringLiteral(
                        " from MapConfig.ini for this sectional. These values were "
                        "saved while configuring a previous version of this sectional.")
              : QStringLiteral("Save ") + Latin(what) +
                    QStringLiteral(
                        " to MapConfig.ini for this sectional. These values can be "
                        "loaded later for a future version of this sectional. You "
                        "should only Press Save once.");
}

// A "Config File" group with its Load and Save buttons.
QFrame* ConfigGroup(QWidget* parent, QPushButton* load, QPushButton* save, const char* what) {
  // Both tooltips are set here, so the caller passes only the buttons and what they carry.
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(Text(frame, "Config File"));
  load->setToolTip(ConfigHint(true, what));
  save->setToolTip(ConfigHint(false, what));
  layout->addWidget(load);
  layout->addWidget(save);
  return frame;
}

// Every page except Quick uses this layout. Quick builds its own grid.
QVBoxLayout* PageLayout(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  return layout;
}

}  // namespace

// Qt::Window makes this a separate top-level window even though it has a parent. The controls must
// exist before connectHandlers wires them, and refreshBoxes then shows the model's current values.
TMapInfo::TMapInfo(SharedState& state, UserMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), messages_(messages) {
  // Closing the main window ends the program even while this window is on screen.
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(QStringLiteral("MapInfo"));
  setWindowTitle(QStringLiteral("Map Info"));
  buildControls();
  connectHandlers();
  refreshBoxes();
}

TMapInfo::~TMapInfo() = default;

// Every ChartKey must get its box through here before connectHandlers and refreshBoxes index
// boxes_ by key. The box's object name comes from that key's entry in kChartKeyNames.
QLineEdit* TMapInfo::makeBox(ChartKey key, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(Latin(kChartKeyNames[static_cast<std::size_t>(key)].data()));
  edit->setMaximumWidth(130);
  boxes_[static_cast<std::size_t>(key)] = edit;
  return edit;
}

// Range 0–100 with 50 as the middle, matching resetBar. One arrow step is one unit: 0.00001 of
// Scale or 0.01 degree of Rotate. A page step of 10 gives 0.0001 or 0.1 degree.
QScrollBar* TMapInfo::makeBar(const char* name, QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(Latin(name));
  bar->setRange(0, 100);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(50);
  bar->setMinimumWidth(120);
  return bar;
}

// File Name cannot be typed into, because it is filled from the model.
void TMapInfo::buildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(4);

  auto* nameRow = new QHBoxLayout();
  nameRow->addWidget(Text(this, "File Name"));
  MapFileName = makeBox(ChartKey::MapFileName, this);
  MapFileName->setEnabled(false);
  MapFileName->setMaximumWidth(QWIDGETSIZE_MAX);
  nameRow->addWidget(MapFileName, 1);
  layout->addLayout(nameRow);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setDocumentMode(true);
  PageControl->setUsesScrollButtons(false);
  // The tabs must be added in this order so that the page index kQuickPage lands on Quick.
  PageControl->addTab(buildMapPage(), QStringLiteral("Map"));
  PageControl->addTab(buildProjectionPage(), QStringLiteral("Projection"));
  PageControl->addTab(buildGridPage(), QStringLiteral("Grid"));
  PageControl->addTab(buildExtentsPage(), QStringLiteral("Extents"));
  PageControl->addTab(buildScalePage(), QStringLiteral("Scale"));
  PageControl->addTab(buildBoundsPage(), QStringLiteral("Bounds"));
  PageControl->addTab(buildQuickPage(), QStringLiteral("Quick"));
  // Quick starts disabled. showEvent enables it once state_.ChartMenuUnlocked is set.
  PageControl->setTabEnabled(kQuickPage, false);
  // The tabs look like a row of buttons.
  PageControl->setStyleSheet(QStringLiteral(
      "QTabBar::tab { border: 1px solid palette(mid); border-radius: 3px; padding: 3px 7px; "
      "margin: 1px; background: palette(button); }"
      "QTabBar::tab:selected { background: palette(midlight); border-color: palette(dark); "
      "font-weight: bold; }"
      "QTabBar::tab:disabled { color: palette(mid); }"));
  layout->addWidget(PageControl, 1);

  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  layout->addWidget(bevel);

  auto* bottom = new QGridLayout();
  bottom->addWidget(Text(this, "Go to"), 0, 0);
  auto* corners = new QGridLayout();
  corners->setSpacing(2);
  const char* cornerHints[] = {"Upper Left", "Upper Right", "Lower Left", "Lower Right"};
  const char* cornerNames[] = {"UpperLeftBtn", "UpperRightBtn", "LowerLeftBtn", "LowerRightBtn"};
  const char* cornerGlyphs[] = {"\xe2\x86\x96", "\xe2\x86\x97", "\xe2\x86\x99", "\xe2\x86\x98"};
  // Button i sits in row i / 2, column i % 2, so the 2×2 grid reads upper left, upper right, lower
  // left, lower right. Its tag of i + 1 is the number CornerBtnClick receives.
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(cornerGlyphs[i]), this);
    button->setObjectName(Latin(cornerNames[i]));
    button->setToolTip(Latin(cornerHints[i]));
    button->setProperty("tag", i + 1);
    button->setFixedSize(28, 24);
    CornerBtns[static_cast<std::size_t>(i)] = button;
    corners->addWidget(button, i / 2, i % 2);
  }
  bottom->addLayout(corners, 1, 0);
  // This placeholder text is replaced by showCursorPixel.
  XYLabel = new QLabel(QStringLiteral("0000, 00000"), this);
  XYLabel->setObjectName(QStringLiteral("XYLabel"));
  bottom->addWidget(XYLabel, 2, 0);

  auto* listColumn = new QVBoxLayout();
  listColumn->addWidget(Text(this, "Non Configured Maps"));
  NonConfiguredMapList = new QListWidget(this);
  NonConfiguredMapList->setObjectName(QStringLiteral("NonConfiguredMapList"));
  // With sorting on, entries appear in alphabetical order whatever order the list is filled in.
  NonConfiguredMapList->setSortingEnabled(true);
  NonConfiguredMapList->setToolTip(QStringLiteral("Double click to load a map"));
  NonConfiguredMapList->setFixedHeight(64);
  listColumn->addWidget(NonConfiguredMapList);
  bottom->addLayout(listColumn, 0, 1, 3, 1);

  auto* buttons = new QVBoxLayout();
  // Save starts withdrawn until a box change, a load or a calibration step offers it.
  SaveBtn = Button(this, "SaveBtn", "Save", false);
  CloseBtn = Button(this, "CloseBtn", "Close", false);
  for (QPushButton* button : {SaveBtn, CloseBtn}) {
    button->setToolTip(Latin(kSaveHint));
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  bottom->addLayout(buttons, 0, 2, 3, 1);
  bottom->setColumnStretch(1, 1);
  layout->addLayout(bottom);
  resize(470, 420);
}

QWidget* TMapInfo::buildMapPage() {
  auto* page = new QWidget();
  auto* layout = PageLayout(page);
  layout->addWidget(Text(page, "1. Enter these values from the data file"));
  auto* form = new QGridLayout();
  form->addWidget(Text(page, "Date"), 0, 0);
  MapDate = makeBox(ChartKey::MapDate, page);
  form->addWidget(MapDate, 0, 1);
  form->addWidget(Text(page, "Height"), 1, 0);
  MapHeight = makeBox(ChartKey::MapHeight, page);
  // Height and Width cannot be typed into. SaveBtnClick fills them from the chart's image when
  // they do not read.
  MapHeight->setEnabled(false);
  form->addWidget(MapHeight, 1, 1);
  form->addWidget(Text(page, "Width"), 2, 0);
  MapWidth = makeBox(ChartKey::MapWidth, page);
  MapWidth->setEnabled(false);
  form->addWidget(MapWidth, 2, 1);
  form->setColumnStretch(2, 1);
  layout->addLayout(form);
  layout->addWidget(Text(page,
                         "NOTE: Many of these edits have 'fly over' hint balloons. Use them for "
                         "help on completing this form.",
                         true));
  layout->addStretch(1);
  return page;
}

QWidget* TMapInfo::buildProjectionPage() {
  auto* page = new QWidget();
  auto* layout = PageLayout(page);
  layout->addWidget(Text(page,
                         "2. Enter these values from the data file (Should already be loaded "
                         "from page one)",
                         true));
  auto* form = new QGridLayout();
  const std::pair<const char*, ChartKey> rows[] = {{"Std Parallel 1", ChartKey::MapSTP1},
                                                   {"Std Parallel 2", ChartKey::MapSTP2},
                                                   {"Central Meridan", ChartKey::MapCMer},
                                                   {"Lat of Proj. Origin", ChartKey::MapLOPO}};
  int row = 0;
  for (const auto& [caption, key] : rows) {
    form->addWidget(Text(page, caption), row, 0);
    // makeBox registers each box under its key, and the named members are fetched back from that
    // table just below.
    form->addWidget(makeBox(key, page), row++, 1);
  }
  MapSTP1 = box(ChartKey::MapSTP1);
  MapSTP2 = box(ChartKey::MapSTP2);
  MapCMer = box(ChartKey::MapCMer);
  MapLOPO = box(ChartKey::MapLOPO);
  // Starts disabled; chartOpened enables it only when the chart's .htm file exists.
  LoadBtn = Button(page, "LoadBtn", "Load", false);
  LoadBtn->setToolTip(QStringLiteral(
      "If you click LOAD more than once, you may get erroneous values for these fields. If this "
      "occurs, zero these fields, press SAVE below, and then press Load again."));
  form->addWidget(LoadBtn, 0, 2);
  form->setColumnStretch(3, 1);
  layout->addLayout(form);
  layout->addWidget(Text(page, "NOTE: Only click this ONCE when the fields are 0."));
  layout->addStretch(1);
  return page;
}

QWidget* TMapInfo::buildGridPage() {
  auto* page = new QWidget();
  auto* layout = PageLayout(page);
  layout->addWidget(
      Text(page, "3. Initially, enter values here that work well with the Lat/Lon grid of the map.",
           true));
  auto* form = new QGridLayout();
  form->addWidget(Text(page, "Lat Bottom"), 0, 0);
  MapLatBottom = makeBox(ChartKey::MapLatBottom, page);
  form->addWidget(MapLatBottom, 0, 1);
  form->addWidget(Text(page, "Lon Left"), 1, 0);
  MapLonLeft = makeBox(ChartKey::MapLonLeft, page);
  form->addWidget(MapLonLeft, 1, 1);
  form->addWidget(Text(page, "Lat Top"), 2, 0);
  MapLatTop = makeBox(ChartKey::MapLatTop, page);
  MapLatTop->setToolTip(QStringLiteral("Usually about 2 Degrees greater than the Bottom Latitude"));
  form->addWidget(MapLatTop, 2, 1);
  // These labels give the usual gap from the bottom and left bounds, as the tooltips describe.
  form->addWidget(Text(page, "+2"), 2, 2);
  form->addWidget(Text(page, "Lon Right"), 3, 0);
  MapLonRight = makeBox(ChartKey::MapLonRight, page);
  MapLonRight->setToolTip(
      QStringLiteral("Usually about 7 degrees greater (less negative) than the Left Longitude"));
  form->addWidget(MapLonRight, 3, 1);
  form->addWidget(Text(page, "+7"), 3, 2);
  form->addWidget(Text(page, "Grid Increment"), 4, 0);
  GridIncrement = makeBox(ChartKey::GridIncrement, page);
  GridIncrement->setToolTip(QStringLiteral(
      "This is the visual grid increment for the latitude. Use the grid to initially determine "
      "the Scale and Rotation of the map. The longitude value is double."));
  form->addWidget(GridIncrement, 4, 1);
  form->setColumnStretch(3, 1);
  layout->addLayout(form);
  GridLoadBtn = Button(page, "GridLoadBtn", "Load");
  GridSaveBtn = Button(page, "GridSaveBtn", "Save");
  layout->addWidget(ConfigGroup(page, GridLoadBtn, GridSaveBtn, "the grid values"));
  layout->addStretch(1);
  return page;
}

QWidget* TMapInfo::buildExtentsPage() {
  auto* page = new QWidget();
  auto* layout = PageLayout(page);
  // The caption continues in the label below. The click that consumes this check is handled in
  // calibrationClick.
  LLCheck = Check(page, "LLCheck", "4. Click this check and then click the map at the Lat / Lon ");
  layout->addWidget(LLCheck);
  layout->addWidget(Text(page, "that matches the Bottom / Left values of the grid"));
  auto* form = new QGridLayout();
  const std::pair<const char*, ChartKey> rows[] = {{"Bottom (Y)", ChartKey::MapYBottom},
                                                   {"Left (X)", ChartKey::MapXLeft},
                                                   {"Top (Y)", ChartKey::MapYTop},
                                                   {"Right (X)", ChartKey::MapXRight}};
  int row = 0;
  for (const auto& [caption, key] : rows) {
    form->addWidget(Text(page, caption), row, 0);
    form->addWidget(makeBox(key, page), row++, 1);
  }
  MapYBottom = box(ChartKey::MapYBottom);
  MapXLeft = box(ChartKey::MapXLeft);
  MapYTop = box(ChartKey::MapYTop);
  MapXRight = box(ChartKey::MapXRight);
  form->setColumnStretch(2, 1);
  layout->addLayout(form);
  layout->addWidget(Text(page, "5. Do not enter anything for Top / Right at this time."));
  layout->addStretch(1);
  return page;
}

QWidget* TMapInfo::buildScalePage() {
  auto* page = new QWidget();
  auto* layout = PageLayout(page);
  layout->addWidget(
      Text(page, "6. Modify the scale and rotation to best fit the grid to the map", true));
  auto* form = new QGridLayout();
  form->addWidget(Text(page, "Scale"), 0, 0);
  MapScale = makeBox(ChartKey::MapScale, page);
  MapScale->setToolTip(QStringLiteral("Try 0.0157 for starting sectional.  0.03137 for a TAC"));
  form->addWidget(MapScale, 0, 1);
  // This bar and the one for Rotate beside its box go through scrollBarMoved like the two bars on
  // the Quick page.
  MapScaleScroll = makeBar("MapScaleScroll", page);
  form->addWidget(MapScaleScroll, 0, 2);
  form->addWidget(Text(page, "Rotate"), 1, 0);
  MapRotate = makeBox(ChartKey::MapRotate, page);
  MapRotate->setToolTip(QStringLiteral(
      "These values can vary widely over the US. Greater numbers are more clockwise. "));
  form->addWidget(MapRotate, 1, 1);
  MapRotateScroll = makeBar("MapRotateScroll", page);
  form->addWidget(MapRotateScroll, 1, 2);
  layout->addLayout(form);
  ScRotLoadBtn = Button(page, "ScRotLoadBtn", "Load");
  ScRotSaveBtn = Button(page, "ScRotSaveBtn", "Save");
  layout->addWidget(ConfigGroup(page, ScRotLoadBtn, ScRotSaveBtn, "the Scale and Rotation values"));
  auto* autoRow = new QHBoxLayout();
  AutoScaleBtn = Button(page, "AutoScaleBtn", "Auto Scale");
  // Skip stays disabled until an Auto Scale run starts.
  ASSkipBtn = Button(page, "ASSkipBtn", "Skip", false);
  Label40 = new QLabel(page);
  Label40->setObjectName(QStringLiteral("Label40"));
  autoRow->addWidget(AutoScaleBtn);
  autoRow->addWidget(ASSkipBtn);
  autoRow->addWidget(Label40, 1);
  layout->addLayout(autoRow);
  layout->addWidget(Text(page,
                         "To use Auto Scale, Click the button. The map will update. Click the "
                         "intersection of Lat/Lon lines until the button return to Auto",
                         true));
  layout->addStretch(1);
  return page;
}

QWidget* TMapInfo::buildBoundsPage() {
  auto* page = new QWidget();
  auto* layout = PageLayout(page);
  layout->addWidget(Text(page, "EITHER"));
  LLExtentCheck =
      Check(page, "LLExtentCheck", "7. IF the lower left corner is not obvious, Click this check ");
  LLExtentCheck->setToolTip(Latin(kBoundsHint));
  layout->addWidget(LLExtentCheck);
  QLabel* lowerLeft = Text(page, "and then click the map at the lower left corner.");
  lowerLeft->setToolTip(Latin(kBoundsHint));
  layout->addWidget(lowerLeft);
  layout->addWidget(Text(page, "Save Changes, and Then..."));
  URExtentCheck = Check(page, "URExtentCheck", "8. Click this check and then click the map");
  layout->addWidget(URExtentCheck);
  layout->addWidget(Text(page, "at the upper right corner. Save changes"));
  layout->addWidget(Text(page, "OR"));
  auto* hereRow = new QHBoxLayout();
  QLabel* here = Text(page, "7. Enter bounding Lat/Lon on the GRID tab and then click here", true);
  here->setToolTip(QStringLiteral(
      "NOTE: Use the final LatBottom value from a North map as the final LatTop map on the South "
      "map"));
  // Runs ExtentsBtnClick, which fills the Extents boxes from the four Grid bounds.
  ExtentsBtn = Button(page, "ExtentsBtn", "Here");
  ExtentsBtn->setToolTip(
      QStringLiteral("This will fill in the EXTENTS tab based on the values entered in the GRID "
                     "tab"));
  hereRow->addWidget(here, 1);
  hereRow->addWidget(ExtentsBtn);
  layout->addLayout(hereRow);
  layout->addWidget(Text(page, "Save Changes"));
  BoundsLoadBtn = Button(page, "BoundsLoadBtn", "Load");
  BoundsSaveBtn = Button(page, "BoundsSaveBtn", "Save");
  layout->addWidget(ConfigGroup(page, BoundsLoadBtn, BoundsSaveBtn, "the outer boundary values"));
  layout->addStretch(1);
  return page;
}

QWidget* TMapInfo::buildQuickPage() {
  auto* page = new QWidget();
  auto* layout = new QGridLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);
  QuickPGBtn = Button(page, "QuickPGBtn", "1. Projection / Grid    ");
  layout->addWidget(QuickPGBtn, 0, 0, 1, 2);
  layout->addWidget(Text(page, "2. Click this check and then click on"), 1, 0, 1, 2);
  // The check has no caption of its own, and LLGridLabel beside it shows the corner to click.
  // Toggling it sets LLCheck.
  QuickLLCheck = Check(page, "QuickLLCheck", "");
  LLGridLabel = new QLabel(QStringLiteral("0, 0"), page);
  LLGridLabel->setObjectName(QStringLiteral("LLGridLabel"));
  auto* llRow = new QHBoxLayout();
  llRow->addWidget(QuickLLCheck);
  llRow->addWidget(LLGridLabel, 1);
  layout->addLayout(llRow, 2, 0, 1, 2);
  // Enabled by calibrationClick once the lower-left pixel is taken.
  LSaveBtn = Button(page, "LSaveBtn", "Save", false);
  layout->addWidget(LSaveBtn, 2, 2);
  QuickScaleBtn = Button(page, "QuickScaleBtn", "3. Scale                     ");
  layout->addWidget(QuickScaleBtn, 3, 0, 1, 2);
  QuickAutoScaleBtn = Button(page, "QuickAutoScaleBtn", "Auto Scale");
  QuickASSkipBtn = Button(page, "QuickASSkipBtn", "Skip", false);
  auto* autoRow = new QHBoxLayout();
  autoRow->addWidget(QuickAutoScaleBtn);
  autoRow->addWidget(QuickASSkipBtn);
  autoRow->addStretch(1);
  layout->addLayout(autoRow, 4, 0, 1, 2);
  ScrollBar1 = makeBar("ScrollBar1", page);
  ScrollBar1->setToolTip(QStringLiteral("Scale"));
  ScrollBar2 = makeBar("ScrollBar2", page);
  ScrollBar2->setToolTip(QStringLiteral("Rotate"));
  layout->addWidget(ScrollBar1, 5, 0, 1, 2);
  layout->addWidget(ScrollBar2, 6, 0, 1, 2);
  // Enabled when an Auto Scale run is started or stopped.
  ASaveBtn = Button(page, "ASaveBtn", "Save", false);
  layout->addWidget(ASaveBtn, 6, 2);
  QuickBEBtn = Button(page, "QuickBEBtn", "4. Bounds / Extents  ");
  layout->addWidget(QuickBEBtn, 7, 0, 1, 2);
  layout->setRowStretch(8, 1);
  layout->setColumnStretch(1, 1);
  return page;
}

// Right-aligns the window to the primary screen's usable area and puts its top just under the main
// window's frame. For example, with a right edge at 1279 and a frame 480 wide, x comes to 800.
// With no primary screen, a 1280×1024 area is assumed.
void TMapInfo::placeUnder(const QRect& mainFrame) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  move(available.right() + 1 - frameGeometry().width(), mainFrame.top() + mainFrame.height());
}

}  // namespace kestro
