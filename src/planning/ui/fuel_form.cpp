/*
 * Builds and drives the report window. The constructor lays out the progress bar, the report list,
 * the fuel panel and the best-stops list, then the context menu. BuildEnrouteReport fills rows_
 * and the list together through report hooks. The menu commands, double click and Enter act on the
 * row of rows_ at the list's current line. StartBtnClick hands a copy of the rows, the typed fuel
 * fields and the settings to the fuel planner, whose hooks swap Start and Stop and show its best
 * results. When the planner refuses, focusRefusedInput moves the focus to the input at fault.
 */
#include "planning/ui/fuel_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <utility>

#include "app/nav_point.h"
#include "app/widgets/qt_messages.h"
#include "common/number_parse.h"
#include "common/rounding.h"
#include "data/airport_database.h"
#include "data/fbo_file.h"
#include "planning/enroute_report.h"

namespace kestro {
namespace {

// Fixed pitch keeps the report's columns aligned; the TypeWriter hint lets Qt pick another
// monospace font when Courier New is missing.
QFont ReportFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(13);
  return font;
}

// Every fuel figure box has the same narrow fixed width and an object name.
QLineEdit* FuelEdit(QWidget* parent, const char* name, const QString& text) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(44);
  return edit;
}

// Whether the planner can compute with a setting: a finite figure of sensible size that rounds
// to at least the given whole number.
[[nodiscard]] bool UsableSetting(double value, int atLeast) {
  // Non-finite values and magnitudes above 1e9 fail before rounding. Rounding is half to even, so
  // with atLeast 1 the value 0.5 rounds to 0 and fails, while 1.5 rounds to 2 and passes.
  return std::isfinite(value) && std::fabs(value) <= 1.0e9 && RoundHalfEvenInt(value) >= atLeast;
}

}  // namespace

TFuelForm::TFuelForm(SharedState& state, LegEditor editor, UserMessages& messages,
                     const QString& landingFuelText, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), editor_(std::move(editor)), messages_(messages) {
  setObjectName(QStringLiteral("FuelForm"));
  setWindowTitle(QStringLiteral("Report"));
  // Closing the main window ends the program even while this window is on screen.
  setAttribute(Qt::WA_QuitOnClose, false);
  buildControls();
  buildMenu();
  // LandFuelEdit is created empty by buildControls, so the caller's text can only be set after it.
  LandFuelEdit->setText(landingFuelText);
  placeBesideMainWindow();
  // Starting from the band makes the first maximise give the band below the main window;
  // nextMaximisedPlacement flips this flag on each call.
  bandPlacement_ = true;
}

void TFuelForm::placeBesideMainWindow() {
  // The chart window will sit under the main window; until it exists the report takes its place
  // and reaches the right edge of the screen.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen or a mainFrame callback the window keeps Qt's default geometry.
  if (screen == nullptr || !editor_.mainFrame) return;
  const QRect area = screen->availableGeometry();
  const QRect main = editor_.mainFrame();
  // Example: a main frame ending at row 199, left edge 100, on an available area reaching column
  // 1919 and row 1039 gives top 200, width 1819 and height 1039 - 30 - 200 = 809. Width and height
  // are never below 200.
  const int top = main.bottom() + 1;
  setGeometry(main.left(), top, std::max(area.right() - main.left(), 200),
              std::max(area.bottom() - 30 - top, 200));
}

void TFuelForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only a change into the maximised state is handled; the deferred un-maximise below causes
  // another state change, which returns here because the window is no longer maximised.
  if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMaximized)) return;
  // Maximising alternates between the band below the main window and the whole screen.
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || !editor_.mainFrame) return;
  // Called once per maximise, since each call flips between the band and the full screen.
  const QRect placement = nextMaximisedPlacement(screen->availableGeometry(), editor_.mainFrame());
  // The zero timer applies the new state and geometry after this event has been handled, not from
  // inside its handler.
  QTimer::singleShot(0, this, [this, placement] {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setGeometry(placement);
  });
}

