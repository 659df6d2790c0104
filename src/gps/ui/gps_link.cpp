/*
 * Ties the GPS component to the form and the shared fix state. The button's tag picks Start or
 * Stop: Start wires the fix signals and opens the port, and Stop closes it, zeroes the fix and
 * resets the form and hooks. Each valid fix updates the shared state and calls processFix. Fix
 * progress sets the button picture and enables the watchdog only with a 2D or 3D fix. When the
 * watchdog finds the receiver silent, it clicks the button to stop.
 */
#include "gps/ui/gps_link.h"

#include "common/format.h"
#include "common/rounding.h"
#include "gps/gps_fix_update.h"

namespace kestro {

GpsLink::GpsLink(SharedState& state, TGPS& gps, TGPSForm& form, ProgramClock& clock,
                 UserMessages& messages, GpsLinkHooks hooks, QObject* parent)
    : QObject(parent),
      state_(state),
      gps_(gps),
      form_(form),
      clock_(clock),
      messages_(messages),
      hooks_(std::move(hooks)),
      watchdog_(clock.NewTimer()) {
  watchdog_->setInterval(kWatchdogMs);
  watchdog_->onTimeout = [this] { GPSWatchdogTimerTimer(); };
  connect(&form_, &TGPSForm::gpsButtonClicked, this, &GpsLink::GPSBtnClick);
}

void GpsLink::GPSBtnClick() {
  // Tag 0 means the GPS is off, so a click on an idle form starts it.
  if (form_.tag() == 0) {
    Start();
  } else {
    Stop();
  }
}

void GpsLink::removeHandlers() {
  disconnect(validFix_);
  disconnect(fixQuality_);
  disconnect(fixProgress_);
}

void GpsLink::Start() {
  // Dropping the old connections first keeps repeated starts from connecting a handler twice.
  removeHandlers();
  validFix_ = connect(&gps_, &TGPS::OnValidFix, this, &GpsLink::OnValidFix);
  fixQuality_ = connect(&gps_, &TGPS::OnFixQuality, this, &GpsLink::OnFixQuality);
  fixProgress_ = connect(&gps_, &TGPS::OnFixProgress, this, &GpsLink::OnFixProgress);
  gps_.setPosUnits(TFloatUnits::Deg);

  gps_.setComPort(state_.settings.GPSComPort);
  gps_.setComBaud(state_.settings.GPSBaud);
  // On a failed open the form keeps its off picture and tag 0, and only the error message shows.
  if (!gps_.setComOpen(true)) {
    messages_.Error(gps_.ComError());
    return;
  }
  if (ChartFollowTarget* chart = hooks_.chart ? hooks_.chart() : nullptr) {
    chart->setCentreOnPlaneButton(true, false);
  }
  form_.setButtonPicture(GpsPicture::NoFix);
  form_.setTag(1);
  if (hooks_.enableMapButtons) hooks_.enableMapButtons(false);
  form_.setStatus(QStringLiteral("Starting GPS"), true);
}

void GpsLink::Close() {
  watchdog_->stop();
  gps_.setComOpen(false);
}

void GpsLink::Stop() {
  watchdog_->stop();
  gps_.setComOpen(false);
  clock_.ProcessMessagesFor(0, [this] { return !gps_.ComOpen(); });

  FixState& fix = state_.fix;
  // All six values are zeroed before processFix, so the hooks see a cleared fix.
  fix.GPSLat = fix.GPSLon = fix.GPSCOG = fix.GPSSOG = fix.GPSAlt = fix.GPSVSI = 0;
  if (hooks_.processFix) hooks_.processFix();

  if (hooks_.reapplyOptions) hooks_.reapplyOptions();
  if (hooks_.recomputeLeg) hooks_.recomputeLeg();
  if (ChartFollowTarget* chart = hooks_.chart ? hooks_.chart() : nullptr) {
    chart->setCentreOnPlaneButton(false, false);
  }
  form_.setButtonPicture(GpsPicture::Off);
  form_.setTag(0);
  form_.GPSBtn->setText(QStringLiteral("-"));
  if (hooks_.rerunFromTo) hooks_.rerunFromTo();
  form_.setStatus(QStringLiteral("No GPS"), true);
}

void GpsLink::OnValidFix(double Lat, double Lon, double SOG, double COG) {
  const DateTime now = clock_.Now();
  FixState& fix = state_.fix;
  // Uses the previous fix's GPSAlt and LastFixTime, so those must not be overwritten before this
  // call.
  const FixTimeAndClimb climb =
      ComputeFixTimeAndClimb(gps_.UTCTime(), state_.settings.ShiftTime, gps_.Altitude(),
                             static_cast<int>(fix.GPSAlt), now, fix.LastFixTime);
  fix.GPSTime = climb.GPSTime;
  fix.GPSLat = Lat;
  fix.GPSLon = Lon;
  fix.GPSCOG = COG;
  fix.GPSSOG = SOG;
  fix.GPSAlt = climb.GPSAlt;
  fix.GPSVSI = climb.GPSVSI;
  if (hooks_.processFix) hooks_.processFix();
  // Updated only after processFix, so the hooks still see the previous fix's time.
  fix.LastFixTime = now;
}

void GpsLink::OnFixQuality(const QString& Quality, int FixQ) {
  if (!gps_.ComOpen()) return;
  form_.GPSBtn->setText(QString::number(gps_.FixSatCount()));
  // The panel shows the quality text only when the quality is 0.
  form_.setStatus(Quality, FixQ == 0);
}

void GpsLink::OnFixProgress(const QString& /*Progress*/, int FixD) {
  if (!gps_.ComOpen()) return;
  form_.GPSBtn->setText(QString::number(gps_.FixSatCount()));
  // 2 and 3 pick the fix pictures; any other value shows No Fix.
  if (FixD == 2) {
    form_.setButtonPicture(GpsPicture::Fix2D);
  } else if (FixD == 3) {
    form_.setButtonPicture(GpsPicture::Fix3D);
  } else {
    form_.setButtonPicture(GpsPicture::NoFix);
    form_.GPSStatusPanel->setText(QStringLiteral("No Fix"));
  }
  form_.GPSStatusPanel->setVisible(FixD < 2);
  // The watchdog runs only with a 2D or 3D fix, so a receiver still without a fix is never stopped
  // by it.
  watchdog_->setEnabled(FixD >= 2);
}

void GpsLink::ShowFixValues() {
  const FixState& fix = state_.fix;
  form_.COGLabel->setText(QString::number(RoundHalfEven(fix.GPSCOG)));
  form_.SOGLabel->setText(QString::number(RoundHalfEven(fix.GPSSOG)));
  form_.ALTLabel->setText(QString::number(RoundHalfEven(fix.GPSAlt)));
  form_.VSILabel->setText(QString::number(RoundHalfEven(fix.GPSVSI)));
  form_.LatLabel->setText(QString::fromStdString(Format("%.3f", fix.GPSLat)));
  form_.LonLabel->setText(QString::fromStdString(Format("%.3f", fix.GPSLon)));
  // Shows "-" when the port is closed, matching what Stop sets.
  form_.GPSBtn->setText(gps_.ComOpen() ? QString::number(gps_.FixSatCount()) : QStringLiteral("-"));
}

void GpsLink::GPSWatchdogTimerTimer() {
  if (!WatchdogFindsReceiverSilent(clock_.Now(), state_.fix.LastFixTime, watchdog_->interval())) {
    return;
  }
  // Forcing tag 1 makes the click take the Stop branch, whatever the tag was before.
  form_.setTag(1);
  form_.GPSBtn->click();
}

}  // namespace kestro
