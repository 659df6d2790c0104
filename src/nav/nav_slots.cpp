/*
 * Fills the five navigation slot views from the current leg, the nearest-airport search and a
 * chosen nav point. To copies the leg's own course and distance, Nearest and Ahead take the
 * search's bearing and distance and look up name and CTAF in the airport array, and From and Nav
 * Point are measured from the aircraft position. Nearest and Ahead are dropped when their
 * identifier repeats a slot already shown above them in the column.
 */
#include "nav/nav_slots.h"

#include "common/format.h"
#include "common/rounding.h"
#include "geo/geodesy.h"
#include "geo/units.h"

namespace kestro {
namespace {

NavSlotView TowardsPoint(double lat, double lon, const std::string& identifier,
                         const std::string& name, double toLat, double toLon) {
  const CourseDistance leg = CourseAndDistance(lat, lon, toLat, toLon);
  NavSlotView view;
  view.shown = true;
  view.identifier = identifier;
  view.name = name;
  view.bearingDeg = leg.courseDeg;
  view.distanceNM = leg.distanceMetre / MetresPerNM;
  view.info = NavSlotInfo(view.bearingDeg, view.distanceNM);
  return view;
}

NavSlotView FoundAirport(const NearestAirport& found, const TAirportArray* airports) {
  NavSlotView view;
  view.shown = true;
  view.identifier = found.identifier;
  view.bearingDeg = found.bearingDeg;
  view.distanceNM = found.distanceNM;
  std::string ctaf;
  // An index outside the array leaves the name empty and the info ending in a bare " c".
  if (airports != nullptr && found.index >= 0 &&
      static_cast<size_t>(found.index) < airports->size()) {
    const Airports& airport = (*airports)[static_cast<size_t>(found.index)];
    view.name = airport.facilityName;
    ctaf = airport.ctafFrequency;
  }
  // Bearing 44.6, 12.5 NM and CTAF 122.8 give "045 12m c122.8"; 12.5 rounds half to even to 12.
  view.info = NavSlotInfo(found.bearingDeg, found.distanceNM) + " c" + ctaf;
  return view;
}

}  // namespace

std::string NavSlotInfo(double bearingDeg, double distanceNM) {
  // %.3d pads to at least three digits, so a bearing of 7 becomes "007".
  return Format("%.3d %dm", RoundHalfEvenInt(bearingDeg), RoundHalfEvenInt(distanceNM));
}

NavSlotViews ComputeNavSlots(const NavSlotInputs& in) {
  NavSlotViews slotViews;
  // A missing leg reads as an empty one: no To or From slot, and an empty ToId to compare against.
  static const LegState kNoLeg;
  const LegState& leg = in.leg != nullptr ? *in.leg : kNoLeg;
  if (!leg.ToId.empty()) {
    NavSlotView& to = slotViews[static_cast<size_t>(NavSlot::To)];
    to.shown = true;
    to.identifier = leg.ToId;
    to.name = leg.ToName;
    to.bearingDeg = leg.LegCourse;
    to.distanceNM = leg.LegDistanceNM;
    to.info = NavSlotInfo(leg.LegCourse, leg.LegDistanceNM);
  }
  if (in.nearest != nullptr) {
    const NearestAirport& nearest = in.nearest->nearest;
    const NearestAirport& ahead = in.nearest->ahead;
    // A negative index means the search found nothing.
    if (nearest.index >= 0 && nearest.identifier != leg.ToId) {
      slotViews[static_cast<size_t>(NavSlot::Nearest)] = FoundAirport(nearest, in.airports);
    }
    if (ahead.index >= 0 && ahead.identifier != nearest.identifier &&
        ahead.identifier != leg.ToId) {
      slotViews[static_cast<size_t>(NavSlot::Ahead)] = FoundAirport(ahead, in.airports);
    }
  }
  if (!leg.FromId.empty()) {
    slotViews[static_cast<size_t>(NavSlot::From)] =
        TowardsPoint(in.lat, in.lon, leg.FromId, leg.FromName, leg.FromLat, leg.FromLon);
  }
  if (in.navPoint != nullptr && !in.navPoint->identifier.empty()) {
    slotViews[static_cast<size_t>(NavSlot::NavPoint)] =
        TowardsPoint(in.lat, in.lon, in.navPoint->identifier, in.navPoint->name, in.navPoint->lat,
                     in.navPoint->lon);
  }
  return slotViews;
}

}  // namespace kestro
