/*
 * Implements the nmea subcommand, replaying recorded GPS receiver bytes through the program's own
 * sentence assembly and processing. The whole input, a file or standard input, is read first. Each
 * byte then goes to an NmeaByteAssembler, and every complete sentence it yields goes to one
 * NmeaProcessor. Print writes each event the processor returns, in the order it returns them.
 */
#include <array>
#include <iostream>
#include <iterator>

#include "app/cli/cli_options.h"
#include "app/cli/subcommand.h"
#include "common/format.h"
#include "common/text_file.h"
#include "gps/nmea_byte_assembly.h"
#include "gps/nmea_processor.h"

namespace kestro::cli {
namespace {

constexpr std::string_view kCommand = "nmea";
constexpr std::string_view kSynopsis = "[FILE]";
constexpr std::array<OptionSpec, 0> kOptions{};

constexpr std::string_view kDescription =
    "Reads FILE (standard input when absent) as the bytes a GPS receiver sends and prints one\n"
    "line per event the GPS component raises, in the order raised (positions in degrees):\n"
    "  sentence TAB ID\n"
    "  fix TAB LAT TAB LON TAB SOG TAB COG\n"
    "  fixloss\n"
    "  progress TAB TEXT TAB D\n"
    "  quality TAB TEXT TAB Q\n"
    "  error TAB TEXT\n";

// Writes one event in the tab-separated layout of kDescription; a fix prints latitude and
// longitude with six decimals and SOG and COG with two.
void Print(std::ostream& out, const NmeaEvent& event) {
  switch (event.kind) {
    case NmeaEventKind::Sentence:
      out << "sentence\t" << event.text << "\n";
      break;
    case NmeaEventKind::ValidFix:
      out << Format("fix\t%.6f\t%.6f\t%.2f\t%.2f\n", event.lat, event.lon, event.SOG, event.COG);
      break;
    case NmeaEventKind::FixLoss:
      out << "fixloss\n";
      break;
    case NmeaEventKind::FixProgress:
      out << "progress\t" << event.text << "\t" << event.number << "\n";
      break;
    case NmeaEventKind::FixQuality:
      out << "quality\t" << event.text << "\t" << event.number << "\n";
      break;
    case NmeaEventKind::Error:
      out << "error\t" << event.text << "\n";
      break;
  }
}

}  // namespace

int RunNmeaCommand(CliContext& context, std::span<const std::string> arguments) {
  const ParseOutcome parsed = ParseOptions(arguments, kOptions);
  if (auto done = HelpOrUsageError(context.out, context.err,
                                   {kCommand, kSynopsis, kDescription, kOptions}, parsed)) {
    return *done;
  }
  const std::vector<std::string>& files = parsed.options.Positional();
  if (files.size() > 1) return UsageError(context, kCommand, "give one file at most");

  std::string bytes;
  if (files.empty()) {
    bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    auto contents = ReadWholeFile(files.front());
    if (!contents) {
      context.err << "kestro-cli nmea: cannot read " << files.front() << "\n";
      // An unreadable file exits with kExitNotFound before any output.
      return kExitNotFound;
    }
    bytes = std::move(*contents);
  }

  NmeaByteAssembler assembler;
  NmeaProcessor processor;
  // Set before any sentence is processed so that fix positions come out in degrees, as the
  // description states.
  processor.PosUnits = TFloatUnits::Deg;
  for (const char byte : bytes) {
    if (const auto sentence = assembler.Add(byte)) {
      for (const NmeaEvent& event : processor.Process(*sentence)) Print(context.out, event);
    }
  }
  // Error events are ordinary output lines; the exit status stays kExitSuccess once the input was
  // read.
  return kExitSuccess;
}

}  // namespace kestro::cli
