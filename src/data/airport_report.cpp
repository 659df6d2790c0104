/*
 * Builds the text lines of the airport information window from split extract and FBO fields. The
 * airport and runway reports pick either a fixed list of column numbers or every column, and
 * ReportLines pairs each column's name from the column-name tables with its field through
 * FieldOrEmpty, so a short field list shows blanks. FBO lines are labelled from a table of their
 * own, and FBONames walks consecutive FBO lines through FBOFieldsAt.
 */
#include "data/airport_report.h"

#include <array>
#include <cstddef>

#include "common/format.h"
#include "data/extract_column_names.h"
#include "data/fbo_fields.h"

namespace kestro {

namespace {

// Facilities columns of the short report, in display order; each must be below
// kFacilitiesColumnCount because ReportLines indexes the names table with it unchecked.
constexpr std::array<std::size_t, 18> kShortAirportColumns = {2,  11, 1,  27, 73, 74,  75, 31, 32,
                                                              38, 67, 72, 76, 77, 100, 78, 29, 30};

// Runways columns of the short report in display order; the same bound holds against the runways
// names table.
constexpr std::array<std::size_t, 23> kShortRunwayColumns = {
    3, 4, 5, 6, 13, 15, 16, 26, 33, 34, 35, 36, 37, 38, 48, 50, 51, 68, 69, 70, 71, 72, 73};

struct FBODetail {
  std::size_t field;
  const char* label;
};
constexpr std::array<FBODetail, 8> kFBODetails = {{{kFBOName, "Name"},
                                                   {kFBOService, "Service"},
                                                   {kFBO100LL, "100LL"},
                                                   {kFBOJetA, "JetA"},
                                                   {kFBOMogas, "Mogas"},
                                                   {kFBODate, "Date"},
                                                   {kFBOContact, "Contact"},
                                                   {kFBOComment, "Comment"}}};

// Returns a reference, so the empty string is a static that outlives every call; any column at or
// past fields.size() reads it.
const std::string& FieldOrEmpty(const std::vector<std::string>& fields, std::size_t column) {
  static const std::string empty;
  return column < fields.size() ? fields[column] : empty;
}

template <std::size_t N, typename Columns>
std::vector<std::string> ReportLines(const char* format,
                                     const std::array<std::string_view, N>& names,
                                     const Columns& columns,
                                     const std::vector<std::string>& fields) {
  std::vector<std::string> lines;
  // names is indexed without a check, so every column must be below N, while fields may be shorter
  // than N.
  for (const std::size_t column : columns) {
    lines.push_back(
        Format(format, std::string(names[column]).c_str(), FieldOrEmpty(fields, column).c_str()));
  }
  return lines;
}

// Yields 0, 1, …, N-1, so a full report lists every column in file order.
template <std::size_t N>
std::array<std::size_t, N> AllColumns() {
  std::array<std::size_t, N> columns{};
  for (std::size_t i = 0; i < N; ++i) columns[i] = i;
  return columns;
}

}  // namespace

std::vector<std::string> AirportReportLines(const AirportFields& fields, bool full) {
  if (full) {
    return ReportLines("%-30s : %s", kFacilitiesColumnNames, AllColumns<kFacilitiesColumnCount>(),
                       fields);
  }
  return ReportLines("%-30s : %s", kFacilitiesColumnNames, kShortAirportColumns, fields);
}

std::vector<std::string> RunwayReportLines(const RunwayFields& fields, bool full) {
  // An empty first field marks a missing runway, which SummarizeRunways gives for a site without
  // runways, so nothing is shown.
  if (FieldOrEmpty(fields, 0).empty()) return {};
  if (full) {
    // The full runway report pads labels to 40 characters; the short one and the airport reports
    // use 30.
    return ReportLines("%-40s : %s", kRunwaysColumnNames, AllColumns<kRunwaysColumnCount>(),
                       fields);
  }
  return ReportLines("%-30s : %s", kRunwaysColumnNames, kShortRunwayColumns, fields);
}

std::vector<std::string> FBODetailLines(const FBOFields& fields) {
  std::vector<std::string> lines;
  if (FieldOrEmpty(fields, kFBOLocation).empty()) return lines;
  for (const FBODetail& detail : kFBODetails) {
    lines.push_back(Format("%-8s : %s", detail.label, FieldOrEmpty(fields, detail.field).c_str()));
  }
  return lines;
}

std::vector<std::string> FBONames(const FBOPriceFile& file, long first, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    // FBOFieldsAt pads to nine fields even outside the file, so fields[kFBOName] exists for every
    // i; with first -1 and count 2, position -1 reads as empty fields and position 0 as the first
    // line.
    const FBOFields fields = FBOFieldsAt(file, first + i);
    names.push_back(fields[kFBOName]);
  }
  return names;
}

FBOFields FBOFieldsAt(const FBOPriceFile& file, long position) {
  FBOFields fields;
  // A negative position, such as FindFirstFBO's -1 for no FBO, and one at or past FBOLines.size()
  // both fall to the empty line.
  if (position >= 0 && static_cast<std::size_t>(position) < file.FBOLines.size()) {
    SplitFBOLine(file.FBOLines[static_cast<std::size_t>(position)], fields);
  } else {
    SplitFBOLine("", fields);
  }
  return fields;
}

}  // namespace kestro