TFuelForm::~TFuelForm() = default;

void TFuelForm::buildControls() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(3, 3, 3, 3);
  column->setSpacing(2);

  // Hidden until a report or a planner search reports progress.
  ProgressPanel = new QFrame(this);
  ProgressPanel->setObjectName(QStringLiteral("ProgressPanel"));
  ProgressPanel->setFixedHeight(14);
  auto* progressLayout = new QHBoxLayout(ProgressPanel);
  progressLayout->setContentsMargins(0, 0, 0, 0);
  ReportBar = new QProgressBar(ProgressPanel);
  ReportBar->setObjectName(QStringLiteral("ReportBar"));
  ReportBar->setRange(0, 100);
  ReportBar->setTextVisible(false);
  progressLayout->addWidget(ReportBar);
  ProgressPanel->hide();
  column->addWidget(ProgressPanel);

  FuelList = new QListWidget(this);
  FuelList->setObjectName(QStringLiteral("FuelList"));
  FuelList->setFont(ReportFont());
  FuelList->setUniformItemSizes(true);
  FuelList->setContextMenuPolicy(Qt::DefaultContextMenu);
  // Key presses reach the list itself, mouse releases reach its viewport; eventFilter tells the
  // two apart by the watched object.
  FuelList->installEventFilter(this);
  FuelList->viewport()->installEventFilter(this);
  column->addWidget(FuelList, 1);

  FuelPanel = new QFrame(this);
  FuelPanel->setObjectName(QStringLiteral("FuelPanel"));
  FuelPanel->setFixedHeight(44);
  auto* panel = new QHBoxLayout(FuelPanel);
  panel->setContentsMargins(3, 2, 3, 2);
  StartBtn = new QPushButton(QStringLiteral("Start"), FuelPanel);
  StartBtn->setObjectName(QStringLiteral("StartBtn"));
  StopBtn = new QPushButton(QStringLiteral("Stop"), FuelPanel);
  StopBtn->setObjectName(QStringLiteral("StopBtn"));
  StopBtn->setToolTip(QStringLiteral("Stop"));
  // Stop is shown only while the planner searches; the searchingChanged hook swaps the two
  // buttons.
  StopBtn->hide();
  // Start and Stop share one place; only one of them shows at a time.
  panel->addWidget(StartBtn);
  panel->addWidget(StopBtn);
  // Default figures are 10 and 25. The landing fuel comes from the constructor argument, and the
  // wind starts at 0.
  StartFuelEdit = FuelEdit(FuelPanel, "StartFuelEdit", QStringLiteral("10"));
  EndFuelEdit = FuelEdit(FuelPanel, "EndFuelEdit", QStringLiteral("25"));
  LandFuelEdit = FuelEdit(FuelPanel, "LandFuelEdit", QString());
  HWTWEdit = FuelEdit(FuelPanel, "HWTWEdit", QStringLiteral("0"));
  const std::pair<const char*, QLineEdit*> fields[] = {{"Starting Fuel", StartFuelEdit},
                                                       {"Ending Fuel", EndFuelEdit},
                                                       {"Min Landing Fuel", LandFuelEdit},
                                                       {"HW / TW Kts", HWTWEdit}};
  // Each label goes just before its edit, in the order of fields, on the one row.
  for (const auto& [label, edit] : fields) {
    panel->addWidget(new QLabel(QString::fromLatin1(label), FuelPanel));
    panel->addWidget(edit);
  }
  panel->addStretch(1);
  // Shown again only when a report in fuel mode finishes.
  FuelPanel->hide();
  column->addWidget(FuelPanel);

  BestFuelList = new QListWidget(this);
  BestFuelList->setObjectName(QStringLiteral("BestFuelList"));
  BestFuelList->setFont(ReportFont());
  BestFuelList->setFixedHeight(95);
  BestFuelList->hide();
  column->addWidget(BestFuelList);

  connect(StartBtn, &QPushButton::clicked, this, &TFuelForm::StartBtnClick);
  connect(StopBtn, &QPushButton::clicked, this, &TFuelForm::StopBtnClick);
  connect(FuelList, &QListWidget::itemDoubleClicked, this, &TFuelForm::FuelListDblClick);
}

