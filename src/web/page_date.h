#pragma once

#include <optional>
#include <string_view>

#include "common/date_time.h"

namespace kestro {

// A date as the fuel tables of the pages write it: "mm/dd/yyyy" (or a two-digit year, taken as
// 20yy), "dd-Mon-yyyy" with an English month name or its first three letters, or "yyyy-mm-dd".
// Blanks around it are allowed; anything else, and dates that do not exist, give nothing.
[[nodiscard]] std::optional<DateTime> ReadPageDate(std::string_view text);

}  // namespace kestro
