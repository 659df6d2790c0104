#pragma once

#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>

#include "app/shared_state.h"
#include "common/user_messages.h"
#include "nav/nav_display.h"
#include "nav/sun_moon.h"
#include "nav/ui/nav_picture.h"

namespace kestro {

class TEZNightColor;

// What the navigation window may ask of the rest of the program. An empty hook answers false or
// does nothing.
struct NavFormLinks {
  std::function<bool()> portOpen;               // the GPS port is open
  std::function<bool()> simulatorRunning;       // the simulator gives fixes
  std::function<bool()> gpsStatusPanelVisible;  // the GPS window says it has no fix
  std::function<bool()> chartVisible;
  std::function<bool()> chartLoaded;  // the chart window holds its chart image
  std::function<void()> redrawChart;  // the chart window draws itself again (dashboard mode)
  std::function<void(const QString&)> showAirportInfo;
  // Centre-on-plane off, then the chart window shows the chart at the aircraft.
  std::function<void()> showChartAtAircraft;
  std::function<int()> nightColorItem;  // the "Night color" list's selected item, -1 for none
  std::function<QRect()> mainFrame;     // the main window's frame, for maximising below it
};

// Where the navigation window's picture comes from on a redraw.
enum class NavRedraw {
  Refresh,  // a zoom, resize, button or chart move: the window looks for airports itself
  NewFix,   // ProcessFix has just looked for the fix's nearest airports
};

// The navigation window: a track-up moving map of the airports near the aircraft with the five
// navigation slotViews, the sun and moon times, zoom, night colours and dashboard mode.
class TNavForm : public QWidget {
  Q_OBJECT

 public:
  TNavForm(SharedState& state, TEZNightColor& night, UserMessages& messages,
           QWidget* parent = nullptr);
  ~TNavForm() override;

  void setLinks(NavFormLinks links);
  // At the chart window's top, directly right of it, to the screen's edge and as high as it.
  void placeBeside(const QRect& chartFrame);

  // Redraws everything from the shared fix. Only the drawing is skipped while hidden.
  void UpdateNavWindow(NavRedraw source = NavRedraw::Refresh);

  void PlusBtnClick(QToolButton* sender);
  void DashBtnClick();
  void NightBtnClick();
  void MaxMinBtnClick();
  void ChartBtnClick();
  // A mouse-up at the position on the shown display.
  void MapImageMouseUp(QPoint position);

  [[nodiscard]] const QImage& display() const { return MapImage->image(); }
  [[nodiscard]] const QImage& slotColumn() const { return Image1->image(); }

  double NavRange = 40;
  TAirportArray NavAirports;
  long NavAirportCount = 0;

  NavPicture* MapImage = nullptr;
  QWidget* Panel2 = nullptr;
  QWidget* Panel3 = nullptr;
  QLabel* ScaleLabel = nullptr;
  QLabel* Label1 = nullptr;
  QToolButton* DashBtn = nullptr;
  QToolButton* PlusBtn = nullptr;
  QToolButton* MinusBtn = nullptr;
  QToolButton* NightBtn = nullptr;
  QToolButton* MaxMinBtn = nullptr;
  QToolButton* ChartBtn = nullptr;
  QWidget* NavPanel = nullptr;
  NavPicture* Image1 = nullptr;
  std::array<QLabel*, kNavSlotCount> NavIDLabel{};
  std::array<QLabel*, kNavSlotCount> NavNameLabel{};
  std::array<QLabel*, kNavSlotCount> NavInfLabel{};
  std::array<LegendDot*, kNavSlotCount> NavShape{};
  QLabel* SunTitleLabel = nullptr;
  QLabel* SunLabel = nullptr;
  QLabel* MoonTitleLabel = nullptr;
  QLabel* MoonLabel = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void buildNavPanel();
  void findAirports(NavRedraw source);
  void DrawNavDisplay(QImage& image);
  void showSlots(const NavSlotViews& slotViews);
  void UpdateSunMoon();
  [[nodiscard]] bool fixesRunning() const;
  [[nodiscard]] QColor backgroundColour() const;
  [[nodiscard]] QColor foregroundColour() const;

  SharedState& state_;
  TEZNightColor& night_;
  UserMessages& messages_;
  NavFormLinks links_;
  SkyEventsCache sky_;
  bool searchFailureSaid_ = false;
  bool maximised_ = false;
  bool offerWholeScreen_ = false;  // which maximised area MaxMinBtn gives next
  QRect normalGeometry_;
};

}  // namespace kestro
