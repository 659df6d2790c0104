/*
 * Runs the import-nasr subcommand. The positional arguments choose between a folder of CSV files
 * and one or more zips, which nasr::ReadNasrFolder or nasr::ReadNasrZips then reads.
 * nasr::ImportNasr builds the data folder's files and reports each step on err. The outcome is
 * summarised on out; on failure, the message says whether any file was replaced.
 */
#include <array>
#include <filesystem>
#include <system_error>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"
#include "app/settings_apply.h"
#include "common/data_error.h"
#include "data/data_files.h"
#include "nasr/nasr_import.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "import-nasr";
constexpr std::string_view kSynopsis = "CSV_DIR DATA_DIR  (or APT_ZIP FRQ_ZIP DATA_DIR)";
// With no options, any option except --help and -h is reported as unknown.
constexpr std::array<OptionSpec, 0> kOptions{};

constexpr std::string_view kDescription =
    "Builds NfdcFacilities.xls and NfdcRunways.xls of the data folder, and their three index\n"
    "files, from the FAA's 28-day NASR subscription: APT_BASE.csv, APT_RWY.csv, APT_RWY_END.csv,\n"
    "APT_CON.csv and FRQ.csv, from a folder holding them or from the APT and FRQ CSV zips as\n"
    "downloaded. The data folder is created when missing; its other files (FBO prices, GPS log,\n"
    "charts) are not touched. Nothing is replaced unless all five files are complete.\n"
    "Sites in the southern or eastern hemisphere and rows that do not parse are left out and\n"
    "counted in the summary.\n";

void PrintSummary(CliContext& context, const nasr::NasrImportResult& result) {
  context.out << "Wrote " << result.airports << " airports, " << result.runways << " runways and "
              << result.frequencies << " CTAF and UNICOM frequencies.\n";
  for (const auto& path : result.written) context.out << "Wrote " << path.string() << "\n";
  // An empty reasons() means every row and site was kept.
  if (result.skipped.reasons().empty()) {
    context.out << "Nothing was left out.\n";
  } else {
    context.out << "Left out:\n";
    for (const auto& reason : result.skipped.reasons()) {
      context.out << "  " << reason.count << " " << reason.reason;
      // ", among them:" marks that more rows were left out than the examples listed.
      context.out << (reason.count > reason.examples.size() ? ", among them:\n" : ":\n");
      for (const auto& example : reason.examples) context.out << "    " << example << "\n";
    }
  }
  context.out << "A running Kestro keeps the old indexes in memory: reopen the Options window "
                 "(or restart Kestro) to use the new data.\n";
}

}  // namespace

int RunImportNasrCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, kSynopsis, kDescription, kOptions}, parsed)) {
    return *done;
  }
  const std::vector<std::string>& positional = parsed.options.Positional();
  // Two or three arguments are accepted, and the last is always the data folder.
  if (positional.size() < 2 || positional.size() > 3) {
    return UsageError(context, kCommand, "give CSV_DIR DATA_DIR or APT_ZIP FRQ_ZIP DATA_DIR");
  }
  for (const std::string& argument : positional) {
    if (argument.empty()) return UsageError(context, kCommand, "an argument is empty");
  }
  const std::filesystem::path source = positional.front();
  std::error_code error;
  // Two arguments whose first is a folder read CSV files. Otherwise every argument before the last
  // is a zip, so two arguments with a file first mean a single zip.
  const bool fromFolder = positional.size() == 2 && std::filesystem::is_directory(source, error);

  nasr::NasrFiles files;
  try {
    if (fromFolder) {
      files = nasr::ReadNasrFolder(source);
    } else {
      std::vector<std::filesystem::path> zips(positional.begin(), positional.end() - 1);
      for (const auto& zip : zips) {
        // Every zip is checked before any is read, so a missing one stops the command before
        // anything is opened.
        if (!std::filesystem::is_regular_file(zip, error)) {
          context.err << "kestro-cli import-nasr: " << zip.string() << " does not exist.\n";
          return kExitNotFound;
        }
      }
      files = nasr::ReadNasrZips(zips);
    }
  } catch (const DataError& failure) {
    context.err << "kestro-cli import-nasr: " << failure.what() << "\n";
    // A DataError while reading the sources exits with kExitNotFound, not kExitFailed.
    return kExitNotFound;
  }

  DataFiles store;
  store.DataFolder = NormaliseDataFolder(positional.back());
  const nasr::NasrImportResult result = nasr::ImportNasr(files, store, [&](std::string_view step) {
    // The stream is flushed after each step so progress shows while the import runs.
    context.err << step << "\n" << std::flush;
  });
  if (!result.ok) {
    context.err << "kestro-cli import-nasr: " << result.message << "\n";
    // An empty written list means no file was replaced; otherwise the listed files are the new
    // ones.
    if (result.written.empty()) {
      context.err << "The data folder was left as it was.\n";
    } else {
      // Renaming stopped part way: the old and new files do not belong together. Kestro reports
      // the mix when it reads them; importing again puts the whole set in place.
      context.err << "Only these files were replaced; run the import again to replace the rest:\n";
      for (const std::filesystem::path& file : result.written)
        context.err << "  " << file.string() << "\n";
    }
    return kExitFailed;
  }
  PrintSummary(context, result);
  return kExitSuccess;
}

}  // namespace kestro::cli
