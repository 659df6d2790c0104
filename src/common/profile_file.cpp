/*
 * Keeps a profile file as a list of lines, each with its own line end, so Contents gives back the
 * loaded bytes exactly until a write edits or inserts a line. Lookups parse lines again each time
 * with Parse: FindSection finds the first matching header and its body up to the next header,
 * FindKey scans that body, and Find unquotes the value. WriteString checks the names, encodes the
 * value, then rewrites one key line or inserts lines through InsertLine and sets modified_. Save
 * writes only when modified_ is set, and refuses when the load failed.
 */
#include "common/profile_file.h"

#include <system_error>
#include <utility>

#include "common/ascii_case.h"
#include "common/atomic_file.h"
#include "common/line_split.h"
#include "common/text_file.h"

namespace kestro {
namespace {

enum class LineKind { Blank, Comment, Section, Key, Other };

struct ParsedLine {
  LineKind kind = LineKind::Blank;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // raw key value, trimmed
};

// The tests run in order, so a line starting with ";" is a comment even when it holds "=", and a
// "[" line without "]" is tried as a key: "[a=b" is key "[a" with value "b".
ParsedLine Parse(std::string_view text) noexcept {
  const std::string_view line = Trim(text);
  if (line.empty()) return {};
  if (line.front() == ';') return {LineKind::Comment, {}, {}};
  if (line.front() == '[') {
    const size_t close = line.find(']');
    if (close != std::string_view::npos) {
      // The name is the text between "[" and the first "]", and anything after "]" is ignored.
      // "[]" is still a header with an empty name, so it ends the body of the section before it.
      return {LineKind::Section, Trim(line.substr(1, close - 1)), {}};
    }
  }
  // Only the first "=" splits, so "a=b=c" gives key "a" and value "b=c".
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {LineKind::Other, {}, {}};
  const std::string_view key = Trim(line.substr(0, equals));
  if (key.empty()) return {LineKind::Other, {}, {}};
  return {LineKind::Key, key, Trim(line.substr(equals + 1))};
}

[[nodiscard]] bool IsQuote(char c) noexcept {
  return c == '"' || c == '\'';
}

// The read rule of the Windows layer: one pair of matching quotes around the value is dropped.
std::string_view Unquote(std::string_view value) noexcept {
  // At least two characters are needed, so a lone quote stays; "'x'" gives x, while a value opened
  // and closed by different quote marks stays as it is.
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The text to put after "=" so that Trim and Unquote give the value back.
std::string Encode(std::string_view value) {
  // Quotes are added only when Trim or Unquote would change the text: " a" becomes "\" a\"", and
  // "'x'" becomes "\"'x'\"", which Unquote turns back into 'x'.
  std::string text(value);
  for (char& c : text) {
    // Blanks replace line ends before the quote test, so "a\n" becomes "a " and then gets quoted
    // for its trailing blank.
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (Trim(text).size() != text.size() || Unquote(text).size() != text.size()) {
    text = '"' + text + '"';
  }
  return text;
}

bool HasLineEnd(std::string_view name) noexcept {
  return name.find_first_of("\r\n") != std::string_view::npos;
}

bool StorableSection(std::string_view section) noexcept {
  // A "]" would end the header early and hide the rest of the name.
  return !section.empty() && !HasLineEnd(section) && section.find(']') == std::string_view::npos;
}

bool StorableKey(std::string_view key) noexcept {
  // "=" would split the key when read, and a leading "[" or ";" would make the line parse as a
  // header or a comment.
  return !key.empty() && !HasLineEnd(key) && key.find('=') == std::string_view::npos &&
         key.front() != '[' && key.front() != ';';
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path_, error);
  // No file found leaves the line list empty. Any other status, a failed status call included,
  // goes to the regular-file test below.
  if (status.type() == std::filesystem::file_type::not_found) return;
  const std::optional<std::string> contents =
      std::filesystem::is_regular_file(status) ? ReadWholeFile(path_) : std::nullopt;
  if (!contents) {
    // A folder or a failed read marks the file unreadable and leaves the list empty, so Save
    // refuses to write over it.
    unreadable_ = true;
    return;
  }
  SplitLines(*contents);
}

ProfileFile::ProfileFile(std::filesystem::path path, std::string_view contents)
    : path_(std::move(path)) {
  SplitLines(contents);
}

void ProfileFile::SplitLines(std::string_view text) {
  // Each NextLine result gives the text as [begin, end) and the line end as [end, next). The loop
  // stops once next reaches the size, so an empty text gives no lines.
  for (size_t start = 0; start < text.size();) {
    const TextLine line = NextLine(text, start);
    lines_.push_back({std::string(text.substr(line.begin, line.end - line.begin)),
                      std::string(text.substr(line.end, line.next - line.end))});
    start = line.next;
  }
}

std::optional<ProfileFile::SectionRange> ProfileFile::FindSection(std::string_view section) const {
  const std::string_view wanted = Trim(section);
  if (wanted.empty()) return std::nullopt;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const ParsedLine header = Parse(lines_[i].text);
    if (header.kind != LineKind::Section || !SameTextFolded(header.name, wanted)) continue;
    // The first matching header wins. Its body runs to the next header or to the end of the file:
    // headers at 0 and 4 give {0, 1, 4}.
    size_t end = i + 1;
    while (end < lines_.size() && Parse(lines_[end].text).kind != LineKind::Section) ++end;
    return SectionRange{i, i + 1, end};
  }
  return std::nullopt;
}

std::optional<size_t> ProfileFile::FindKey(const SectionRange& range, std::string_view key) const {
  const std::string_view wanted = Trim(key);
  // An empty body yields nothing. An empty key never matches, because Parse gives key lines a
  // non-empty name.
  for (size_t i = range.begin; i < range.end; ++i) {
    const ParsedLine line = Parse(lines_[i].text);
    if (line.kind == LineKind::Key && SameTextFolded(line.name, wanted)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> ProfileFile::Find(std::string_view section, std::string_view key) const {
  const std::optional<SectionRange> range = FindSection(section);
  if (!range) return std::nullopt;
  const std::optional<size_t> index = FindKey(*range, key);
  if (!index) return std::nullopt;
  return std::string(Unquote(Parse(lines_[*index].text).value));
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  std::optional<std::string> value = Find(section, key);
  // The default is used only when the section or the key is missing; an empty value is returned as
  // empty.
  return value ? std::move(*value) : std::string(defaultValue);
}

int ProfileFile::KeyCount(std::string_view section) const {
  const std::optional<SectionRange> range = FindSection(section);
  if (!range) return 0;
  int count = 0;
  for (size_t i = range->begin; i < range->end; ++i) {
    if (Parse(lines_[i].text).kind == LineKind::Key) ++count;
  }
  return count;
}

std::string ProfileFile::NewLineEnd() const {
  for (const Line& line : lines_) {
    // The first line end in file order is used; a file with no line ends gets CR LF.
    if (!line.end.empty()) return line.end;
  }
  return "\r\n";
}

void ProfileFile::InsertLine(size_t index, std::string text) {
  const std::string end = NewLineEnd();
  // A last line without a line end gets one first, or the new text would join it on save.
  if (index > 0 && lines_[index - 1].end.empty()) lines_[index - 1].end = end;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), Line{std::move(text), end});
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  const std::string_view sectionName = Trim(section);
  const std::string_view keyName = Trim(key);
  // Names are trimmed before the checks and are stored trimmed.
  if (!StorableSection(sectionName) || !StorableKey(keyName)) return false;
  const std::string encoded = Encode(value);

  const std::optional<SectionRange> range = FindSection(sectionName);
  if (!range) {
    InsertLine(lines_.size(), "[" + std::string(sectionName) + "]");
    InsertLine(lines_.size(), std::string(keyName) + "=" + encoded);
    modified_ = true;
    return true;
  }
  if (const std::optional<size_t> index = FindKey(*range, keyName)) {
    Line& line = lines_[*index];
    const ParsedLine parsed = Parse(line.text);
    // An unchanged value keeps its line as it is, spacing and quotes included.
    if (Unquote(parsed.value) == Unquote(encoded)) return true;
    // The existing name is kept as spelled, but the blanks around "=" are dropped: "Key = a"
    // becomes "Key=b".
    line.text = std::string(parsed.name) + "=" + encoded;
    modified_ = true;
    return true;
  }
  // Each key line moves the insert point after itself, so trailing blanks and comments stay below
  // the new key. With header 3, a key at 4 and a blank at 5, the key goes in at 5; a section
  // without keys gets it right after its header.
  size_t insertAt = range->begin;
  for (size_t i = range->begin; i < range->end; ++i) {
    if (Parse(lines_[i].text).kind == LineKind::Key) insertAt = i + 1;
  }
  InsertLine(insertAt, std::string(keyName) + "=" + encoded);
  modified_ = true;
  return true;
}

std::string ProfileFile::Contents() const {
  std::string contents;
  for (const Line& line : lines_) {
    contents += line.text;
    contents += line.end;
  }
  return contents;
}

std::string ProfileFile::Save() {
  if (!modified_) return {};
  if (unreadable_) {
    return "Cannot write file " + path_.string() + ". The file could not be read.";
  }
  std::string error = WriteFileAtomic(path_, Contents());
  // A failed write leaves modified_ set, so a later Save tries again.
  if (error.empty()) modified_ = false;
  return error;
}

std::string ReadProfileString(const std::filesystem::path& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
  return ProfileFile(path).ReadString(section, key, defaultValue);
}

std::string WriteProfileString(const std::filesystem::path& path, std::string_view section,
                               std::string_view key, std::string_view value) {
  ProfileFile file(path);
  if (!file.WriteString(section, key, value)) {
    return "Cannot write key " + std::string(key) + " of section " + std::string(section) +
           " to file " + path.string() + ".";
  }
  // An unchanged value leaves modified_ unset, so Save writes nothing and returns an empty text.
  return file.Save();
}

}  // namespace kestro
