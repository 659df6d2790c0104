// A whole data folder from one input (the parts, separated by a line "@@", are the facilities
// and runways files, the three index files and KSFBO.CSV), applied as the settings apply it,
// then every lookup over it. Data errors are expected; crashes, hangs and wrong answers are not:
// a lookup that finds an airport gives that airport's own line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/settings_apply.h"
#include "app/shared_state.h"
#include "common/ascii_case.h"
#include "common/data_error.h"
#include "data/airport_database.h"
#include "data/extract_columns.h"
#include "data/fbo_file.h"
#include "data/index_line.h"
#include "fuzz_support.h"

namespace {

using kestro::fuzz::Require;

template <typename Lookup>
void Guarded(Lookup&& lookup) {
  try {
    lookup();
  } catch (const kestro::DataError&) {
  }
}

constexpr std::size_t kMaxLookups = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kestro::fuzz::FuzzFolder folder;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto parts = kestro::fuzz::SplitParts(input, 6);
  folder.Clear();
  const char* const names[] = {"NfdcFacilities.xls",           "NfdcRunways.xls",
                               "NfdcFacilities.NameIndex.txt", "NfdcFacilities.LonIndex.txt",
                               "NfdcRunways.IDIndex.txt",      "KSFBO.CSV"};
  for (std::size_t i = 0; i < parts.size(); ++i) folder.Write(names[i], parts[i]);

  kestro::SharedState state;
  kestro::OptionsTexts texts = kestro::DefaultOptionsTexts();
  texts.DataPath = folder.DataFolder();
  (void)kestro::ApplySettings(state, texts, nullptr);
  kestro::AirportDatabase& airports = state.airports;

  for (std::size_t i = 0; i < airports.NameIndex.size() && i < kMaxLookups; ++i) {
    const std::string identifier(kestro::IndexKey(airports.NameIndex[i]));
    Guarded([&] {
      const auto fields = kestro::LookupAirport(airports, identifier);
      if (fields) {
        Require(fields->size() >= 101);
        Require(kestro::SameTextFolded((*fields)[kestro::kFacLocationId], identifier));
      }
    });
    Guarded([&] { (void)kestro::GetAirportFBOs(state.fbos, identifier); });
  }
  for (std::size_t i = 0; i < airports.RunwayIndex.size() && i < kMaxLookups; ++i) {
    const std::string site(kestro::IndexKey(airports.RunwayIndex[i]));
    Guarded([&] { (void)kestro::SummarizeRunways(airports, site); });
    Guarded([&] { (void)kestro::FindRunway(airports, site, "09/27"); });
  }
  const double boxes[][4] = {{-180, 180, 90, -90}, {-100, -80, 45, 30}, {-0.5, 0.5, 1, -1}};
  for (const auto& box : boxes) {
    Guarded([&] {
      kestro::TAirportArray found;
      (void)kestro::QueryAirportsInRect(airports, state.fbos, found, box[0], box[1], box[2],
                                        box[3]);
      for (const auto& airport : found) {
        Require(airport.latitude >= box[3] && airport.latitude <= box[2]);
      }
    });
  }
  return 0;
}