void TFuelForm::buildMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Each command reads the selected identifier when it runs; From and To do nothing if the editor
  // gave no callback.
  FromItem = PopupMenu1->addAction(QStringLiteral("From"), this, [this] {
    if (editor_.setFrom) editor_.setFrom(selectedIdentifier());
  });
  ToItem = PopupMenu1->addAction(QStringLiteral("To"), this, [this] {
    if (editor_.setTo) editor_.setTo(selectedIdentifier());
  });
  AirNavPageItem = PopupMenu1->addAction(QStringLiteral("AirNav Page"), this, [this] {
    if (airNav_.openAirportPage) airNav_.openAirportPage(selectedIdentifier());
  });
  AirNavLocalFuelItem = PopupMenu1->addAction(QStringLiteral("AirNav Local Fuel"), this, [this] {
    if (airNav_.openLocalFuel) airNav_.openLocalFuel(selectedIdentifier());
  });
  RemoveFBOItem =
      PopupMenu1->addAction(QStringLiteral("Remove FBO"), this, &TFuelForm::RemoveFBOClick);
  NavPointItem =
      PopupMenu1->addAction(QStringLiteral("Nav Point"), this, &TFuelForm::NavPointClick);
  AirportInfoItem = PopupMenu1->addAction(QStringLiteral("Airport Info"), this, [this] {
    const QString identifier = selectedIdentifier();
    // With no selection no request is emitted.
    if (!identifier.isEmpty()) emit airportInfoRequested(identifier);
  });
  // They wait for the web window's commands.
  AirNavPageItem->setEnabled(false);
  AirNavLocalFuelItem->setEnabled(false);
}

void TFuelForm::setAirNavCommands(AirNavCommands commands) {
  airNav_ = std::move(commands);
  // Each AirNav item is enabled exactly when its command is set, so a later empty command set
  // disables them again.
  AirNavPageItem->setEnabled(static_cast<bool>(airNav_.openAirportPage));
  AirNavLocalFuelItem->setEnabled(static_cast<bool>(airNav_.openLocalFuel));
}

QString TFuelForm::selectedIdentifier() const {
  const QListWidgetItem* item = FuelList->currentItem();
  const int row = FuelList->currentRow();
  // A current row that is not selected counts as no selection. The row indexes rows_, so the
  // list's lines must stay in the same order as the report rows.
  if (item == nullptr || !item->isSelected() || row < 0 ||
      static_cast<size_t>(row) >= rows_.size()) {
    return {};
  }
  return FromLatin(rows_[static_cast<size_t>(row)].identifier);
}

void TFuelForm::BuildEnrouteReport(EnrouteReportMode mode) {
  // A call made while a report is still being built returns at once and leaves that report alone.
  if (reportRunning_) return;
  reportRunning_ = true;
  mode_ = mode;
  setWindowTitle(FromLatin(std::string(ReportCaption(mode))));
  // Cleared first because lineAdded inserts each line at its row index.
  FuelList->clear();
  EnrouteReportHooks hooks;
  hooks.started = [this] {
    if (editor_.reportRunning) editor_.reportRunning(true);
  };
  hooks.showProgress = [this](int maximum) {
    // A maximum of 0 would turn Qt's bar into a busy indicator; at least 1 keeps a plain bar.
    ReportBar->setRange(0, std::max(maximum, 1));
    ReportBar->setValue(0);
    ProgressPanel->show();
    show();
    raise();
    BestFuelList->hide();
    // The fuel panel and best-stop list stay hidden while the report is built.
    FuelPanel->hide();
  };
  hooks.progress = [this](int position) { ReportBar->setValue(position); };
  hooks.lineAdded = [this](const std::string& line, std::size_t index) {
    FuelList->insertItem(static_cast<int>(index), FromLatin(line));
  };
  hooks.selectLine = [this](std::size_t index) {
    FuelList->setCurrentRow(static_cast<int>(index));
  };
  hooks.finished = [this](EnrouteReportMode /*mode*/) {
    if (editor_.reportRunning) editor_.reportRunning(false);
    ProgressPanel->hide();
    // mode_ holds the mode this call set, so the fuel panel returns only after a fuel report.
    FuelPanel->setVisible(mode_ == EnrouteReportMode::Fuel);
  };
  try {
    kestro::BuildEnrouteReport(state_.airports, state_.fbos, state_.leg,
                               state_.settings.RouteSearchRange, mode, rows_, hooks);
  } catch (const std::exception& failure) {
    messages_.Error(failure.what());
  }
  // Reached on every path, including after a caught failure, so the next request can run.
  reportRunning_ = false;
}

