/*
 * Fills the FBO summary fields of the chart's airport records from the FBO price file: the line
 * that GetAirportFBOs picks for an airport gives its name, contact, service, three prices and
 * price date, and an airport with no line has its summary cleared. Price text becomes numbers
 * through FBOPriceFromField, and price ages are counted against the file's clock.
 */
#include <algorithm>

#include "common/ascii_case.h"
#include "common/data_error.h"
#include "common/number_parse.h"
#include "common/rounding.h"
#include "data/fbo_fields.h"
#include "data/fbo_file.h"

namespace kestro {
namespace {

// Negative, so it can be told apart from a real price and from the 0 of an empty field.
constexpr double kPriceNotANumber = -2.0;

}  // namespace

double FBOPriceFromField(std::string_view field) noexcept {
  // A field of spaces only counts as empty, so it gives 0 rather than the not-a-number value.
  if (Trim(field).empty()) return 0;
  return ParseDouble(field).value_or(kPriceNotANumber);
}

int FBOAgeDays(DateTime now, DateTime priceDate) noexcept {
  // A difference of 2.7 gives 2; a negative difference, from a price date after now, is raised to
  // 0.
  return std::max(0, static_cast<int>(TruncateToInt(now - priceDate)));
}

int FBOAgeDays(const FBOPriceFile& file, DateTime priceDate) {
  return FBOAgeDays(file.Now(), priceDate);
}

void AttachFBOSummary(const FBOPriceFile& file, TAirportArray& table, size_t index) {
  // An index past the end of the table leaves every record untouched rather than failing.
  if (index >= table.size()) return;
  Airports& airport = table[index];
  const AirportFBOs fbos = GetAirportFBOs(file, airport.identifier);
  // With no line, every summary field is reset, so an airport whose FBOs were removed shows no old
  // price or date.
  if (fbos.count == 0) {
    airport.fboName.clear();
    airport.fboContact.clear();
    airport.fboService.clear();
    airport.price100LL = 0;
    airport.priceJetA = 0;
    airport.priceMogas = 0;
    airport.priceDate = 0;
    return;
  }
  const FBOFields& fields = fbos.fields;
  // The date is read first so that a bad one leaves the record as it was.
  DateTime priceDate = 0;
  const std::string_view dateText = Trim(fields[kFBODate]);
  if (!dateText.empty()) {
    const auto parsed = ParseMonthDayYear(dateText);
    if (!parsed) {
      throw DataError("'" + std::string(dateText) + "' is not a valid date (FBO file, airport " +
                      airport.identifier + ")");
    }
    priceDate = *parsed;
  }
  // Reached only once the date has parsed, so all seven fields change together or not at all.
  airport.fboName = fields[kFBOName];
  airport.fboContact = fields[kFBOContact];
  airport.fboService = fields[kFBOService];
  airport.price100LL = FBOPriceFromField(fields[kFBO100LL]);
  airport.priceJetA = FBOPriceFromField(fields[kFBOJetA]);
  airport.priceMogas = FBOPriceFromField(fields[kFBOMogas]);
  airport.priceDate = priceDate;
}

void RefreshFBOSummaries(const FBOPriceFile& file, ChartAirports& chart) {
  const size_t count =
      std::min(static_cast<size_t>(std::max(chart.AirportCount, 0)), chart.AirportTable.size());
  // A negative AirportCount counts as 0, and one larger than the table is capped at its size, so
  // only existing records are visited.
  for (size_t i = 0; i < count; ++i) AttachFBOSummary(file, chart.AirportTable, i);
}

}  // namespace kestro
