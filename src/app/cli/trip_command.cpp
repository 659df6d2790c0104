/*
 * Implements the trip subcommand, which writes the trip report of the resolved leg to a PDF. It
 * checks --pdf, resolves the trip with StartTrip and refuses a leg without positions. It then
 * builds a TripLeg and a ChartContext holding only chart state, and passes both to
 * WriteTripReportPdf.
 */
#include <array>

#include "app/cli/pdf/report_pdf.h"
#include "app/cli/trip_setup.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "trip";
constexpr OptionSpec kPdfOption{"--pdf", "FILE", "the PDF file to write (required)"};
constexpr std::array kOptions{kSettingsOption, kDataOption, kSpeedOption, kPdfOption};
constexpr std::string_view kDescription =
    "Writes the trip report of the leg to a PDF file, as \"Print the Route\" prints it: the leg\n"
    "cut into equal segments of at most 25 NM, one chart panel at every segment boundary, two\n"
    "panels a page, Letter paper. Needs no display.\n";

}  // namespace

int RunTripCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, "FROM TO", kDescription, kOptions}, parsed)) {
    return *done;
  }
  const auto pdf = parsed.options.Value(kPdfOption.name);
  // --pdf is checked before the trip is resolved, so a missing or empty file name fails without
  // reading any data.
  if (!pdf || pdf->empty()) return UsageError(context, kCommand, "give --pdf FILE");
  Trip trip(context.err);
  if (const int status = StartTrip(context, kCommand, parsed.options, trip); status != 0) {
    return status;
  }
  const SharedState& state = trip.state;
  if (!state.leg.IsValid()) {
    context.err << "kestro-cli " << kCommand << ": the leg has an end without a position\n";
    return kExitFailed;
  }
  const auto& ends = parsed.options.Positional();
  // The TripLeg takes the start position, course and distance from the resolved leg, the cruise
  // speed from settings and the FROM and TO texts as typed.
  const TripLeg leg{state.leg.FromLat,
                    state.leg.FromLon,
                    state.leg.LegCourse,
                    state.leg.LegDistanceNM,
                    state.settings.CruiseSpeed,
                    ends[0],
                    ends[1]};
  // The panels need the charts only; the airports of each chart are not read.
  ChartOnShow chart;
  ChartFileModel model;
  AirportDatabase noAirports;
  const FBOPriceFile noPrices;
  // The empty airport database and price file fill ChartContext's slots; the chart data folder is
  // the one the trip's airports were read from.
  ChartContext charts{chart,          model, noAirports, noPrices, state.airports.DataFolder,
                      &trip.messages, {},    {}};
  return WriteTripReportPdf(leg, charts, *pdf, trip.messages) ? kExitSuccess : kExitFailed;
}

}  // namespace kestro::cli
