/*
 * Splits index lines into key and value and checks each value before use, throwing DataError with
 * a message that names the line and quotes a short piece of it. The file name in that message
 * comes from IndexLineRef and is looked up only when an error is actually built.
 */
#include "data/index_line.h"

#include "common/data_error.h"
#include "common/number_parse.h"

namespace kestro {
namespace {

constexpr size_t kExcerptBytes = 40;

}  // namespace

IndexLineParts SplitIndexLine(std::string_view line) noexcept {
  // The last "=" is used: "A=B=123" splits into key "A=B" and value "123".
  const size_t separator = line.rfind('=');
  // Without "=", the whole line is the key; IndexOffset and IndexLongitude both refuse such a
  // line.
  if (separator == std::string_view::npos) return {line, {}, false};
  return {line.substr(0, separator), line.substr(separator + 1), true};
}

std::string IndexLineRef::Name() const {
  // The member-function pointer is called on files only here, so the lookup of the file name is
  // paid for only when a message is built.
  const std::string file =
      files != nullptr && indexFile != nullptr ? (files->*indexFile)().string() : "index";
  return "line " + std::to_string(position + 1) + " of " + file;
}

std::string QuotedExcerpt(std::string_view text) {
  if (text.size() <= kExcerptBytes) return "'" + std::string(text) + "'";
  return "'" + std::string(text.substr(0, kExcerptBytes)) + "...'";
}

std::int64_t IndexOffset(std::string_view line, const IndexLineRef& where) {
  const IndexLineParts parts = SplitIndexLine(line);
  const auto offset = parts.hasSeparator ? ParseInt64(parts.value) : std::nullopt;
  // A value that parses but is negative, such as "-5", is refused like text that does not parse.
  if (!offset || *offset < 0) {
    throw DataError("Error in " + where.Name() + ": " + QuotedExcerpt(line) +
                    " has no valid byte offset after \"=\".");
  }
  return *offset;
}

double IndexLongitude(std::string_view line, const IndexLineRef& where) {
  const IndexLineParts parts = SplitIndexLine(line);
  const auto longitude = parts.hasSeparator ? ParseDouble(parts.key) : std::nullopt;
  if (!longitude) {
    throw DataError("Error in " + where.Name() + ": " + QuotedExcerpt(line) +
                    " has no valid longitude before \"=\".");
  }
  return *longitude;
}

}  // namespace kestro
