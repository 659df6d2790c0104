/*
 * Builds the simulator window's row of spin edits and its Start/Stop button, and flies the shared
 * fix on each tick of the caller's simulator timer. The button starts or stops that timer and then
 * runs the started or stopped hook. Each timeout reads the four spin edits through controls(),
 * lets SimulatorStep move the shared fix, writes the returned altitude back into the altitude
 * edit, then runs the fix distribution. A tick that finds the GPS port open stops the timer
 * instead, without the stopped hook.
 */
#include "gps/ui/sim_nav_form.h"

#include <QHBoxLayout>
#include <utility>

namespace kestro {
namespace {

// The range is set before the value, so a start value such as 180 is not clamped to QSpinBox's
// default range of 0 to 99.
QSpinBox* Spin(QWidget* parent, const char* name, int lowest, int highest, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(lowest, highest);
  spin->setValue(value);
  return spin;
}

}  // namespace

TSimNavForm::TSimNavForm(SharedState& state, QTimer& simTimer, SimNavHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Tool), state_(state), timer_(simTimer), hooks_(std::move(hooks)) {
  // Closing the main window ends the program even while this window is on screen.
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(QStringLiteral("SimNavForm"));
  setWindowTitle(QStringLiteral("SimNavForm"));
  buildControls();
  // The timer is the caller's; this window only starts, stops and listens to it, and it is
  // connected once for the window's life.
  connect(&timer_, &QTimer::timeout, this, &TSimNavForm::GPSSimTimerTimer);
}

void TSimNavForm::buildControls() {
  Label1 = new QLabel(QStringLiteral("Speed"), this);
  SpeedSpin = Spin(this, "SpeedSpin", 0, 1000, 0);
  SpeedSpin->setSingleStep(5);
  Label2 = new QLabel(QStringLiteral("Heading"), this);
  // The range reaches past 359 so stepping up can cross north; HeadingSpinChange then maps the
  // value back with WrapSimulatorHeading.
  HeadingSpin = Spin(this, "HeadingSpin", 0, 362, 180);
  Label3 = new QLabel(QStringLiteral("Altitude"), this);
  AltSpin = Spin(this, "AltSpin", kSimulatorLowestAltitude, kSimulatorHighestAltitude, 40);
  Label4 = new QLabel(QStringLiteral("VSI"), this);
  VSISpin = Spin(this, "VSISpin", -20, 20, 0);
  StartSimButton = new QPushButton(QStringLiteral("Start"), this);
  StartSimButton->setObjectName(QStringLiteral("StartSimButton"));

  auto* row = new QHBoxLayout(this);
  for (QWidget* control :
       std::initializer_list<QWidget*>{Label1, SpeedSpin, Label2, HeadingSpin, Label3, AltSpin,
                                       Label4, VSISpin, StartSimButton}) {
    row->addWidget(control);
  }
  // Altitude and vertical-speed changes also run the heading handler; it only reads HeadingSpin,
  // so for them it changes nothing unless the heading is out of range.
  for (QSpinBox* spin : {HeadingSpin, AltSpin, VSISpin}) {
    connect(spin, &QSpinBox::valueChanged, this, &TSimNavForm::HeadingSpinChange);
  }
  connect(StartSimButton, &QPushButton::clicked, this, &TSimNavForm::StartSimButtonClick);
}

void TSimNavForm::PlaceBeside(const QWidget& mainWindow) {
  adjustSize();
  const QRect frame = mainWindow.frameGeometry();
  // adjustSize comes first so frameGeometry has this window's final height; the left edge then
  // sits one pixel right of the main frame and the bottoms line up: a main frame at top 100 and
  // 600 high with this window 150 high gives a top of 550.
  move(frame.right() + 1, frame.top() + frame.height() - frameGeometry().height());
}

SimulatorControls TSimNavForm::controls() const {
  return {SpeedSpin->value(), HeadingSpin->value(), AltSpin->value(), VSISpin->value()};
}

void TSimNavForm::HeadingSpinChange() {
  // Setting the wrapped value raises valueChanged again, but the second call finds the value
  // already wrapped, so it stops after one round.
  const int heading = WrapSimulatorHeading(HeadingSpin->value());
  if (heading != HeadingSpin->value()) HeadingSpin->setValue(heading);
}

void TSimNavForm::StartSimButtonClick() {
  // A running timer means the click stops the simulator; the button text follows the timer's
  // state.
  if (timer_.isActive()) {
    timer_.stop();
    StartSimButton->setText(QStringLiteral("Start"));
    if (hooks_.stopped) hooks_.stopped();
    return;
  }
  timer_.start();
  StartSimButton->setText(QStringLiteral("Stop"));
  // The first step climbs by one timer interval, whatever time passed since an earlier run.
  simulator_.previousStep = 0;
  // A latitude of exactly 0 counts as no position yet, so the flight starts at the simulator's
  // start point; any other position is kept and flown on from.
  if (state_.fix.GPSLat == 0) {
    state_.fix.GPSLat = kSimulatorStartLat;
    state_.fix.GPSLon = kSimulatorStartLon;
  }
  if (hooks_.started) hooks_.started();
}

void TSimNavForm::GPSSimTimerTimer() {
  // The simulator gives way to a receiver: opening the GPS switches it off.
  if (hooks_.portOpen && hooks_.portOpen()) {
    timer_.stop();
    StartSimButton->setText(QStringLiteral("Start"));
    return;
  }
  // With the hooks left empty the shift is 0 hours and the clock is NowUtc.
  const int shift = hooks_.shiftHours ? hooks_.shiftHours() : 0;
  const DateTime now = hooks_.utcClock ? hooks_.utcClock() : NowUtc();
  const int altitude =
      SimulatorStep(state_.fix, simulator_, controls(), now, shift, timer_.interval());
  // setValue clamps the altitude to the edit's range, and controls() reads it on the next tick, so
  // the climb or descent continues from what the edit shows.
  AltSpin->setValue(altitude);
  if (hooks_.processFix) hooks_.processFix();
}

}  // namespace kestro
