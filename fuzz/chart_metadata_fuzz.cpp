// A chart metadata page of any bytes, imported twice into the calibration boxes as the
// Projection page's Load does. Checked: the import touches only the date and projection boxes,
// and a second import never changes the first parallel.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "charts/chart_metadata.h"
#include "common/text_file.h"
#include "fuzz_support.h"

using kestro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = kestro::SplitTextLines(page);
  kestro::ChartFileModel model;
  model[kestro::ChartKey::MapSTP1] = "0";
  model[kestro::ChartKey::MapLatBottom] = "38";
  const kestro::MetadataImport first = kestro::ImportChartMetadata(lines, model);
  Require(model[kestro::ChartKey::MapLatBottom] == "38");
  if (first.whole) {
    const std::string parallel = model[kestro::ChartKey::MapSTP1];
    (void)kestro::ImportChartMetadata(lines, model);
    Require(model[kestro::ChartKey::MapSTP1] == parallel);
  }
  return 0;
}
