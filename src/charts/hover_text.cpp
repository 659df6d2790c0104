/*
 * Builds the chart window's airport read-outs and tool tip, and the bearing and distance read-out.
 * The tool tip reuses the airport name and fuel texts and adds the runway again in its longer
 * "Feet" form.
 */
#include "charts/hover_text.h"

#include "common/format.h"
#include "common/rounding.h"
#include "geo/units.h"

namespace kestro {

HoverTexts HoverTextsFor(const Airports& airport, int ageDays) {
  HoverTexts texts;
  const std::string name = airport.facilityName + " (" + airport.identifier + ")";
  texts.airport = name;
  texts.runway =
      Format("%d` %s", airport.longestRunwayLengthFeet, airport.longestRunwaySurface.c_str());
  // A price of zero or below counts as no price, so ageDays is then not shown.
  texts.fuel = airport.price100LL > 0 ? Format("$%.2f (%d days ago)", airport.price100LL, ageDays)
                                      : std::string("No Fuel info");
  texts.hint =
      name + "\r\n" + texts.fuel + "\r\n" +
      Format("%d Feet %s", airport.longestRunwayLengthFeet, airport.longestRunwaySurface.c_str());
  return texts;
}

std::string NavDistanceText(double courseDeg, double distanceMetre) {
  // Half-to-even rounding gives "002" for 2.5 and "004" for 3.5; %3.3d zero-pads to three digits.
  return Format("Brg %3.3d, %.1fnm", RoundHalfEvenInt(courseDeg), distanceMetre / MetresPerNM);
}

}  // namespace kestro
