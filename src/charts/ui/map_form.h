#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "app/shared_state.h"
#include "charts/chart_view.h"
#include "charts/ui/chart_picture.h"
#include "common/user_messages.h"

namespace kestro {

class ChartCalibrationLink;

// What the chart window may ask of the rest of the program. A command whose hook is empty is
// not offered.
struct MapFormLinks {
  std::function<void(const QString&)> setFrom;
  std::function<void(const QString&)> setTo;
  std::function<void(const QString&)> showAirportInfo;
  std::function<void(const QString&)> airNavPage;
  std::function<void(const QString&)> airNavLocalFuel;
  std::function<void()> print;
  // The GPS port is open or the simulator runs: fixes come from them, not from the chart.
  std::function<bool()> fixesFromGPS;
  // The navigation window follows the shared fix.
  std::function<void()> fixChanged;
  // The main window's frame on the screen, for placing this window.
  std::function<QRect()> mainFrame;
};

// The chart window: the visible part of the chart on show at a chosen zoom, the position, the
// nearest airport and its fuel price under the mouse, clicks that move around and onto the
// bordering chart, airport commands on a pop-up menu, and the marks of the aircraft and of the
// calibration grid.
class TMapForm : public QWidget {
  Q_OBJECT

 public:
  TMapForm(SharedState& state, UserMessages& messages, QWidget* parent = nullptr);
  ~TMapForm() override;

  void setLinks(MapFormLinks links);
  void setCalibration(ChartCalibrationLink* calibration) noexcept { calibration_ = calibration; }
  // Placed under the main window, reaching 30 pixels above the screen's bottom.
  void placeUnder(const QRect& mainFrame);

  // Shows the chart for the position, centred on it; with force a chart is looked for even when
  // the one on show covers the position.
  void ShowChartAt(bool force, double lat, double lon);
  // Makes the named chart current and shows it around CentreX, CentreY.
  void OpenChart(const std::string& name);
  // Reloads the visible window of the chart and refreshes what depends on it.
  void RedrawChart();
  // A circle of radius 4 at the position, in the current mark colour; it stays until the next
  // redraw.
  void MarkPosition(double lat, double lon);
  void DrawCalibrationGrid();
  // The image file chosen in the open dialog: opened when it lies in the data folder.
  void OpenChosenFile(const QString& path);
  // The colour of the marks MarkPosition draws.
  void setMarkColour(const QColor& colour) { markColour_ = colour; }

  // The handlers of the mouse over the picture, in picture pixels.
  void MapImageMouseMove(QPoint position, QPoint globalPosition = {});
  void MapImageClick(QPoint position);
  // Opens the pop-up menu that suits the mouse position; returns it (tests read it).
  QMenu* preparePopup();
  void SettleTimerTimer();

  [[nodiscard]] bool busy() const noexcept { return busy_; }
  // While the trip report reads charts the window is busy: no redraw starts, none is pending.
  void holdForPrinting(bool hold) {
    busy_ = hold;
    if (hold) SettleTimer->stop();
  }
  [[nodiscard]] bool centreOnPlane() const;
  [[nodiscard]] bool airportDiagramMode() const;
  [[nodiscard]] bool remainOnChart() const;
  // Puts centre-on-plane mode off (with its glyph) and enables or disables its button.
  void setCentreOnPlaneButton(bool enabled);
  [[nodiscard]] ScreenGeometry screen() const;
  [[nodiscard]] const QImage& picture() const;

  double ZoomFactor = 1;
  std::int32_t CentreX = 0;
  std::int32_t CentreY = 0;
  std::int32_t CursorX = 0;
  std::int32_t CursorY = 0;
  double CursorLat = 0;
  double CursorLon = 0;
  double CentreLat = 0;
  double CentreLon = 0;
  std::string HoverId;
  std::string HoverName;

  QFrame* ToolPanel = nullptr;
  QLineEdit* FileNameEdit = nullptr;
  QToolButton* LoadBtn = nullptr;
  QToolButton* PrintBtn = nullptr;
  QToolButton* PlaneBtn = nullptr;
  QToolButton* ADBtn = nullptr;
  QToolButton* ClickMapBtn = nullptr;
  QToolButton* PlusBtn = nullptr;
  QScrollBar* ZoomTrack = nullptr;
  QToolButton* MinusBtn = nullptr;
  QToolButton* MaxMinBtn = nullptr;
  ChartPicture* MapImage = nullptr;
  QLabel* LatLonLabel = nullptr;
  QLabel* APLabel = nullptr;
  QLabel* RWLabel = nullptr;
  QLabel* NavDistLabel = nullptr;
  QFrame* StatusPanel = nullptr;
  QLabel* StatusLabel = nullptr;
  QTimer* SettleTimer = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* FromItem = nullptr;
  QAction* ToItem = nullptr;
  QAction* AirNavPageItem = nullptr;
  QAction* AirNavLocalFuelItem = nullptr;
  QAction* RemoveFBOItem = nullptr;
  QAction* NavPointItem = nullptr;
  QAction* AirportInfoItem = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QAction* NavPoint2Item = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void LoadBtnClick();
  void PrintBtnClick();
  void PlaneBtnClick();
  void ADBtnClick();
  void ClickMapBtnClick();
  void ZoomTrackChange();
  void MaxMinBtnClick();
  void showPopup(QPoint globalPosition);
  void clearHover();
  void showStatus(const QString& text);
  void loadChartAirports();
  void redrawOnce();
  void drawCentreDot();
  [[nodiscard]] std::int32_t pictureWidth() const;
  [[nodiscard]] std::int32_t pictureHeight() const;

  SharedState& state_;
  UserMessages& messages_;
  MapFormLinks links_;
  ChartCalibrationLink* calibration_ = nullptr;
  bool busy_ = false;
  // Counts the changes of chart or centre; a load that saw it change redraws once more.
  unsigned viewChanges_ = 0;
  bool offerWholeScreen_ = false;  // which maximised area MaxMinBtn offers next
  bool maximised_ = false;
  QRect normalGeometry_;
  QColor markColour_ = Qt::white;
};

}  // namespace kestro
