// The chart metadata page reader on any bytes. Checked: a date it accepts is a real
// "mm/dd/yyyy" date.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "charts/metadata_page.h"
#include "common/date_time.h"
#include "fuzz_support.h"

using kestro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const kestro::MetadataPage values = kestro::ReadMetadataPage(page);
  for (const auto& date : {values.beginningDate, values.endingDate}) {
    if (!date) continue;
    if (const auto text = kestro::MetadataDateText(*date)) {
      Require(text->size() == 10 && kestro::ParseMonthDayYear(*text).has_value());
    }
  }
  return 0;
}
