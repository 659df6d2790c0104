#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// Reads comma-separated text as RFC 4180 writes it: fields separated by commas, records by CR LF
// (LF and a lone CR are taken too), a field in double quotes may hold commas, line ends and
// doubled quotes. Bytes are kept as they are (the NASR files are Latin-1); nothing is trimmed.
// Empty lines are skipped, and so is a UTF-8 byte order mark at the start. A quote inside an
// unquoted field is kept as a character.
//
// A record that breaks the rules (text after a closing quote, a quote never closed) is reported
// as malformed and the reader goes on with the line after the one the record started on, so one
// stray quote costs one record rather than the rest of the file.
class CsvReader {
 public:
  enum class Status { kRecord, kMalformed, kEnd };

  // The text must outlive the reader. start is a byte offset at which a record starts (one that
  // recordOffset() gave), with lineNumber the number of its line.
  explicit CsvReader(std::string_view text, std::size_t start = 0, std::int64_t lineNumber = 1);

  // The next record's fields (cleared first). For kMalformed the fields are not meaningful and
  // problem() says what is wrong.
  Status Next(std::vector<std::string>& fields);

  // Of the record Next returned last: the line it starts on (from 1) and its byte offset.
  [[nodiscard]] std::int64_t recordLine() const noexcept { return recordLine_; }
  [[nodiscard]] std::size_t recordOffset() const noexcept { return recordOffset_; }
  [[nodiscard]] const std::string& problem() const noexcept { return problem_; }

 private:
  // Reads one field at position_; false when the record is malformed.
  bool ReadQuoted(std::string& field);
  void ReadPlain(std::string& field);
  void SkipLineEnd();
  [[nodiscard]] bool AtLineEnd() const noexcept;
  void ResumeAfterRecordLine();

  std::string_view text_;
  std::size_t position_ = 0;
  std::int64_t line_ = 1;
  std::size_t recordOffset_ = 0;
  std::int64_t recordLine_ = 1;
  std::string problem_;
};

}  // namespace kestro
