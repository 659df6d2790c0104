#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/airport_record.h"
#include "nav/nav_slots.h"
#include "planning/nearest_airports.h"

namespace kestro {

// The inks of the navigation drawing; the window maps them to colours (the foreground and
// background follow the colour scheme, the others are fixed).
enum class NavInk { Foreground, Background, Lime, Red, Blue, White, Silver };

// The fill of each slot's pointer and legend dot.
[[nodiscard]] NavInk NavSlotInk(NavSlot slot) noexcept;

struct NavPixel {
  int x = 0;
  int y = 0;
  bool operator==(const NavPixel&) const = default;
};

// Which way a label leaves its anchor, so that it always lies outward of its dot.
enum class LabelCorner { AboveLeft, BelowLeft, BelowRight, AboveRight };

// The corner for a point turned by t = -rel degrees from the top of the ring.
[[nodiscard]] LabelCorner LabelCornerFor(int t) noexcept;
// The label's top-left corner for a text w x h anchored at the point.
[[nodiscard]] NavPixel LabelTopLeft(NavPixel anchor, LabelCorner corner, int w, int h) noexcept;

// A compass letter, to be centred on its point.
struct NavLetter {
  char letter = 'N';
  NavPixel at;
};

// A coloured dot on the ring pointing to a slot, with its optional framed label.
struct NavPointer {
  NavSlot slot = NavSlot::To;
  NavPixel dot;
  NavPixel labelAnchor;
  LabelCorner corner = LabelCorner::AboveLeft;
  std::string label;  // empty: no label
  NavInk fill = NavInk::Lime;
  NavInk outline = NavInk::Foreground;
  int penWidth = 1;
};

// An airport of the nearest-airport search at its bearing and distance.
struct NavAirportMark {
  size_t index = 0;  // in the airport array
  NavPixel at;
  int radius = 0;  // its circle grows with the longest runway
  NavInk outline = NavInk::Foreground;
  std::string identifier;
  LabelCorner corner = LabelCorner::AboveLeft;
};

struct NavDisplayInputs {
  int width = 0;  // the display's size in pixels
  int height = 0;
  double lat = 0;  // the aircraft
  double lon = 0;
  double courseDeg = 0;  // GPSCOG: up on the display
  double range = 40;     // NavRange
  const NavSlotViews* slotViews = nullptr;
  const NearestAirports* nearest = nullptr;
  const TAirportArray* airports = nullptr;
};

// Everything the display shows, in the display's own (unmirrored) pixels. Stacking order: ring
// and letters, the From and Nav Point pointers, the airports, the ahead, nearest and To
// pointers, the aircraft symbol.
struct NavScene {
  int cx = 0;
  int cy = 0;
  int ringRadius = 0;
  std::array<NavLetter, 4> letters;
  std::vector<NavPointer> pointersBelow;  // From, Nav Point
  std::vector<NavAirportMark> airports;
  std::vector<NavPointer> pointersAbove;  // ahead, nearest, To
};

inline constexpr int kNavDotRadius = 5;
inline constexpr int kNavAircraftHalfSize = 5;
// Screen ticks stand this far out of the ring; pointer labels this far beyond the dot.
inline constexpr int kNavTickLength = 20;
inline constexpr int kNavLabelOffset = 8;

// Lays the display out for the inputs.
[[nodiscard]] NavScene ComputeNavScene(const NavDisplayInputs& in);

// Where each airport was drawn, for the clicks: written into the array's screen fields.
void StoreScreenPositions(const NavScene& scene, TAirportArray& airports);

// The airport a mouse-up at (x, y) on the display picks: the first in array order, up to count,
// drawn within 10 pixels in both directions; -1 for none. In dashboard mode the display is
// shown mirrored top to bottom, so the click is mirrored back before it is matched.
[[nodiscard]] long AirportAtClick(const TAirportArray& airports, long count, int x, int y,
                                  bool mirrored, int height) noexcept;

// DashBtn's rule: a fix is shown (the GPS status panel is hidden) or the simulator runs, and
// the chart window is hidden or has its chart image.
[[nodiscard]] bool DashboardButtonEnabled(bool gpsStatusPanelVisible, bool simulatorRunning,
                                          bool chartVisible, bool chartLoaded) noexcept;

}  // namespace kestro
