// A full navigation window update at the national data set's densest point: the nearest-airport
// search (its start radius is the range), the slots and the display model with one geodesic per
// airport and slot, and the drawing of a 600 x 600 display. Cold starts with nothing remembered
// of the extract files; warm is every later fix.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "data/national_dataset.h"
#include "nav/nav_display.h"
#include "nav/nav_slots.h"
#include "nav/sun_moon.h"
#include "nav/ui/nav_drawing.h"
#include "planning/nearest_airports.h"

namespace kestro::bench {
namespace {

// Text drawing needs a GUI application; the offscreen platform needs no display.
void EnsureGuiApplication() {
  static std::unique_ptr<QGuiApplication> application;
  if (application) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_nav";
  static char* argv[] = {name, nullptr};
  application = std::make_unique<QGuiApplication>(argc, argv);
}

// Arguments: NavRange in NM, and whether each update starts cold (1) or warm (0).
void BM_NavWindowUpdate(benchmark::State& state) {
  EnsureGuiApplication();
  const NationalDataset& dataset = GetNationalDataset();
  NationalData data;
  LoadNationalData(dataset, data);
  const auto range = static_cast<double>(state.range(0));
  const bool cold = state.range(1) != 0;
  const double lat = dataset.densestLatitudeDeg;
  const double lon = dataset.densestLongitudeDeg;
  LegState leg;
  leg.ToId = dataset.leg300NM.to.identifier;
  leg.LegCourse = 80;
  leg.LegDistanceNM = 300;
  leg.FromId = dataset.densestAirport.identifier;
  leg.FromLat = dataset.densestAirport.latitudeDeg;
  leg.FromLon = dataset.densestAirport.longitudeDeg;
  TAirportArray airports;
  NearestAirports nearest;
  QImage image(600, 600, QImage::Format_RGB32);
  const NavPalette palette{QColor(240, 240, 240), Qt::black};
  size_t drawn = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    if (cold) data.airports.InvalidateCaches();
    nearest = FindNearestAirports(data.airports, data.fbos, static_cast<int>(range), airports, lat,
                                  lon, 80.0);
    NavSlotInputs slotInputs;
    slotInputs.lat = lat;
    slotInputs.lon = lon;
    slotInputs.leg = &leg;
    slotInputs.nearest = &nearest;
    slotInputs.airports = &airports;
    const NavSlotViews views = ComputeNavSlots(slotInputs);
    NavDisplayInputs in;
    in.width = image.width();
    in.height = image.height();
    in.lat = lat;
    in.lon = lon;
    in.courseDeg = 80;
    in.range = range;
    in.slotViews = &views;
    in.nearest = &nearest;
    in.airports = &airports;
    const NavScene scene = ComputeNavScene(in);
    StoreScreenPositions(scene, airports);
    image.fill(palette.background);
    DrawNavScene(image, scene, palette);
    drawn = scene.airports.size();
    benchmark::DoNotOptimize(image.constBits());
  }
  if (drawn == 0) state.SkipWithError("no airport near the densest area");
  state.counters["airports"] = static_cast<double>(drawn);
}
BENCHMARK(BM_NavWindowUpdate)
    ->ArgNames({"range", "cold"})
    ->Args({10, 0})
    ->Args({40, 0})
    ->Args({10, 1})
    ->Args({40, 1})
    ->Unit(benchmark::kMillisecond);

// The sun and moon labels computed afresh: what a change of date or place costs.
void BM_SunMoonLabels(benchmark::State& state) {
  SkyLabels labels;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    labels = SunMoonLabels(45444.6, -6, 38.75, -90.37);
    benchmark::DoNotOptimize(labels.SunLabel.data());
  }
}
BENCHMARK(BM_SunMoonLabels)->Unit(benchmark::kMillisecond);

// The labels as the window computes them at every fix: one fix a second, flying east at 120 kt.
void BM_SunMoonLabelsPerFix(benchmark::State& state) {
  SkyEventsCache cache;
  DateTime time = 45444.6;
  double lon = -90.37;
  SkyLabels labels;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    labels = LabelsFor(cache.At(time, -6, 38.75, lon), time);
    benchmark::DoNotOptimize(labels.SunLabel.data());
    time += 1.0 / 86400;
    lon += 2.0 / 60 / 60 / 0.78;  // 2 NM a minute at 38.75 degrees north
  }
  state.counters["computed"] = cache.computations();
}
BENCHMARK(BM_SunMoonLabelsPerFix)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestro::bench
