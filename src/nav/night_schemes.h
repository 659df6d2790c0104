#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace kestro {

// The night colour schemes, in their stored order.
enum class TNightType {
  ncNone,
  ncRed,
  ncGreen,
  ncBlue,
  ncGray,
  ncBlack,
  ncDBlack,
  ncDRed,
  ncDBlue,
  ncDGreen,
  ncDrunk
};

inline constexpr size_t kNightElementCount = 33;
inline constexpr size_t kNightSchemeCount = 10;

// One of the 33 display colour elements a scheme sets: the Windows system colour index and name.
// Some elements appear more than once; applied in order, the later entry stays in effect.
struct NightElement {
  int systemIndex = 0;
  const char* name = "";
};
extern const std::array<NightElement, kNightElementCount> kNightElements;

// A scheme's colour for each element, 0xRRGGBB, in element order.
using NightScheme = std::array<unsigned, kNightElementCount>;

// The scheme's colours; none for ncNone, which changes nothing.
[[nodiscard]] std::optional<NightScheme> NightSchemeColours(TNightType type) noexcept;

// The scheme of the "Night color" list's item (0 "Red" ... 8 "DarkBlack"); with no item
// selected (or one the list does not have) the current scheme stays.
[[nodiscard]] TNightType NightTypeForListItem(int item, TNightType current) noexcept;

}  // namespace kestro