std::optional<AirportPosition> TFuelForm::lookupSelected() {
  try {
    // An airport that is not found, or a lookup that throws (shown as an error), gives no
    // position.
    if (const auto fields = LookupAirport(state_.airports, ToLatin(selectedIdentifier()))) {
      return PositionFromFields(*fields);
    }
  } catch (const std::exception& failure) {
    messages_.Error(failure.what());
  }
  return std::nullopt;
}

void TFuelForm::FuelListDblClick() {
  // Double click and the Enter key both come here; nothing happens without a found airport.
  if (const auto position = lookupSelected()) emit showChartRequested(position->lat, position->lon);
}

void TFuelForm::NavPointClick() {
  try {
    SetNavPointToAirport(state_.airports, state_.navPoint, ToLatin(selectedIdentifier()));
  } catch (const std::exception& failure) {
    messages_.Error(failure.what());
  }
}

void TFuelForm::RemoveFBOClick() {
  // Reachable from the menu only in fuel mode, where eventFilter enables the item.
  RemoveAirportFBOs(state_.fbos, ToLatin(selectedIdentifier()));
}

bool TFuelForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FuelList && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the list acts like a double click and is consumed, so the list does not also handle
    // it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      FuelListDblClick();
      return true;
    }
  }
  if (watched == FuelList->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      // Remove FBO is enabled only while the report is in fuel mode.
      RemoveFBOItem->setEnabled(mode_ == EnrouteReportMode::Fuel);
      // The release position is in viewport coordinates; the menu needs a global position.
      PopupMenu1->popup(FuelList->viewport()->mapToGlobal(mouse->position().toPoint()));
      // Consumed so the viewport does not also handle the release.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFuelForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  const AppliedSettings& s = state_.settings;
  // Checked again on every show, so settings changed meanwhile decide whether Start can be used.
  StartBtn->setEnabled(CanStart(s.FuelCapacity, s.CruiseSpeed, s.FuelBurnGPH));
}

void TFuelForm::closeEvent(QCloseEvent* event) {
  planner_.FreeCandidates();
  QWidget::closeEvent(event);
}

QRect TFuelForm::nextMaximisedPlacement(const QRect& screen, const QRect& mainFrame) {
  const bool band = bandPlacement_;
  bandPlacement_ = !bandPlacement_;
  if (band) {
    const int top = mainFrame.top() + mainFrame.height();
    // Example: a main frame at top 0 with height 150 on a 1920 × 1040 area gives the band {1, 150,
    // 1920, 890}; the next call gives {1, 1, 1920, 1040}.
    return {1, top, screen.width(), screen.height() - mainFrame.top() - mainFrame.height()};
  }
  return {1, 1, screen.width(), screen.height()};
}

