/*
 * Runs the route and fuel subcommands through one shared RunReport, and provides BuildReport,
 * which the plan command also uses. RunReport parses the trip options, resolves the trip with
 * StartTrip, builds the report in the mode asked for and prints its lines. In fuel mode it then
 * adds the selected line.
 */
#include "app/cli/report_commands.h"

#include "planning/enroute_report.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kSynopsis = "FROM TO";

// The help description is chosen by mode, so both commands share one option list and synopsis.
int RunReport(CliContext& context, std::string_view command, EnrouteReportMode mode,
              std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kTripOptions);
  const std::string_view description = mode == EnrouteReportMode::Route
                                           ? "Prints the route report's lines in list order.\n"
                                           : "Prints the fuel report's lines in list order, then "
                                             "\"best: \" and the selected line.\n";
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {command, kSynopsis, description, kTripOptions}, parsed)) {
    return *done;
  }
  Trip trip(context.err);
  if (const int status = StartTrip(context, command, parsed.options, trip); status != 0) {
    return status;
  }
  ReportRun run;
  if (const int status = BuildReport(context, mode, trip, run); status != 0) return status;
  for (const auto& line : run.rows.lines()) context.out << line << "\n";
  // A negative selectedIndex means no line was selected, and the best line is skipped.
  if (mode == EnrouteReportMode::Fuel && run.result.selectedIndex >= 0) {
    context.out << "best: " << run.rows[static_cast<size_t>(run.result.selectedIndex)].line << "\n";
  }
  return kExitSuccess;
}

}  // namespace

int BuildReport(CliContext& context, EnrouteReportMode mode, Trip& trip, ReportRun& run) {
  // Such a range would print nothing and succeed; the pilot is told why instead.
  if (const auto problem = RouteRangeProblem(trip.state.settings.RouteSearchRange)) {
    context.err << "kestro-cli: " << *problem << " Here: give --range from 1 to 99.\n";
    return kExitUsage;
  }
  // An exception from building the report becomes a message and kExitFailed instead of reaching
  // main.
  try {
    run.result = BuildEnrouteReport(trip.state.airports, trip.state.fbos, trip.state.leg,
                                    trip.state.settings.RouteSearchRange, mode, run.rows);
  } catch (const std::exception& failure) {
    context.err << "kestro-cli: " << failure.what() << "\n";
    return kExitFailed;
  }
  return kExitSuccess;
}

int RunRouteCommand(CliContext& context, std::span<const std::string> arguments) {
  return RunReport(context, "route", EnrouteReportMode::Route, arguments);
}

int RunFuelCommand(CliContext& context, std::span<const std::string> arguments) {
  return RunReport(context, "fuel", EnrouteReportMode::Fuel, arguments);
}

}  // namespace kestro::cli
