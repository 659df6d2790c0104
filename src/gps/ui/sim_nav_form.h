#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/shared_state.h"
#include "common/date_time.h"
#include "gps/simulator.h"

namespace kestro {

// What the simulator window asks of the rest of the program. Every hook may be left empty.
struct SimNavHooks {
  std::function<bool()> portOpen;    // the GPS port is open: the simulator then switches off
  std::function<void()> processFix;  // the fix distribution, after every simulated fix
  std::function<int()> shiftHours;   // the ShiftTime option: local time minus UTC, in hours
  // After a start: the chart window's centre-on-plane mode off and its button enabled, the main
  // window's two Map buttons disabled.
  std::function<void()> started;
  // After a stop: the chart window's centre-on-plane mode off and its button disabled, the leg
  // from FROM to TO recomputed and both fields handled again (TO, then FROM), the navigation
  // window redrawn.
  std::function<void()> stopped;
  std::function<DateTime()> utcClock = NowUtc;
};

// The simulator window: a developer's tool that flies a virtual aircraft with the speed, heading,
// altitude and vertical speed of its spin edits, one step per tick of the main window's
// simulator timer, through the same fix distribution as the receiver's fixes.
class TSimNavForm : public QWidget {
  Q_OBJECT

 public:
  TSimNavForm(SharedState& state, QTimer& simTimer, SimNavHooks hooks, QWidget* parent = nullptr);

  // Bottom-aligned against the main window's right side, where the GPS window also sits.
  void PlaceBeside(const QWidget& mainWindow);

  void StartSimButtonClick();
  // Shared by the heading, altitude and vertical-speed spin edits: the heading steps across
  // north.
  void HeadingSpinChange();
  // One tick of the simulator timer.
  void GPSSimTimerTimer();

  [[nodiscard]] SimulatorControls controls() const;

  QLabel* Label1 = nullptr;
  QSpinBox* SpeedSpin = nullptr;
  QLabel* Label2 = nullptr;
  QSpinBox* HeadingSpin = nullptr;
  QLabel* Label3 = nullptr;
  QSpinBox* AltSpin = nullptr;
  QLabel* Label4 = nullptr;
  QSpinBox* VSISpin = nullptr;
  QPushButton* StartSimButton = nullptr;

 private:
  void buildControls();

  SharedState& state_;
  QTimer& timer_;
  SimNavHooks hooks_;
  SimulatorState simulator_;
};

}  // namespace kestro
