#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/widgets/program_clock.h"
#include "gps/nmea_byte_assembly.h"
#include "gps/nmea_processor.h"
#include "gps/ui/byte_source.h"

namespace kestro {

// The NMEA component: owns the byte source and the com-loss timer, turns the bytes into sentences
// and the sentences into events. The byte assembly and the sentence processor are plain C++; this
// class only moves bytes and timer ticks in and signals out.
class TGPS : public QObject {
  Q_OBJECT

 public:
  // Makes the source a port text names; nothing, with the reason in error, when it names none.
  using SourceFactory = std::function<std::unique_ptr<ByteSource>(const std::string& port, int baud,
                                                                  std::string& error)>;

  TGPS(ProgramClock& clock, SourceFactory sources, QObject* parent = nullptr);
  ~TGPS() override;

  void setSourceFactory(SourceFactory sources) { sources_ = std::move(sources); }

  [[nodiscard]] QString NmeaSentence() const;
  [[nodiscard]] DateTime UTCTime() const { return processor_.state().UTCTime; }
  [[nodiscard]] QString LatAsStr() const;
  [[nodiscard]] QString LonAsStr() const;
  [[nodiscard]] bool HasMagVar() const { return processor_.state().HasMagVar; }
  [[nodiscard]] double MagVar() const { return processor_.state().MagVar; }
  [[nodiscard]] double Altitude() const { return processor_.Altitude(); }
  [[nodiscard]] char AltUnits() const { return processor_.state().AltUnits; }
  [[nodiscard]] bool HasGeoidDelta() const { return processor_.state().HasGeoidDelta; }
  [[nodiscard]] double GeoidDelta() const { return processor_.state().GeoidDelta; }
  [[nodiscard]] char DeltaUnits() const { return processor_.state().DeltaUnits; }
  [[nodiscard]] bool IsDGPS() const { return processor_.state().IsDGPS; }
  [[nodiscard]] double AgeDGPS() const { return processor_.state().AgeDGPS; }
  [[nodiscard]] QString StnDGPS() const;
  [[nodiscard]] QString FixMode() const;
  [[nodiscard]] int FixSatCount() const { return processor_.state().FixSatCount; }
  [[nodiscard]] bool FixValid() const { return processor_.state().fixValid; }

  [[nodiscard]] int ComBaud() const { return baud_; }
  void setComBaud(int baud);
  // The port as a GPSComPort text: a number, a device name or gpsd.
  [[nodiscard]] const std::string& ComPort() const { return port_; }
  // Changing the port of an open component closes it and opens the new one; false when that
  // open failed (ComError says why).
  bool setComPort(const std::string& port);
  [[nodiscard]] int ComNumber() const;
  bool setComNumber(int number) { return setComPort(std::to_string(number)); }
  [[nodiscard]] bool ComOpen() const { return source_ != nullptr; }
  // Opening or closing forgets the fix quality and dimension. false when the open failed.
  bool setComOpen(bool open);
  [[nodiscard]] const std::string& ComError() const { return error_; }
  [[nodiscard]] int ComTimeOut() const { return comTimeOut_; }
  void setComTimeOut(int ms);

  [[nodiscard]] TUnits Units() const { return processor_.Units; }
  void setUnits(TUnits units) { processor_.Units = units; }
  [[nodiscard]] TStrFormat StrFormat() const { return processor_.StrFormat; }
  void setStrFormat(TStrFormat format) { processor_.StrFormat = format; }
  [[nodiscard]] TFloatUnits PosUnits() const { return processor_.PosUnits; }
  void setPosUnits(TFloatUnits units) { processor_.PosUnits = units; }
  bool FixLossAlarm = false;
  bool ErrorBeep = false;
  [[nodiscard]] static QString Version() { return QStringLiteral("1.0.0"); }

  // Sends the text unchanged (no line end added) while the port is open.
  void SendStr(const QByteArray& text);
  // Sets the computer's clock (UTC) from the last valid RMC; false when the fix is not valid or
  // the system refuses (as it does for a user without the right to set the time).
  bool SetSysClock();
  [[nodiscard]] std::uint32_t FixSatSet() const { return processor_.FixSatSet(); }
  void GDOP(double& hdop, double& vdop, double& pdop) const { processor_.GDOP(hdop, vdop, pdop); }

  // The byte handler: what a source delivers, also open to callers that have bytes of their own.
  void HandleBytes(const QByteArray& bytes);

  // Replaceable for tests: the sounds and the system clock.
  std::function<void()> playFixLossAlarm;
  std::function<void()> beep;
  std::function<bool(std::int64_t unixSeconds)> setSystemClock;

 signals:
  void OnSentence(const QString& SenID, const kestro::TDataArray& A);
  void OnValidFix(double Lat, double Lon, double SOG, double COG);
  void OnFixLoss();
  void OnFixProgress(const QString& Progress, int FixD);
  void OnFixQuality(const QString& Quality, int FixQ);
  void OnError(const QString& ErrMsg);
  void OnComLoss();

 private:
  void sourceHasBytes();
  void processSentence(const std::string& sentence);
  void comLossTimerTimer();

  SourceFactory sources_;
  std::unique_ptr<ByteSource> source_;
  std::unique_ptr<ProgramTimer> comLossTimer_;
  NmeaByteAssembler assembler_;
  NmeaProcessor processor_;
  std::string port_;
  int baud_ = 4800;
  int comTimeOut_ = 3000;
  std::string error_;
  // Bytes wait here while a handler of an earlier sentence runs (handlers let window messages
  // run), so sentences are always handled one after another in the order received.
  QByteArray pending_;
  bool draining_ = false;
};

}  // namespace kestro
