#pragma once

#include <string>
#include <vector>

#include "gps/nmea_fields.h"

namespace kestro {

// What handling one sentence raised, in the order raised: fix loss, error, sentence, valid fix,
// fix progress, fix quality (each at most once).
enum class NmeaEventKind { Sentence, ValidFix, FixLoss, FixProgress, FixQuality, Error };

struct NmeaEvent {
  NmeaEventKind kind = NmeaEventKind::Sentence;
  // The identifier (Sentence), the progress or quality text, or the error text.
  std::string text;
  int number = 0;     // the fix dimension (FixProgress) or quality (FixQuality)
  TDataArray fields;  // Sentence: the fields of the sentence
  // ValidFix, in the units asked for.
  double lat = 0;
  double lon = 0;
  double SOG = 0;
  double COG = 0;
};

// "Fix Not Valid", "GPS Fix (SPS)", "DGPS", "PPS Fix", "Estimated", "Manual Input",
// "Simulation Mode" for qualities 0, 1, 2, 3, 6, 7, 8; "--" for any other.
[[nodiscard]] std::string FixQualityText(int quality);
// "Fix not available", "2D Fix", "3D Fix" for dimensions 1, 2, 3; "--" for any other.
[[nodiscard]] std::string FixDimensionText(int dimension);

}  // namespace kestro
