/*
 * Runs the capture command: it checks the options, prepares the trip, refuses an address that is
 * neither kind of service page, loads the saved HTML through the browser engine and captures its
 * FBO grid with CaptureLoadedPage. The grid goes to out; warnings and failures go to err. Saving
 * happens only after the grid is printed, only when --save is given and the grid is save-enabled,
 * and it goes through SaveGrid into the trip's FBO list.
 */
#include <array>
#include <filesystem>
#include <span>
#include <system_error>

#include "app/cli/capture/saved_page.h"
#include "app/cli/trip_setup.h"
#include "web/fbo_grid.h"
#include "web/grid_save.h"
#include "web/loaded_page_capture.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "capture";
constexpr std::string_view kSynopsis = "PAGE.html --address URL";
constexpr std::string_view kDescription =
    "Captures the FBO prices of a saved web page as the web window does when the page loads from\n"
    "the address given: an airport page of the service (URL/airport/ID) gives its FBO table, the\n"
    "local fuel page (URL/fuel/local.html) its result list. Prints the grid: the header row, then\n"
    "one TAB-separated line per FBO. --save merges the rows into the data folder's KSFBO.CSV as\n"
    "the Save button does. The service's address is the setting AirNavAddress. The page is read\n"
    "by the browser engine off screen with its own scripts off and nothing fetched from the\n"
    "network; a form is never submitted.\n";

// Parsed as an option but treated as required: RunCaptureCommand turns a missing or empty value
// into a usage error.
constexpr OptionSpec kAddressOption{"--address", "URL",
                                    "the address the page was saved from (required)"};
constexpr OptionSpec kSaveOption{"--save", "", "merge the rows into the data folder's KSFBO.CSV"};
// The clock the trip commands take: here it gives the date of a "GUARANTEED" price.
constexpr OptionSpec kTodayOption{kNowOption.name, kNowOption.valueName,
                                  "the date a \"GUARANTEED\" price gets (default: today)"};
constexpr std::array kOptions{kSettingsOption, kDataOption, kAddressOption, kSaveOption,
                              kTodayOption};

// Puts a TAB only between cells, never at either end; an empty span prints just a line end.
void PrintLine(std::ostream& out, std::span<const std::string> cells) {
  for (std::size_t c = 0; c < cells.size(); ++c) out << (c == 0 ? "" : "\t") << cells[c];
  out << "\n";
}

// The header row comes from the layout's columns, so it prints even when no rows do.
void PrintGrid(std::ostream& out, const FBOGrid& grid) {
  std::vector<std::string> headers;
  for (const GridColumn& column : GridColumns(grid.layout)) headers.emplace_back(column.header);
  PrintLine(out, headers);
  // A grid that captured nothing still shows one empty row in the window; here it has none.
  if (!grid.saveEnabled) return;
  for (const std::vector<std::string>& row : grid.rows) PrintLine(out, row);
}

// Fails in two ways: SaveGrid reports a problem, whose message is printed here, or nothing was
// written. On success it reports the count on err and names the location only for an airport page
// grid.
int Save(CliContext& context, Trip& trip, const FBOGrid& grid) {
  const GridSaveResult saved = SaveGrid(trip.state.fbos, trip.state.chart.airports, grid);
  if (saved.problem) {
    context.err << "kestro-cli " << kCommand << ": " << saved.problem->message << "\n";
    return kExitFailed;
  }
  // A write that failed has been reported through the file's messages.
  if (!saved.written) return kExitFailed;
  // For example, two rows of an airport page print as "saved 2 FBOs of " plus the grid's location,
  // then " into " and the FBO file's path.
  const std::size_t count = grid.rows.size();
  context.err << "saved " << count << (count == 1 ? " FBO" : " FBOs")
              << (grid.layout == GridLayout::AirportPage ? " of " + grid.location : std::string())
              << " into " << trip.state.fbos.File().string() << "\n";
  return kExitSuccess;
}

}  // namespace

int RunCaptureCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, kSynopsis, kDescription, kOptions}, parsed)) {
    return *done;
  }
  const auto& positional = parsed.options.Positional();
  // Both zero and two positional arguments end in the same usage error.
  if (positional.size() != 1) return UsageError(context, kCommand, "give one PAGE.html");
  const auto address = parsed.options.Value(kAddressOption.name);
  if (!address || address->empty()) return UsageError(context, kCommand, "give --address URL");
  Trip trip(context.err);
  if (const int status = PrepareTrip(context, kCommand, parsed.options, trip);
      status != kExitSuccess) {
    return status;
  }
  const std::string& service = trip.state.settings.AirNavAddress;
  // The address is checked before the file is looked at or loaded, so a wrong address fails
  // without starting the browser engine.
  if (ClassifyLoadedAddress(*address, service).kind == PageKind::Other) {
    return UsageError(
        context, kCommand,
        *address + " is neither an airport page nor the local fuel page of " + service);
  }
  const std::string& file = positional[0];
  std::error_code error;
  // The error_code overload does not throw, so a missing file, a directory or an unreadable status
  // all end in kExitNotFound.
  if (!std::filesystem::is_regular_file(file, error)) {
    context.err << "kestro-cli " << kCommand << ": " << file << " not found\n";
    return kExitNotFound;
  }
  const SavedPage saved = LoadSavedPage(file);
  if (!saved.page) {
    context.err << "kestro-cli " << kCommand << ": " << saved.error << "\n";
    return kExitFailed;
  }
  const AirportDatabase& airports = trip.state.airports;
  // The last argument tells the capture whether an airport ID is known: it is true when the
  // airport name index has a first line for that ID.
  const LoadedPageCapture capture = CaptureLoadedPage(
      *address, service, *saved.page, trip.state.fbos.Now(),
      [&airports](std::string_view id) { return airports.NameIndex.FirstLineOf(id).has_value(); });
  // This check comes before printing, so a search form prints no grid at all.
  if (capture.searchForm) {
    context.err << "kestro-cli " << kCommand
                << ": the page is the local fuel search form, which holds no prices; save the "
                   "result list it gives instead\n";
    return kExitNotFound;
  }
  // The grid is printed before the checks below, so a grid with no FBO still shows its header row.
  PrintGrid(context.out, capture.grid);
  // A partial read only warns; the rows that were read are still printed and can be saved.
  if (!capture.stopReason.empty()) {
    context.err << "warning: the fuel list was read only in part (" << capture.stopReason << ")\n";
  }
  if (!capture.grid.saveEnabled) {
    context.err << "kestro-cli " << kCommand << ": "
                << (capture.kind == PageKind::AirportPage ? "the page holds no FBO table"
                                                          : "the fuel list holds no FBO")
                << "\n";
    return kExitNotFound;
  }
  // Without --save, a capture that found FBOs succeeds after printing.
  return parsed.options.Has(kSaveOption.name) ? Save(context, trip, capture.grid) : kExitSuccess;
}

}  // namespace kestro::cli
