/*
 * Lays out the moving-map navigation display in pixels. The centre and ring come from the display
 * size, the compass letters turn with the course, and each shown slot gets a dot on the ring at
 * its bearing relative to the course. Airports are placed by bearing and distance scaled to the
 * range. StoreScreenPositions writes each airport's drawn point back into the airport array, and
 * AirportAtClick hit-tests against those fields, so it must run after a scene has been stored.
 */
#include "nav/nav_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charts/georeference.h"
#include "common/rounding.h"
#include "geo/geodesy.h"
#include "geo/units.h"
#include "nav/nav_range.h"

namespace kestro {
namespace {

// 6080 feet to the nautical mile; used both to turn runway feet into metres and to scale the
// circle radius.
constexpr double kFeetPerNM = 6080;  // the display's own approximation of a nautical mile
constexpr int kClickReach = 10;      // pixels, in X and in Y

// The point turned by angle degrees about the centre, as whole pixels.
NavPixel Turned(double x, double y, double angle, int cx, int cy) {
  RotateAbout(x, y, angle, cx, cy);
  return {RoundHalfEvenInt(x), RoundHalfEvenInt(y)};
}

// The turn from the course to a bearing, both in whole degrees: where on the ring it lies.
int RelativeBearing(double courseDeg, double bearingDeg) {
  // Both angles are rounded to whole degrees before they are compared, so pointer placement and
  // the off-course test below see the same value.
  return HeadingDifference(RoundHalfEvenInt(courseDeg), RoundHalfEvenInt(bearingDeg));
}

NavPointer PointerTo(const NavScene& scene, NavSlot slot, double courseDeg, double bearingDeg,
                     std::string label) {
  const int rel = RelativeBearing(courseDeg, bearingDeg);
  NavPointer pointer;
  pointer.slot = slot;
  // The dot starts at the top of the ring, which stands for the course, and is turned by -rel
  // about the centre.
  pointer.dot = Turned(scene.cx, scene.cy - scene.ringRadius, -rel, scene.cx, scene.cy);
  // The label anchor lies kNavLabelOffset pixels further out along the same radius, so labels sit
  // outside the ring.
  pointer.labelAnchor =
      Turned(scene.cx, scene.cy - scene.ringRadius - kNavLabelOffset, -rel, scene.cx, scene.cy);
  pointer.corner = LabelCornerFor(-rel);
  pointer.label = std::move(label);
  pointer.fill = NavSlotInk(slot);
  return pointer;
}

const NavSlotView* ShownSlot(const NavDisplayInputs& in, NavSlot slot) {
  // With no slot views no pointer is drawn; slots not marked shown are skipped one by one.
  if (in.slotViews == nullptr) return nullptr;
  const NavSlotView& view = (*in.slotViews)[static_cast<size_t>(slot)];
  return view.shown ? &view : nullptr;
}

void PlaceAirports(const NavDisplayInputs& in, NavScene& scene) {
  if (in.airports == nullptr) return;
  // Below 1 NM the placement range stays at 1, e.g. range 0.4 rounds to 0, which becomes 1, so
  // airports do not spread further out.
  const int placementRange = NavPlacementRange(in.range);
  // The reach is the larger half-size, which lies beyond the ring (at most the smaller half-size
  // less 25). For a 400x300 display the ring is 125 and the reach 200, so an airport 40 NM away at
  // range 40 lands 200 px from the centre.
  const double reach = std::max(scene.cx, scene.cy);
  // -1 is used when there is no search, and it matches no array index.
  const long nearest = in.nearest != nullptr ? in.nearest->nearest.index : -1;
  const long ahead = in.nearest != nullptr ? in.nearest->ahead.index : -1;
  scene.airports.reserve(in.airports->size());
  for (size_t i = 0; i < in.airports->size(); ++i) {
    const Airports& airport = (*in.airports)[i];
    const CourseDistance leg =
        CourseAndDistance(in.lat, in.lon, airport.latitude, airport.longitude);
    const double distanceNM = leg.distanceMetre / MetresPerNM;
    const int rel = RelativeBearing(in.courseDeg, leg.courseDeg);
    const int screenDistance = RoundHalfEvenInt(distanceNM / placementRange * reach);
    NavAirportMark mark;
    mark.index = i;
    mark.at = Turned(scene.cx, scene.cy - screenDistance, -rel, scene.cx, scene.cy);
    // The circle shows the longest runway to the display's scale.
    const double runwayMetres = airport.longestRunwayLengthFeet / kFeetPerNM * MetresPerNM;
    // The radius uses the true range, not the placement range, so below 1 NM the circles keep
    // growing while the positions stay on the 1-NM scale.
    mark.radius = RoundHalfEvenInt(in.height / in.range * runwayMetres / kFeetPerNM);
    const long index = static_cast<long>(i);
    // Red for the nearest and blue for the airport ahead, the same inks NavSlotInk gives those
    // slots.
    mark.outline = index == nearest ? NavInk::Red
                   : index == ahead ? NavInk::Blue
                                    : NavInk::Foreground;
    mark.identifier = airport.identifier;
    mark.corner = LabelCornerFor(-rel);
    scene.airports.push_back(std::move(mark));
  }
}

}  // namespace

NavInk NavSlotInk(NavSlot slot) noexcept {
  switch (slot) {
    case NavSlot::To:
      return NavInk::Lime;
    case NavSlot::Nearest:
      return NavInk::Red;
    case NavSlot::Ahead:
      return NavInk::Blue;
    case NavSlot::From:
      return NavInk::White;
    case NavSlot::NavPoint:
      return NavInk::Silver;
  }
  // Reached only for a value outside the five enumerators.
  return NavInk::Foreground;
}

// t = -rel: e.g. 45 gives AboveLeft, 135 BelowLeft, -135 BelowRight, -45 AboveRight. The
// boundaries -90 and 180 fall to AboveRight and BelowRight.
LabelCorner LabelCornerFor(int t) noexcept {
  if (t >= 0 && t < 90) return LabelCorner::AboveLeft;
  if (t >= 90 && t < 180) return LabelCorner::BelowLeft;
  if (t < -90 || t >= 180) return LabelCorner::BelowRight;
  return LabelCorner::AboveRight;
}

// The text box is moved by its width and/or height so that it extends away from the anchor on the
// chosen side.
NavPixel LabelTopLeft(NavPixel anchor, LabelCorner corner, int w, int h) noexcept {
  switch (corner) {
    case LabelCorner::AboveLeft:
      return {anchor.x - w, anchor.y - h};
    case LabelCorner::BelowLeft:
      return {anchor.x - w, anchor.y};
    case LabelCorner::BelowRight:
      return anchor;
    case LabelCorner::AboveRight:
      return {anchor.x, anchor.y - h};
  }
  return anchor;
}

NavScene ComputeNavScene(const NavDisplayInputs& in) {
  NavScene scene;
  // Rounded half to even: a width of 401 gives 200.5, so cx is 200.
  scene.cx = RoundHalfEvenInt(in.width / 2.0);
  scene.cy = RoundHalfEvenInt(in.height / 2.0);
  // The ring stays 25 px inside the nearer edge, e.g. 125 px for a 400x300 display.
  scene.ringRadius = std::min(scene.cx - 25, scene.cy - 25);
  const int r = scene.ringRadius;
  // North lies at -course from the top: the letters turn with the course.
  const struct {
    char letter;
    int dx, dy;
  } compass[] = {{'N', 0, -r}, {'S', 0, r}, {'E', r, 0}, {'W', -r, 0}};
  for (size_t i = 0; i < scene.letters.size(); ++i) {
    scene.letters[i].letter = compass[i].letter;
    // Letters are turned by +course, while pointers are turned by -rel.
    scene.letters[i].at = Turned(scene.cx + compass[i].dx, scene.cy + compass[i].dy, in.courseDeg,
                                 scene.cx, scene.cy);
  }
  // The push order sets the stacking: From and Nav Point below the airports, then ahead, nearest
  // and To on top, with To drawn last.
  if (const NavSlotView* from = ShownSlot(in, NavSlot::From)) {
    NavPointer pointer =
        PointerTo(scene, NavSlot::From, in.courseDeg, from->bearingDeg, from->identifier);
    scene.pointersBelow.push_back(std::move(pointer));
  }
  if (const NavSlotView* point = ShownSlot(in, NavSlot::NavPoint)) {
    scene.pointersBelow.push_back(
        PointerTo(scene, NavSlot::NavPoint, in.courseDeg, point->bearingDeg, point->identifier));
  }
  PlaceAirports(in, scene);
  if (const NavSlotView* ahead = ShownSlot(in, NavSlot::Ahead)) {
    scene.pointersAbove.push_back(
        PointerTo(scene, NavSlot::Ahead, in.courseDeg, ahead->bearingDeg, {}));
  }
  if (const NavSlotView* nearest = ShownSlot(in, NavSlot::Nearest)) {
    scene.pointersAbove.push_back(
        PointerTo(scene, NavSlot::Nearest, in.courseDeg, nearest->bearingDeg, {}));
  }
  if (const NavSlotView* to = ShownSlot(in, NavSlot::To)) {
    NavPointer pointer =
        PointerTo(scene, NavSlot::To, in.courseDeg, to->bearingDeg, to->identifier);
    // On course the To pointer has a thin dark outline; off course a thick white one.
    if (std::abs(RelativeBearing(in.courseDeg, to->bearingDeg)) >= 4) {
      pointer.outline = NavInk::White;
      pointer.penWidth = 2;
    }
    scene.pointersAbove.push_back(std::move(pointer));
  }
  return scene;
}

void StoreScreenPositions(const NavScene& scene, TAirportArray& airports) {
  for (const NavAirportMark& mark : scene.airports) {
    // Marks whose index no longer fits the array are skipped.
    if (mark.index >= airports.size()) continue;
    airports[mark.index].screenX = mark.at.x;
    airports[mark.index].screenY = mark.at.y;
  }
}

long AirportAtClick(const TAirportArray& airports, long count, int x, int y, bool mirrored,
                    int height) noexcept {
  // Mirrors back around the last row: with height 300, a click at y 10 matches row 289.
  if (mirrored) y = height - 1 - y;
  // Only the first count entries are searched, capped at the array size; a count of zero or less
  // finds none.
  const long last = std::min(count, static_cast<long>(airports.size()));
  for (long i = 0; i < last; ++i) {
    const Airports& airport = airports[static_cast<size_t>(i)];
    // The box is inclusive: a mark 10 px away in both x and y still matches, and the first match
    // in array order wins.
    if (std::abs(airport.screenX - x) <= kClickReach &&
        std::abs(airport.screenY - y) <= kClickReach) {
      return i;
    }
  }
  return -1;
}

bool DashboardButtonEnabled(bool gpsStatusPanelVisible, bool simulatorRunning, bool chartVisible,
                            bool chartLoaded) noexcept {
  return (!gpsStatusPanelVisible || simulatorRunning) && (!chartVisible || chartLoaded);
}

}  // namespace kestro
