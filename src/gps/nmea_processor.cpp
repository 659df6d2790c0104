/*
 * Runs each sentence through the checksum, splitting and classification, then hands it to the RMC,
 * GSA or GGA decoder. Afterwards it compares the fix state before and after to decide which events
 * to raise. The processor owns the state the decoders write, plus the last accepted sentence and
 * its fields; both stay unchanged when a later sentence fails the checksum. The public Units,
 * StrFormat and PosUnits fields only change how values are read out, not what is stored.
 */
#include "gps/nmea_processor.h"

#include "gps/nmea_checksum.h"
#include "gps/nmea_decoders.h"
#include "gps/nmea_position_text.h"
#include "gps/nmea_talker.h"

namespace kestro {
namespace {

constexpr double kFeetPerMetre = 3.2808;

// Converts stored degrees into the requested unit; e.g. 0.5 degrees is 30 in minutes or 1800 in
// seconds.
double PositionIn(TFloatUnits units, double degrees) {
  switch (units) {
    case TFloatUnits::Deg:
      return degrees;
    case TFloatUnits::Min:
      return degrees * 60.0;
    case TFloatUnits::Sec:
      return degrees * 3600.0;
    case TFloatUnits::Rad:
      return degrees * 0.017453292519943295;
  }
  return degrees;
}

double SpeedIn(TUnits units, double knots) {
  switch (units) {
    case TUnits::Nautical:
      return knots;
    case TUnits::Statute:
      return knots * 1.150779;
    case TUnits::Metric:
      return knots * 1.852;
  }
  return knots;
}

NmeaEvent Event(NmeaEventKind kind, std::string text = {}, int number = 0) {
  NmeaEvent event;
  event.kind = kind;
  event.text = std::move(text);
  event.number = number;
  return event;
}

}  // namespace

std::vector<NmeaEvent> NmeaProcessor::Process(std::string_view sentence) {
  // Dimension, quality and validity are captured before decoding, so only changes made by this
  // sentence raise events.
  const int dimensionBefore = state_.fixDimension;
  const int qualityBefore = state_.fixQuality;
  const bool validBefore = state_.fixValid;

  bool success = false;
  bool decodedFix = false;
  // The error text stays "Checksum failed" unless a sentence passes the checksum, after which only
  // its decoder can set an error.
  std::string error = "Checksum failed";
  if (NmeaChecksumPasses(sentence)) {
    sentence_ = std::string(sentence);
    fields_ = SplitNmeaFields(sentence);
    error.clear();
    switch (ClassifyNmeaSentence(fields_[0])) {
      case NmeaSentenceKind::RMC:
        success = DecodeRMC(fields_, state_, error);
        // Only an RMC that converted gives a fix: a failed one would pass on the position of
        // an earlier sentence, part old and part new.
        decodedFix = success && state_.fixValid;
        break;
      case NmeaSentenceKind::GSA:
        success = DecodeGSA(fields_, state_, error);
        break;
      case NmeaSentenceKind::GGA:
        success = DecodeGGA(fields_, state_, error);
        break;
      // Sentences of other kinds are accepted and reported without being decoded.
      case NmeaSentenceKind::Other:
        success = true;
        break;
    }
  }

  std::vector<NmeaEvent> events;
  // Fix loss is checked first and can come together with an error: a decoder that sets fixValid to
  // false and then fails still reports the loss.
  if (validBefore && !state_.fixValid) events.push_back(Event(NmeaEventKind::FixLoss));
  if (!success) {
    events.push_back(Event(NmeaEventKind::Error, error));
  } else {
    // fields_ holds this sentence's fields here, because success requires a passing checksum.
    NmeaEvent received = Event(NmeaEventKind::Sentence, fields_[0]);
    received.fields = fields_;
    events.push_back(std::move(received));
  }
  if (decodedFix) events.push_back(ValidFixEvent());
  // A changed dimension or quality raises its event even when the decoder failed after storing it.
  if (state_.fixDimension != dimensionBefore) {
    events.push_back(Event(NmeaEventKind::FixProgress, FixDimensionText(state_.fixDimension),
                           state_.fixDimension));
  }
  if (state_.fixQuality != qualityBefore) {
    events.push_back(
        Event(NmeaEventKind::FixQuality, FixQualityText(state_.fixQuality), state_.fixQuality));
  }
  return events;
}

NmeaEvent NmeaProcessor::ValidFixEvent() const {
  NmeaEvent fix = Event(NmeaEventKind::ValidFix);
  // ValidFix carries the position in PosUnits and the speed in Units, while the course stays in
  // degrees.
  fix.lat = PositionIn(PosUnits, state_.latitude);
  fix.lon = PositionIn(PosUnits, state_.longitude);
  fix.SOG = SpeedIn(Units, state_.speedKnots);
  fix.COG = state_.courseDegrees;
  return fix;
}

void NmeaProcessor::ResetFixProgress() noexcept {
  state_.fixQuality = 0;
  state_.fixDimension = 0;
}

double NmeaProcessor::Altitude() const noexcept {
  // Only metres combined with Metric units come back unchanged; every other combination is
  // multiplied by kFeetPerMetre, e.g. 100 with units 'M' and Nautical gives 328.08.
  if (state_.AltUnits == 'M' && Units == TUnits::Metric) return state_.altitude;
  return state_.altitude * kFeetPerMetre;
}

std::string NmeaProcessor::LatAsStr() const {
  return state_.fixValid ? LatitudeText(state_.latitude, StrFormat) : "--";
}

std::string NmeaProcessor::LonAsStr() const {
  return state_.fixValid ? LongitudeText(state_.longitude, StrFormat) : "--";
}

void NmeaProcessor::GDOP(double& hdop, double& vdop, double& pdop) const noexcept {
  hdop = state_.HDOP;
  vdop = state_.VDOP;
  pdop = state_.PDOP;
}

}  // namespace kestro
