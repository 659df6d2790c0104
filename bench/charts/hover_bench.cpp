// What the chart window does at every mouse move over a chart: the position under the mouse
// (PixelToLatLon) and the nearest airport of the chart's table (NearestChartAirport). The table is
// the box of one sectional, 4 degrees of latitude by 7 of longitude, centred on the densest area
// of the national data set, as the window's box query fills it.
//
// Arguments: 0 probes the mouse at the densest point, where an airport is near; 1 probes a corner
// of the box, where the nearest airport is far and more of the table must be measured.
#include <benchmark/benchmark.h>

#include "charts/georeference.h"
#include "charts/nearest_chart_airport.h"
#include "charts/raster_map.h"
#include "data/national_dataset.h"

namespace kestro {
namespace {

struct SectionalBox {
  RasterMap chart;
  TAirportArray airports;
  int count = 0;
};

const SectionalBox& Box() {
  static const SectionalBox box = [] {
    const bench::NationalDataset& dataset = bench::GetNationalDataset();
    bench::NationalData data;
    bench::LoadNationalData(dataset, data);
    SectionalBox made;
    RasterMap& chart = made.chart;
    chart.LatBottom = dataset.densestLatitudeDeg - 2;
    chart.LatTop = dataset.densestLatitudeDeg + 2;
    chart.LonLeft = dataset.densestLongitudeDeg - 3.5;
    chart.LonRight = dataset.densestLongitudeDeg + 3.5;
    chart.StdParallel1 = 33;
    chart.StdParallel2 = 45;
    chart.Scale = 0.004;
    chart.Rotate = 2;
    chart.XLeft = 300;
    chart.YBottom = 400;
    chart.ImageHeight = 12000;
    chart.ImageWidth = 16000;
    made.count = QueryAirportsInRect(data.airports, data.fbos, made.airports, chart.LonLeft,
                                     chart.LonRight, chart.LatTop, chart.LatBottom);
    return made;
  }();
  return box;
}

void BM_HoverMove(benchmark::State& state) {
  const SectionalBox& box = Box();
  const bench::NationalDataset& dataset = bench::GetNationalDataset();
  const bool corner = state.range(0) == 1;
  const double lat = corner ? box.chart.LatTop - 0.05 : dataset.densestLatitudeDeg;
  const double lon = corner ? box.chart.LonLeft + 0.05 : dataset.densestLongitudeDeg;
  const auto pixel = LatLonToPixel(box.chart, lat, lon);
  if (!pixel) {
    state.SkipWithError("the probe is not on the chart");
    return;
  }
  long found = -1;
  for (auto _ : state) {
    const auto where = PixelToLatLon(box.chart, pixel->x, pixel->y);
    const NearestChartAirportResult nearest =
        NearestChartAirport(box.airports, box.count, 0, where->lat, where->lon);
    found = nearest.index;
    benchmark::DoNotOptimize(nearest);
  }
  if (found < 0) state.SkipWithError("no airport found");
  state.counters["airports"] = box.count;
}
BENCHMARK(BM_HoverMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestro
