// The fuel-stop planner's search, which grows as K^N with K candidates and N stops.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/airport_database.h"
#include "data/known_leg_state.h"
#include "data/national_dataset.h"
#include "geo/geodesy.h"
#include "geo/units.h"
#include "planning/enroute_report.h"
#include "planning/fuel_planner.h"

namespace kestro::bench {
namespace {

// Both planner legs are thinned to this many candidates, and the line search builds exactly this
// many, so the K in K^N stays 40 across the runs.
constexpr size_t kCandidates = 40;
constexpr int kRouteSearchRangeNM = 20;

const FuelPlanSettings kSettings{120, 10, 50, 20};  // 12 NM per gallon
FuelPlanFields Fields() {
  return FuelPlanFields{"30", "20", "10", "0"};
}

// The fuel report of the leg, thinned evenly to about kCandidates + 1 lines (the last line is
// never a candidate) so that both legs search over the same number of airports.
std::vector<ReportRow> FuelReport(NationalData& data, const LegState& leg) {
  ReportRows list;
  (void)BuildEnrouteReport(data.airports, data.fbos, leg, kRouteSearchRangeNM,
                           EnrouteReportMode::Fuel, list);
  const std::vector<ReportRow>& all = list.rows();
  // A report of 41 lines or fewer is used whole, unthinned.
  if (all.size() <= kCandidates + 1) return all;
  std::vector<ReportRow> rows;
  // Row i*(n-1)/40 runs from the first row (i = 0) to the last (i = 40); with n > 41 the step
  // (n-1)/40 exceeds one, so no row is taken twice, e.g. n = 101 gives rows 0, 2, 5, ... 100.
  for (size_t i = 0; i <= kCandidates; ++i) rows.push_back(all[i * (all.size() - 1) / kCandidates]);
  return rows;
}

void RunPlanner(benchmark::State& state, const KnownLeg& known) {
  NationalData data;
  LoadNationalData(GetNationalDataset(), data);
  const LegState leg = LegStateFor(known);
  // The report is built once, outside the timed loop, so only the planner's search is measured.
  const std::vector<ReportRow> report = FuelReport(data, leg);
  FuelPlanner planner;
  std::int64_t pumps = 0;
  FuelSearchHooks hooks;
  hooks.pumpEvents = [&pumps] { ++pumps; };
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    // Reset before each search, so the pumps counter holds the count of the last search only.
    pumps = 0;
    const FuelSearchEnd end =
        planner.Start(data.airports, nullptr, Fields(), kSettings, leg, leg.ToId, report, hooks);
    if (end != FuelSearchEnd::Finished) state.SkipWithError("the search did not finish");
  }
  state.counters["candidates"] = static_cast<double>(planner.Candidates().size());
  state.counters["plans"] = static_cast<double>(planner.PlansTried());
  state.counters["pumps"] = static_cast<double>(pumps);
  // The total plans over all iterations, as a rate per second and then inverted, gives seconds per
  // plan: 1,000 plans a search over 3 searches in 0.6 s is 5,000 a second, or 0.2 ms a plan.
  state.counters["time_per_plan"] = benchmark::Counter(
      static_cast<double>(planner.PlansTried()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(leg.FromId + "-" + leg.ToId + " " +
                 std::to_string(static_cast<int>(leg.LegDistanceNM)) +
                 " NM: " + (planner.Results().empty() ? "" : planner.Results().front()));
}

void BM_FuelPlanner600NM(benchmark::State& state) {
  RunPlanner(state, GetNationalDataset().leg600NM);
}
BENCHMARK(BM_FuelPlanner600NM)->Unit(benchmark::kMillisecond);

void BM_FuelPlanner1000NM(benchmark::State& state) {
  RunPlanner(state, GetNationalDataset().leg1000NM);
}
BENCHMARK(BM_FuelPlanner1000NM)->Unit(benchmark::kMillisecond);

// The search alone, over kCandidates evenly spaced along a straight route of range(0) NM with
// prices that vary from stop to stop.
void BM_FuelSearchAlongLine(benchmark::State& state) {
  const auto routeNM = static_cast<int>(state.range(0));
  const size_t count = kCandidates;
  std::vector<FuelCandidate> candidates;
  // The distances between candidates are a count x count table flattened by rows; only entries
  // with i < j are filled, the rest stay zero.
  std::vector<int> fromDeparture(count), between(count * count), toDestination(count);
  for (size_t i = 0; i < count; ++i) {
    // The candidates lie at (i + 1)/41 of the route, rounded down: on 600 NM the first is at 14 NM
    // and the last at 585 NM.
    const int atNM = static_cast<int>((i + 1) * static_cast<size_t>(routeNM) / (count + 1));
    candidates.push_back(
        {"C" + std::to_string(i), 4.5F + 0.25F * static_cast<float>(i % 7), 40.0, -100.0});
    fromDeparture[i] = atNM;
    toDestination[i] = routeNM - atNM;
  }
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      between[i * count + j] = fromDeparture[j] - fromDeparture[i];
    }
  }
  // Every candidate is marked true.
  const FuelLegTable legs(std::vector<bool>(count, true), fromDeparture, between, toDestination);
  LegState leg;
  leg.LegDistanceNM = routeNM;
  // The inputs are read once from the fixed fields and settings, outside the loop.
  const FuelPlanInputs inputs = *ReadFuelPlanInputs(Fields(), kSettings, leg, "DEST").inputs;
  FuelPlanner planner;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    (void)planner.Search(inputs, candidates, legs, {});
    benchmark::DoNotOptimize(planner.Results().data());
  }
  state.counters["plans"] = static_cast<double>(planner.PlansTried());
  state.counters["time_per_plan"] = benchmark::Counter(
      static_cast<double>(planner.PlansTried()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(planner.Results().front());
}
BENCHMARK(BM_FuelSearchAlongLine)->Arg(600)->Arg(1000)->Arg(1500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro::bench
