#pragma once

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/shared_state.h"
#include "app/widgets/airnav_commands.h"
#include "common/user_messages.h"
#include "data/airport_database.h"
#include "planning/enroute_report.h"
#include "planning/fuel_planner.h"
#include "planning/report_rows.h"

namespace kestro {

// What the report window may do to the main window's fields ("From" and "To" commands) and what
// it reads from them (the destination text of the planner's lines).
struct LegEditor {
  std::function<void(const QString&)> setFrom;
  std::function<void(const QString&)> setTo;
  std::function<QString()> destinationText;
  // The main window's FuelBtn and RouteBtn are disabled while a report is being built.
  std::function<void(bool running)> reportRunning;
  // The main window's frame on the screen, for placing this window.
  std::function<QRect()> mainFrame;
  // Opens the options window with the focus in the field of this settings key.
  std::function<void(const char* key)> showOption;
};

// The report window: the airports along the leg (the route or the fuel report, with the mode's
// caption), the fuel-stop planner's panel, and the commands on a listed airport. The window keeps
// its mode and the report's rows; the list only shows the rows' lines.
class TFuelForm : public QWidget {
  Q_OBJECT

 public:
  TFuelForm(SharedState& state, LegEditor editor, UserMessages& messages,
            const QString& landingFuelText, QWidget* parent = nullptr);
  ~TFuelForm() override;

  // Fills the list for the current leg in the given mode and shows the mode's caption.
  void BuildEnrouteReport(EnrouteReportMode mode);

  [[nodiscard]] EnrouteReportMode mode() const noexcept { return mode_; }
  [[nodiscard]] const ReportRows& rows() const noexcept { return rows_; }

  // The planner runs exactly while its Stop button is shown.
  [[nodiscard]] bool plannerRunning() const { return !StopBtn->isHidden(); }
  void requestStop() noexcept { planner_.RequestStop(); }

  // The web window's commands behind "AirNav Page" and "AirNav Local Fuel"; they stay disabled
  // until the main window hands them over.
  void setAirNavCommands(AirNavCommands commands);

  // The identifier of the selected line; empty with no selection.
  [[nodiscard]] QString selectedIdentifier() const;
  // The placement the window offers for maximising; alternates with every call.
  [[nodiscard]] QRect nextMaximisedPlacement(const QRect& screen, const QRect& mainFrame);

  QFrame* ProgressPanel = nullptr;
  QProgressBar* ReportBar = nullptr;
  QListWidget* FuelList = nullptr;
  QFrame* FuelPanel = nullptr;
  QLineEdit* StartFuelEdit = nullptr;
  QLineEdit* EndFuelEdit = nullptr;
  QLineEdit* LandFuelEdit = nullptr;
  QLineEdit* HWTWEdit = nullptr;
  QPushButton* StartBtn = nullptr;
  QPushButton* StopBtn = nullptr;
  QListWidget* BestFuelList = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* FromItem = nullptr;
  QAction* ToItem = nullptr;
  QAction* AirNavPageItem = nullptr;
  QAction* AirNavLocalFuelItem = nullptr;
  QAction* RemoveFBOItem = nullptr;
  QAction* NavPointItem = nullptr;
  QAction* AirportInfoItem = nullptr;

 signals:
  // The planner's search has ended (normally or on a stop request).
  void searchFinished();
  // A report or planner command asked to show the chart at a position.
  void showChartRequested(double latitude, double longitude);
  // "Airport Info" on a listed airport.
  void airportInfoRequested(const QString& identifier);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildMenu();
  void placeBesideMainWindow();
  void StartBtnClick();
  void StopBtnClick() noexcept { planner_.RequestStop(); }
  void FuelListDblClick();
  std::optional<AirportPosition> lookupSelected();
  void NavPointClick();
  void RemoveFBOClick();
  // After the planner refused to start: the keyboard focus goes to the input at fault.
  void focusRefusedInput(const FuelPlanFields& fields, const FuelPlanSettings& settings,
                         const std::string& destination);

  SharedState& state_;
  LegEditor editor_;
  UserMessages& messages_;
  AirNavCommands airNav_;
  FuelPlanner planner_;
  EnrouteReportMode mode_ = EnrouteReportMode::Fuel;
  ReportRows rows_;
  bool bandPlacement_ = true;
  bool reportRunning_ = false;
};

}  // namespace kestro
