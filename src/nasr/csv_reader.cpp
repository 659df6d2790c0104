/*
 * Parses CSV text with one cursor, position_, and one line counter, line_, which every helper
 * advances. Next skips blank lines, notes where the record starts, then reads plain or quoted
 * fields until a line end. A quoted field that breaks the rules sends the reader back to that
 * start and on past the end of its first line, so it resumes with the next line.
 */
#include "nasr/csv_reader.h"

namespace kestro {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// A start past the end of the text is clamped to the end, so the first Next returns kEnd.
CsvReader::CsvReader(std::string_view text, std::size_t start, std::int64_t lineNumber)
    : text_(text), position_(start < text.size() ? start : text.size()), line_(lineNumber) {
  // A UTF-8 byte order mark is no part of the first field.
  if (position_ == 0 && text_.starts_with(kByteOrderMark)) position_ = kByteOrderMark.size();
}

bool CsvReader::AtLineEnd() const noexcept {
  return position_ >= text_.size() || text_[position_] == '\r' || text_[position_] == '\n';
}

void CsvReader::SkipLineEnd() {
  if (position_ >= text_.size()) return;
  // CR LF is taken as one line end; a lone CR or a lone LF ends a line too.
  if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n')
    ++position_;
  ++position_;
  ++line_;
}

void CsvReader::ResumeAfterRecordLine() {
  // The rewind is needed because a bad quoted field may already have run across several lines;
  // only the record's first line is given up.
  position_ = recordOffset_;
  line_ = recordLine_;
  while (!AtLineEnd()) ++position_;
  SkipLineEnd();
}

void CsvReader::ReadPlain(std::string& field) {
  const std::size_t begin = position_;
  while (!AtLineEnd() && text_[position_] != ',') ++position_;
  field.assign(text_.substr(begin, position_ - begin));
}

bool CsvReader::ReadQuoted(std::string& field) {
  ++position_;  // the opening quote
  field.clear();
  while (position_ < text_.size()) {
    // The text up to each quote is copied in one piece rather than byte by byte.
    const std::size_t quote = text_.find('"', position_);
    const std::size_t end = quote == std::string_view::npos ? text_.size() : quote;
    for (std::size_t i = position_; i < end; ++i) {
      // Line ends inside the field count as lines, CR LF once.
      if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= end || text_[i + 1] != '\n'))) ++line_;
    }
    field.append(text_.substr(position_, end - position_));
    if (quote == std::string_view::npos) break;
    position_ = quote + 1;
    // Two quotes in a row are one quote inside the field: a""b reads as a"b.
    if (position_ < text_.size() && text_[position_] == '"') {
      field += '"';
      ++position_;
      continue;
    }
    if (AtLineEnd() || text_[position_] == ',') return true;
    problem_ = "text follows a closing quote";
    return false;
  }
  problem_ = "a quoted field is not closed";
  return false;
}

CsvReader::Status CsvReader::Next(std::vector<std::string>& fields) {
  fields.clear();
  problem_.clear();
  while (position_ < text_.size() && (text_[position_] == '\r' || text_[position_] == '\n'))
    SkipLineEnd();
  if (position_ >= text_.size()) return Status::kEnd;
  recordOffset_ = position_;
  recordLine_ = line_;
  while (true) {
    std::string& field = fields.emplace_back();
    if (text_[position_] == '"') {
      if (!ReadQuoted(field)) {
        ResumeAfterRecordLine();
        return Status::kMalformed;
      }
    } else {
      ReadPlain(field);
    }
    // After a field the cursor rests at a line end or a comma, since ReadPlain stops only there
    // and ReadQuoted returns true only there.
    if (AtLineEnd()) break;
    ++position_;  // the comma
    if (position_ >= text_.size()) {
      fields.emplace_back();  // a comma at the very end leaves an empty last field
      break;
    }
  }
  SkipLineEnd();
  return Status::kRecord;
}

}  // namespace kestro
