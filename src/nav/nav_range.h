#pragma once

#include <string>

namespace kestro {

// The navigation display's range in nautical miles: 0.2 to 1 in steps of 0.2, 1 to 5 in steps
// of 1, 5 to 100 in steps of 5.
inline constexpr double kNavRangeMin = 0.2;
inline constexpr double kNavRangeMax = 100;
// The window opens one zoom-out step beyond this, at 40.
inline constexpr double kNavRangeBeforeOpening = 35;

// One zoom step: direction -1 zooms in (a smaller range), +1 zooms out.
[[nodiscard]] double ZoomNavRange(double range, int direction) noexcept;

// The range as ScaleLabel shows it: "10" from 1 up, "0.6" below.
[[nodiscard]] std::string NavScaleText(double range);

// The range the airports are placed with: whole miles, and 1 where that gives 0 (so below 1 NM
// the airports keep the 1-NM scale while their circles grow).
[[nodiscard]] int NavPlacementRange(double range) noexcept;

}  // namespace kestro