void TFuelForm::StartBtnClick() {
  // Ignored while a search is already running.
  if (planner_.IsSearching()) return;
  FuelPlanFields fields;
  fields.startFuel = ToLatin(StartFuelEdit->text());
  fields.endFuel = ToLatin(EndFuelEdit->text());
  fields.landFuel = ToLatin(LandFuelEdit->text());
  fields.wind = ToLatin(HWTWEdit->text());
  const AppliedSettings& s = state_.settings;
  const FuelPlanSettings settings{s.CruiseSpeed, s.FuelBurnGPH, s.FuelCapacity, s.StopCostDollars};
  // The planner keeps its own copy: a report started from the planner's message processing must
  // not change the rows it is reading.
  const std::vector<ReportRow> rows = rows_.rows();
  const std::string destination =
      editor_.destinationText ? ToLatin(editor_.destinationText()) : state_.leg.ToId;

  FuelSearchHooks hooks;
  // The planner calls this during its search, which keeps the window responsive, so Stop can be
  // clicked before Start returns.
  hooks.pumpEvents = [] { QCoreApplication::processEvents(); };
  hooks.searchingChanged = [this](bool searching) {
    // Start and Stop swap here, so plannerRunning, which tests whether Stop is shown, follows the
    // search.
    StartBtn->setVisible(!searching);
    StopBtn->setVisible(searching);
    if (searching) {
      // Old results are cleared when a search starts; the progress panel goes when it ends.
      BestFuelList->clear();
    } else {
      ProgressPanel->hide();
    }
  };
  hooks.progressRange = [this](int /*stops*/, int maximum) {
    ReportBar->setRange(0, std::max(maximum, 1));
    ReportBar->setValue(0);
    ProgressPanel->show();
  };
  hooks.progressPosition = [this](int position) { ReportBar->setValue(position); };
  hooks.resultsChanged = [this](const std::vector<std::string>& results) {
    BestFuelList->clear();
    for (const auto& line : results) BestFuelList->addItem(FromLatin(line));
    BestFuelList->show();
  };
  if (planner_.Start(state_.airports, &messages_, fields, settings, state_.leg, destination, rows,
                     hooks) == FuelSearchEnd::Refused) {
    // A refusal is the only outcome that moves the focus.
    focusRefusedInput(fields, settings, destination);
  }
  // Emitted after every Start click that reaches the planner, whether it refused or searched.
  emit searchFinished();
}

void TFuelForm::focusRefusedInput(const FuelPlanFields& fields, const FuelPlanSettings& settings,
                                  const std::string& destination) {
  // The inputs are read again only to learn the planner's message; that message decides which
  // input gets the focus.
  const std::string message = ReadFuelPlanInputs(fields, settings, state_.leg, destination).message;
  auto focus = [](QLineEdit* edit) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  };
  // The wind message can only mean the HW / TW box.
  if (message == FuelWindMessage) {
    focus(HWTWEdit);
    return;
  }
  if (message != FuelFieldsMessage) return;
  // That message names no field, so the focus goes to the first input the planner could not
  // use, in the order it reads them: this window's four whole numbers, then the speed, fuel
  // burn and capacity of the options window.
  const std::pair<QLineEdit*, const std::string&> edits[] = {{StartFuelEdit, fields.startFuel},
                                                             {EndFuelEdit, fields.endFuel},
                                                             {LandFuelEdit, fields.landFuel},
                                                             {HWTWEdit, fields.wind}};
  for (const auto& [edit, text] : edits) {
    // The first text ParseInt rejects gets the focus; for example, a bad starting fuel wins even
    // when later fields are also bad.
    if (!ParseInt(text)) return focus(edit);
  }
  // With all four numbers parsed, the fault is in a setting; FOB stays the key when speed and fuel
  // burn both look usable.
  const char* option = "FOB";
  // INT_MIN as the bound accepts any rounded value, so the speed needs only to be finite and
  // within 1e9.
  if (!UsableSetting(settings.cruiseSpeedKnots, std::numeric_limits<int>::min())) {
    option = "Speed";
  } else if (!UsableSetting(settings.fuelBurnGPH, 1) && !UsableSetting(-settings.fuelBurnGPH, 1)) {
    option = "GPH";
  }
  // Opens the options window on that key, if the editor gave the callback.
  if (editor_.showOption) editor_.showOption(option);
}

}  // namespace kestro
