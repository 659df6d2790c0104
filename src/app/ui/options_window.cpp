/*
 * The options dialog: it builds the settings fields, loads them from the settings file while it is
 * constructed, applies them to the main window's shared state and writes them back. The
 * constructor's order matters: the controls are built, the dialog attaches itself to the main
 * window, the data path gets its fallback, and then the saved form state is loaded and applied, or
 * on a first run a welcome is shown and the defaults are saved. Each field made by numberEdit is
 * registered in numbers_ with its range, so that accept refuses OK until every one is in range.
 * done saves and applies on OK, and the destructor saves again unless a load stopped at a bad
 * value.
 */
#include "app/ui/options_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>
#include <system_error>

#include "app/ui/main_window.h"
#include "app/widgets/form_state.h"
#include "app/widgets/qt_messages.h"
#include "common/data_error.h"
#include "common/profile_file.h"

namespace kestro {
namespace {

constexpr const char* kWelcome =
    "Welcome to Kestro!\n\nPlease use this opportunity to enter the initial configuration data.\n"
    "All of these fields can be changed at a later time.";

// The folder of the executable with a trailing slash, the data path used when the field is empty.
QString ProgramFolder() {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// Numbers in settings use "." whatever the desktop's locale, and no group separators.
QLocale NumberLocale() {
  // The C locale makes "." the decimal mark; RejectGroupSeparator makes the validators refuse text
  // such as "1,000".
  QLocale locale = QLocale::c();
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  return locale;
}

}  // namespace

// Without a parent of its own the dialog is parented to the main window, which then owns it.
TOptions::TOptions(TMain& main, std::filesystem::path settingsFile,
                   std::optional<std::string> dataOverride, QWidget* parent)
    : QDialog(parent != nullptr ? parent : &main),
      main_(main),
      settingsFile_(std::move(settingsFile)),
      dataOverride_(std::move(dataOverride)) {
  setObjectName(QStringLiteral("Options"));
  setWindowTitle(QStringLiteral("Options"));
  setModal(true);
  buildControls();
  main_.attachOptions(this);

  // DataPath is created empty, so it falls back to the program folder; that text is also the
  // default for the read just below.
  if (DataPath->text().isEmpty()) DataPath->setText(ProgramFolder());
  // Set before loading, so a file without a night colour keeps Blue.
  NightColor->setCurrentText(QStringLiteral("Blue"));

  std::error_code error;
  // The error_code overload reports a failing file system check as "does not exist" instead of
  // throwing, so start-up carries on without the file.
  if (std::filesystem::exists(settingsFile_, error)) {
    const ProfileFile profile(settingsFile_);
    // A file that exists but holds no saved options is treated like a first run.
    settingsExisted_ = HoldsSavedOptions(profile);
    // The data path is read on its own, ahead of the form state, with the current text as the
    // default when the key is missing.
    DataPath->setText(
        FromPathBytes(profile.ReadString("Options", "DataPath", ToPathBytes(DataPath->text()))));
  }

  if (settingsExisted_) {
    try {
      LoadFormState(*this, settingsFile_, FormStateRules::Options);
    } catch (const DataError& failure) {
      // The settings stay unapplied and FROM empty until the user confirms this window; the
      // message says so, as the main window alone shows nothing of it.
      main_.messages().Error(std::string(failure.what()) + "\n\nThe settings file " +
                             ToLatin(FromPathBytes(settingsFile_.string())) +
                             " holds it. The settings are not applied, and the file is not "
                             "changed, until you correct the value in Preferences / Options and "
                             "press OK.");
      // Returning here skips ApplySettings and setFromText; done completes both once the user
      // confirms with OK.
      loadStopped_ = true;
      return;
    }
    ApplySettings();
  } else {
    main_.messages().Information(kWelcome);
    // On a first run the defaults are written at once, so the file exists for the next start.
    SaveSettings();
  }
  // Resolves FROM with the home airport only after the settings, and so the data folder, have been
  // applied.
  main_.setFromText(HomeAirport->text());
}

TOptions::~TOptions() {
  // After a load that stopped at a value that does not convert, the window holds its defaults for
  // every key after it; saving them unconfirmed would replace the user's values in the file.
  if (!loadStopped_) SaveSettings();
}

void TOptions::buildControls() {
  auto* grid = new QGridLayout;
  int row = 0;
  // The label goes in column 0; the field spans columns 1 and 2 unless an extra widget takes
  // column 2.
  auto addRow = [&](const char* label, QWidget* field, QWidget* extra = nullptr) {
    grid->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
    grid->addWidget(field, row, 1, 1, extra != nullptr ? 1 : 2);
    if (extra != nullptr) grid->addWidget(extra, row, 2);
    ++row;
  };
  // Default texts for the number fields, the COM port and the AirNav address; the remaining line
  // edits start empty.
  const OptionsTexts defaults = DefaultOptionsTexts();
  auto edit = [this](const char* name, const std::string& text = {}) {
    auto* field = new QLineEdit(FromLatin(text), this);
    field->setObjectName(QString::fromLatin1(name));
    return field;
  };

  DataPath = edit("DataPath");
  MarkAsPathBox(*DataPath);
  DataPath->setToolTip(QStringLiteral("Must have a trailing backslash"));
  DataPath->setMinimumWidth(260);
  BrowseBtn = new QPushButton(QStringLiteral("..."), this);
  BrowseBtn->setFixedWidth(28);
  addRow("Path to data", DataPath, BrowseBtn);
  ACTail = edit("ACTail");
  addRow("Aircraft Tail", ACTail);
  PilotInitials = edit("PilotInitials");
  addRow("Pilot Initials", PilotInitials);
  HomeAirport = new UpperCaseEdit(this);
  HomeAirport->setObjectName(QStringLiteral("HomeAirport"));
  addRow("Home Airport", HomeAirport);
  ACType = edit("ACType");
  addRow("Aircraft Type", ACType);
  // numberEdit both builds the field and registers it for CheckNumbers.
  Speed = numberEdit(kSpeedRange, defaults.Speed);
  addRow("Cruise Speed", Speed);
  GPH = numberEdit(kFuelBurnRange, defaults.GPH);
  addRow("GHP", GPH);
  FOB = numberEdit(kCapacityRange, defaults.FOB);
  addRow("Total Fuel Cap", FOB);
  StopCost = numberEdit(kStopCostRange, defaults.StopCost);
  // Cost to Stop is a small row widget that puts a "$" label in front of the field.
  auto* costRow = new QWidget(this);
  auto* costLayout = new QHBoxLayout(costRow);
  costLayout->setContentsMargins(0, 0, 0, 0);
  costLayout->addWidget(new QLabel(QStringLiteral("$"), costRow));
  costLayout->addWidget(StopCost);
  StopCost->setParent(costRow);
  addRow("Cost to Stop", costRow);
  RouteRange = numberEdit(kRouteRangeRange, defaults.RouteRange);
  addRow("Route Search Range", RouteRange);
  GPSComPort = edit("GPSComPort", defaults.GPSComPort);
  AutoGPSBtn = new QPushButton(QStringLiteral("..."), this);
  AutoGPSBtn->setObjectName(QStringLiteral("AutoGPSBtn"));
  AutoGPSBtn->setFixedWidth(28);
  AutoGPSBtn->setToolTip(QStringLiteral("Auto Detect GPS"));
  addRow("GPS Com Port", GPSComPort, AutoGPSBtn);
  GPSBaudRate = numberEdit(kBaudRange, defaults.GPSBaudRate);
  addRow("GPS Baud", GPSBaudRate);
  LogGPS = new QCheckBox(QStringLiteral("Log GPS"), this);
  LogGPS->setObjectName(QStringLiteral("LogGPS"));
  // The check boxes have no label of their own and span both field columns.
  grid->addWidget(LogGPS, row++, 1, 1, 2);
  ShowLatLon = new QCheckBox(QStringLiteral("Show Latitude / Longitude"), this);
  ShowLatLon->setObjectName(QStringLiteral("ShowLatLon"));
  grid->addWidget(ShowLatLon, row++, 1, 1, 2);
  ShiftTime = new QSpinBox(this);
  ShiftTime->setObjectName(QStringLiteral("ShiftTime"));
  ShiftTime->setRange(-24, 24);
  addRow("Shift Time", ShiftTime);
  NightColor = new QComboBox(this);
  NightColor->setObjectName(QStringLiteral("NightColor"));
  NightColor->addItems({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue"),
                        QStringLiteral("Gray"), QStringLiteral("Black"), QStringLiteral("DarkRed"),
                        QStringLiteral("DarkGreen"), QStringLiteral("DarkBlue"),
                        QStringLiteral("DarkBlack")});
  addRow("Night color", NightColor);
  // Added after the window's first settings files were written: such a file lacks the key, and
  // the field then keeps this default.
  AirNavAddress = edit("AirNavAddress", defaults.AirNavAddress);
  AirNavAddress->setToolTip(
      QStringLiteral("Address of the AirNav web service; the web window opens its airport and "
                     "fuel pages there. Leave it empty for the default, %1")
          .arg(FromLatin(std::string(kDefaultServiceAddress))));
  // The placeholder shows the default service address while the field is empty.
  AirNavAddress->setPlaceholderText(FromLatin(std::string(kDefaultServiceAddress)));
  addRow("AirNav address", AirNavAddress);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  grid->addWidget(OKBtn, row++, 1, 1, 2, Qt::AlignRight);

  // The auto-detection panel lies below the OK button, out of sight until a search runs.
  AutoGPSPanel = new QFrame(this);
  AutoGPSPanel->setObjectName(QStringLiteral("GPSPanel"));
  AutoGPSPanel->setFrameShape(QFrame::StyledPanel);
  auto* panelLayout = new QVBoxLayout(AutoGPSPanel);
  auto* title = new QLabel(QStringLiteral("Looking for GPS..."), AutoGPSPanel);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  title->setFont(titleFont);
  panelLayout->addWidget(title);
  auto* advice = new QLabel(QStringLiteral("Please ensure GPS is ON, working and not being used "
                                           "by another application."),
                            AutoGPSPanel);
  advice->setWordWrap(true);
  panelLayout->addWidget(advice);
  AutoGPSLabel = new QLabel(AutoGPSPanel);
  AutoGPSLabel->setObjectName(QStringLiteral("AutoGPSLabel"));
  panelLayout->addWidget(AutoGPSLabel);
  AutoGPSStopBtn = new QPushButton(QStringLiteral("Cancel"), AutoGPSPanel);
  AutoGPSStopBtn->setObjectName(QStringLiteral("AutoGPSStopBtn"));
  panelLayout->addWidget(AutoGPSStopBtn, 0, Qt::AlignRight);
  // Together with SetFixedSize below, showing or hiding the panel makes the dialog grow or shrink
  // to fit.
  AutoGPSPanel->setVisible(false);

  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addWidget(AutoGPSPanel);
  column->setSizeConstraint(QLayout::SetFixedSize);

  // This goes to the overridden accept, which checks the number fields before the dialog may
  // close.
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(BrowseBtn, &QPushButton::clicked, this, &TOptions::BrowseBtnClick);
  connect(AutoGPSBtn, &QPushButton::clicked, this, &TOptions::AutoGPSBtnClick);
  connect(AutoGPSStopBtn, &QPushButton::clicked, this, &TOptions::AutoGPSStopBtnClick);
}

// Does nothing unless a detectGps callback has been set. The search runs inside this call: OK
// stays disabled, the label shows each port tried, and cancellation is read from the Cancel
// button, which AutoGPSStopBtnClick disables. No result gives a "not found" message, an empty
// string leaves the port as it was, and any other text becomes the port.
void TOptions::AutoGPSBtnClick() {
  if (!detectGps) return;
  AutoGPSStopBtn->setEnabled(true);
  AutoGPSLabel->clear();
  AutoGPSPanel->show();
  OKBtn->setEnabled(false);
  GpsAutoDetect::Progress progress;
  progress.trying = [this](const std::string& text) { AutoGPSLabel->setText(FromLatin(text)); };
  progress.cancelled = [this] { return !AutoGPSStopBtn->isEnabled(); };
  const std::optional<std::string> found = detectGps(progress);
  if (!found) {
    main_.messages().Information("GPS not found on this system");
  } else if (!found->empty()) {
    GPSComPort->setText(FromLatin(*found));
  }
  OKBtn->setEnabled(true);
  AutoGPSPanel->hide();
}

void TOptions::AutoGPSStopBtnClick() {
  // The disabled button is the cancel flag that progress.cancelled reads.
  AutoGPSStopBtn->setEnabled(false);
}

// The object name comes from range.key, which lets ShowField find the field. Ranges with zero
// decimals get an integer validator with the bounds cast to int; the rest get a double validator
// in standard notation, so exponents are refused. The tooltip is the range description with its
// first letter upper-cased.
QLineEdit* TOptions::numberEdit(const OptionRange& range, const std::string& text) {
  auto* field = new QLineEdit(FromLatin(text), this);
  field->setObjectName(QString::fromLatin1(range.key));
  if (range.decimals == 0) {
    auto* validator =
        new QIntValidator(static_cast<int>(range.lowest), static_cast<int>(range.highest), field);
    validator->setLocale(NumberLocale());
    field->setValidator(validator);
  } else {
    auto* validator = new QDoubleValidator(range.lowest, range.highest, range.decimals, field);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(NumberLocale());
    field->setValidator(validator);
  }
  QString hint = FromLatin(DescribeRange(range));
  hint[0] = hint[0].toUpper();
  field->setToolTip(hint);
  numbers_.emplace_back(field, range);
  return field;
}

// Fields are checked in the order they were built, and only the first failing one is reported,
// with a message of the form label + " must be " + range description + ".".
std::optional<TOptions::FieldProblem> TOptions::CheckNumbers() const {
  for (const auto& [field, range] : numbers_) {
    // A value loaded from a hand-edited file never passed the validator, so the text is checked
    // itself rather than the validator's verdict alone.
    if (field->hasAcceptableInput() && ParseInRange(ToLatin(field->text()), range)) continue;
    return FieldProblem{field, std::string(range.label) + " must be " + DescribeRange(range) + "."};
  }
  return std::nullopt;
}

// Only these text fields go through kestro::ApplySettings; ShiftTime and ShowLatLon are copied
// into the state directly afterwards.
OptionsTexts TOptions::texts() const {
  OptionsTexts t;
  t.DataPath = ToPathBytes(DataPath->text());
  t.Speed = ToLatin(Speed->text());
  t.GPH = ToLatin(GPH->text());
  t.FOB = ToLatin(FOB->text());
  t.StopCost = ToLatin(StopCost->text());
  t.RouteRange = ToLatin(RouteRange->text());
  t.GPSComPort = ToLatin(GPSComPort->text());
  t.GPSBaudRate = ToLatin(GPSBaudRate->text());
  t.AirNavAddress = ToLatin(AirNavAddress->text());
  return t;
}

// The shared ApplySettings returns the data path to show, which is written back to the field. If
// it throws, the error is shown and ShiftTime and ShowLatLon stay as they were, but
// SettingsApplied still runs so the main window refreshes either way.
void TOptions::ApplySettings() {
  try {
    const std::string shown =
        kestro::ApplySettings(main_.state(), texts(), &main_.messages(), dataOverride_);
    DataPath->setText(FromPathBytes(shown));
    AppliedSettings& applied = main_.state().settings;
    applied.ShiftTime = ShiftTime->value();
    applied.ShowLatLon = ShowLatLon->isChecked();
  } catch (const std::exception& failure) {
    main_.messages().Error(failure.what());
  }
  main_.SettingsApplied();
}

// Only for a first run: the dialog is shown modally and returns when it closes.
void TOptions::RunFirstRun() {
  if (settingsExisted_) return;
  // OK saves and applies in done(); Esc or the close button must not leave the program without
  // a data folder, so they keep what the window holds in the same way.
  if (exec() != QDialog::Accepted) {
    SaveSettings();
    ApplySettings();
  }
  // The constructor may already have resolved FROM with an empty home airport; once the user has
  // entered one, FROM is filled if it is still empty.
  if (main_.FromEdit->text().isEmpty()) main_.setFromText(HomeAirport->text());
}

void TOptions::ShowField(const char* key) {
  // open shows the dialog without blocking, unlike exec in RunFirstRun.
  open();
  if (auto* field = findChild<QLineEdit*>(QString::fromLatin1(key))) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
  }
}

void TOptions::accept() {
  // A bad number keeps the dialog open and puts the cursor on the offending field with its text
  // selected, ready to be retyped.
  if (const std::optional<FieldProblem> problem = CheckNumbers()) {
    main_.messages().Warning(problem->message);
    problem->field->setFocus(Qt::OtherFocusReason);
    problem->field->selectAll();
    return;
  }
  QDialog::accept();
}

void TOptions::SaveSettings() {
  // A settings file that cannot be written is reported rather than lost without a word.
  const std::string failure = SaveFormState(*this, settingsFile_, FormStateRules::Options);
  if (!failure.empty()) main_.messages().Error(failure);
}

void TOptions::done(int result) {
  // The base class closes the dialog first; saving and applying follow only for OK.
  QDialog::done(result);
  if (result != QDialog::Accepted) return;
  // Saved at once, so that a crash later in the run cannot lose what was confirmed.
  SaveSettings();
  ApplySettings();
  if (loadStopped_) {
    // The confirmation the start waited for: FROM gets the home airport now.
    loadStopped_ = false;
    if (main_.FromEdit->text().isEmpty()) main_.setFromText(HomeAirport->text());
  }
}

void TOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window opens in the middle of the screen, not over the small main window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centred after the base show event, when the frame geometry is known.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

void TOptions::BrowseBtnClick() {
  // The browser starts at the data folder now applied, not at the text in the field.
  const QString start = FromPathBytes(main_.state().airports.DataFolder);
  const QString folder =
      QFileDialog::getExistingDirectory(this, QStringLiteral("Select Data Folder"), start);
  // An empty result means the user cancelled, and the field is left as it was.
  if (folder.isEmpty()) return;
  // A trailing "/" is added, as the data path is expected to end with a separator.
  DataPath->setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

}  // namespace kestro
