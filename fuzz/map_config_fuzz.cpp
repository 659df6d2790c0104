// A MapConfig.ini of any bytes: each group of series values loaded into the boxes, stored back
// and loaded again. Checked: what is stored reads back as it was.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "charts/map_config.h"
#include "fuzz_support.h"

using kestro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  for (const kestro::SeriesValues which : {kestro::SeriesValues::Grid, kestro::SeriesValues::Bounds,
                                           kestro::SeriesValues::ScaleRotate}) {
    kestro::ProfileFile file("MapConfig.ini", contents);
    kestro::ChartFileModel model;
    kestro::LoadSeriesValues(file, "St Louis North", which, model);
    if (!kestro::StoreSeriesValues(file, "St Louis North", which, model)) continue;
    const kestro::ProfileFile reread("MapConfig.ini", file.Contents());
    kestro::ChartFileModel again;
    kestro::LoadSeriesValues(reread, "St Louis North", which, again);
    Require(again.texts == model.texts);
  }
  return 0;
}
