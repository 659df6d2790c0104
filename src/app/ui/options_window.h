#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings_apply.h"
#include "app/widgets/upper_case_edit.h"
#include "gps/ui/gps_auto_detect.h"

namespace kestro {

class TMain;

// The options window. Its controls are the settings: they are loaded from Kestro.ini when the
// window is created and written back when it is destroyed; ApplySettings copies them into the
// shared state and loads the data folder.
class TOptions : public QDialog {
  Q_OBJECT

 public:
  // dataOverride names the data folder of this run in place of the DataPath setting; it is
  // never written to the settings file.
  TOptions(TMain& main, std::filesystem::path settingsFile,
           std::optional<std::string> dataOverride = std::nullopt, QWidget* parent = nullptr);
  ~TOptions() override;

  // Copies the controls into the shared state, loads the data files and lets the main window
  // recompute what it shows.
  void ApplySettings();
  // Writes every control to the settings file.
  void SaveSettings();
  // The first run's window, shown modally before the main window. However it is closed, the
  // settings it holds are saved and applied, so the program starts with its data loaded.
  void RunFirstRun();
  // Opens the window (without waiting for it) with the keyboard focus in the field of the given
  // settings key, for a message that names no field.
  void ShowField(const char* key);

  // The first numeric field whose text is no number of its range, with the message that says
  // so; nothing when every numeric field is fine.
  struct FieldProblem {
    QLineEdit* field;
    std::string message;
  };
  [[nodiscard]] std::optional<FieldProblem> CheckNumbers() const;

  // OK: refused with a message and the focus on the field while a number is out of range;
  // otherwise the window closes, the settings are saved and applied.
  void accept() override;

  [[nodiscard]] bool SettingsExisted() const noexcept { return settingsExisted_; }
  [[nodiscard]] const std::filesystem::path& settingsFile() const noexcept { return settingsFile_; }
  [[nodiscard]] OptionsTexts texts() const;

  QLineEdit* DataPath = nullptr;
  QPushButton* BrowseBtn = nullptr;
  QLineEdit* ACTail = nullptr;
  QLineEdit* PilotInitials = nullptr;
  UpperCaseEdit* HomeAirport = nullptr;
  QLineEdit* ACType = nullptr;
  QLineEdit* Speed = nullptr;
  QLineEdit* GPH = nullptr;
  QLineEdit* FOB = nullptr;
  QLineEdit* StopCost = nullptr;
  QLineEdit* RouteRange = nullptr;
  QLineEdit* GPSComPort = nullptr;
  QPushButton* AutoGPSBtn = nullptr;
  QLineEdit* GPSBaudRate = nullptr;
  QCheckBox* LogGPS = nullptr;
  QCheckBox* ShowLatLon = nullptr;
  QSpinBox* ShiftTime = nullptr;
  QComboBox* NightColor = nullptr;
  QLineEdit* AirNavAddress = nullptr;
  QPushButton* OKBtn = nullptr;
  QFrame* AutoGPSPanel = nullptr;  // GPSPanel: the auto-detection's progress
  QLabel* AutoGPSLabel = nullptr;
  QPushButton* AutoGPSStopBtn = nullptr;

  // The "..." button beside GPSComPort: looks for the receiver and writes where it answered
  // into GPSComPort (it takes effect with OK). The cancel button only disables itself; the search
  // notices before the next port.
  void AutoGPSBtnClick();
  void AutoGPSStopBtnClick();
  // The search itself, which the main window's GPS gives: the port text found, nothing when no
  // port answered, or an empty text when no search could run (and the user has been told why).
  std::function<std::optional<std::string>(const GpsAutoDetect::Progress&)> detectGps;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void BrowseBtnClick();
  [[nodiscard]] QLineEdit* numberEdit(const OptionRange& range, const std::string& text);

  TMain& main_;
  std::filesystem::path settingsFile_;
  std::optional<std::string> dataOverride_;
  bool settingsExisted_ = false;
  // The load at start stopped at a value that does not convert: nothing is saved unconfirmed.
  bool loadStopped_ = false;
  // The numeric fields and their ranges, in the window's order.
  std::vector<std::pair<QLineEdit*, OptionRange>> numbers_;
};

}  // namespace kestro
