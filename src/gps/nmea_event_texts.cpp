/*
 * Maps the GGA fix quality and the GSA fix dimension to the texts carried by FixQuality and
 * FixProgress events. Qualities 4 and 5 and dimension 0 fall through to "--".
 */
#include "gps/nmea_events.h"

namespace kestro {

std::string FixQualityText(int quality) {
  switch (quality) {
    case 0:
      return "Fix Not Valid";
    case 1:
      return "GPS Fix (SPS)";
    case 2:
      return "DGPS";
    case 3:
      return "PPS Fix";
    case 6:
      return "Estimated";
    case 7:
      return "Manual Input";
    case 8:
      return "Simulation Mode";
    default:
      return "--";
  }
}

std::string FixDimensionText(int dimension) {
  switch (dimension) {
    case 1:
      return "Fix not available";
    case 2:
      return "2D Fix";
    case 3:
      return "3D Fix";
    default:
      return "--";
  }
}

}  // namespace kestro
