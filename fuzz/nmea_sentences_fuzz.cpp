// The sentence processor behind the byte assembly on arbitrary bytes, as a receiver or line noise
// might send them. Checked:
// - each sentence raises its events in the fixed order, each kind at most once, and exactly one of
//   sentence and error;
// - a valid fix comes only with an RMC whose position lies on the earth;
// - the texts of the position are "--" or a layout's letter first.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gps/nmea_byte_assembly.h"
#include "gps/nmea_processor.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kestro::NmeaByteAssembler assembler;
  kestro::NmeaProcessor processor;
  processor.StrFormat =
      size > 0 ? static_cast<kestro::TStrFormat>(data[0] % 3) : processor.StrFormat;
  for (std::size_t i = 0; i < size; ++i) {
    const auto sentence = assembler.Add(static_cast<char>(data[i]));
    Require(assembler.text().size() <= kestro::NmeaByteAssembler::kLongestText);
    if (!sentence) continue;
    int last = -1;
    int reports = 0;
    // The order of the kinds as raised: fix loss, error or sentence, fix, progress, quality.
    for (const kestro::NmeaEvent& event : processor.Process(*sentence)) {
      int rank = 0;
      switch (event.kind) {
        case kestro::NmeaEventKind::FixLoss:
          rank = 0;
          break;
        case kestro::NmeaEventKind::Error:
        case kestro::NmeaEventKind::Sentence:
          rank = 1;
          ++reports;
          break;
        case kestro::NmeaEventKind::ValidFix:
          rank = 2;
          Require(std::fabs(event.lat) <= 90 && std::fabs(event.lon) <= 180);
          Require(processor.state().fixValid);
          break;
        case kestro::NmeaEventKind::FixProgress:
          rank = 3;
          break;
        case kestro::NmeaEventKind::FixQuality:
          rank = 4;
          break;
      }
      Require(rank > last);
      last = rank;
    }
    Require(reports == 1);
    const std::string lat = processor.LatAsStr();
    Require(lat == "--" || lat[0] == 'N' || lat[0] == 'S');
    const std::string lon = processor.LonAsStr();
    Require(lon == "--" || lon[0] == 'E' || lon[0] == 'W');
  }
  return 0;
}
