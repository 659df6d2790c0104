#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/date_time.h"

namespace kestro {

// A page whose table does not hold what the capture reads there: a missing cell, a date that
// cannot be read. It ends the capture of that table.
class PageLayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cleaners turn the inner text of a table cell (line breaks as CR LF) into one plain value.
// None of their results holds a CR or LF, so a saved field always stays on its line.

// Every CR as a blank, every LF removed, then every pair of blanks as one blank (one pass from
// the left, so three blanks become two).
[[nodiscard]] std::string JoinLineBreaks(std::string_view text);

// An FBO's name: the cell's text, or, when the cell holds no text but blanks and line breaks
// (only the FBO's logo, perhaps with a line break after it), the logo's alternative text taken
// from the inner HTML. Trimmed.
[[nodiscard]] std::string CellName(std::string_view text, std::string_view html);

// Phone, address, web and mail lines joined by ", "; the "[web site]" and "[email]" link texts
// removed; trimmed.
[[nodiscard]] std::string CellContact(std::string_view text);

// The comment without its trailing "More info about ..." link; "No info" when it says no
// information is available.
[[nodiscard]] std::string CellComment(std::string_view text);

// The lowest dollar amount written in the text as "$%.2f", or empty when it holds none below
// $1000. The whole amount after each "$" counts ("$12.49" is $12.49).
[[nodiscard]] std::string CellPrice(std::string_view text);

// The fuel cell of an airport page: the fuels in the order 100LL, Jet A, Mogas, the service code,
// then a date ("Updated" and the date, or "GUARANTEED", which means today).
struct FuelCellParts {
  std::string service;
  std::string text100LL;  // the price texts, for CellPrice
  std::string textJetA;
  std::string textMogas;
  std::string date;  // "mm/dd/yyyy"
};
// Throws PageLayoutError when the date cannot be read.
[[nodiscard]] FuelCellParts SplitFuelCell(std::string_view text, DateTime today);

}  // namespace kestro
