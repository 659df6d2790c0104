/*
 * Holds the table of subcommands that kestro-cli dispatches to and lists in its help, and the
 * shared UsageError. Each entry pairs a name and a one-line summary with its run function.
 * Subcommands exposes the table as a span in declaration order.
 */
#include <array>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"

namespace kestro::cli {
namespace {

// A new subcommand is one *_command.cpp file, its function in subcommand.h and one line here.
constexpr std::array kSubcommands{
    Subcommand{"index", "build the three index files of a data folder from its extract files",
               RunIndexCommand},
    Subcommand{"import-nasr",
               "build the airport and runway files of a data folder from the FAA's NASR CSV files",
               RunImportNasrCommand},
    Subcommand{"import-chart",
               "add an FAA GeoTIFF sectional or terminal area chart to a data folder, calibrated",
               RunImportChartCommand},
    Subcommand{"leg", "print the leg's bearing, distance, time and fuel", RunLegCommand},
    Subcommand{"route", "print the route report: every airport along the leg", RunRouteCommand},
    Subcommand{"fuel", "print the fuel report: the airports along the leg that sell 100LL",
               RunFuelCommand},
    Subcommand{"plan", "print the five cheapest fuel-stop plans for the leg", RunPlanCommand},
    Subcommand{"charts", "list the chart files of the data folder and the images not configured",
               RunChartsCommand},
    Subcommand{"chart", "select and load the chart window for a position, optionally as a picture",
               RunChartImageCommand},
    Subcommand{"pixel", "print the image pixel of a position on a chart", RunPixelCommand},
    Subcommand{"position", "print the position of an image pixel on a chart", RunPositionCommand},
    Subcommand{"nmea", "print the GPS component's events for the bytes a receiver sends",
               RunNmeaCommand},
    Subcommand{"trip", "write the trip report of the leg to a PDF file", RunTripCommand},
    Subcommand{"chartpage", "write the chart page of the chart at a position to a PDF file",
               RunChartPageCommand},
    Subcommand{"flightlog", "print the name of the flight log a track gives; --write saves it",
               RunFlightLogCommand},
    Subcommand{"gpx", "write a track file as GPX 1.1 on standard output", RunGpxCommand},
    Subcommand{"sky", "print the navigation window's sun and moon times for a position and time",
               RunSkyCommand},
    Subcommand{"capture", "print the FBO prices of a saved AirNav page; --save merges them",
               RunCaptureCommand},
};

}  // namespace

// Returns a view of the constant table, which stays valid for the whole program.
std::span<const Subcommand> Subcommands() noexcept {
  return kSubcommands;
}

// Reuses the help code's error path with a ParseOutcome carrying only the message and a
// CommandInfo carrying only the command name, so the text goes through the same printing as option
// parse errors.
int UsageError(CliContext& context, std::string_view command, std::string_view message) {
  ParseOutcome failed;
  failed.error = std::string(message);
  // The returned optional is dereferenced without a check; this depends on HelpOrUsageError giving
  // a status whenever error is set.
  return *HelpOrUsageError(context.out, context.err, CommandInfo{command, {}, {}, {}}, failed);
}

}  // namespace kestro::cli
