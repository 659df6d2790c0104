#include "data/extract_line_scanner.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/data_error.h"
#include "common/line_split.h"
#include "data/airport_database.h"

namespace kestro {
namespace {

constexpr size_t kChunkBytes = size_t{64} * 1024;

struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

[[nodiscard]] DataError LineTooLong(const std::filesystem::path& path, std::int64_t lineNumber) {
  return DataError("Line " + std::to_string(lineNumber) + " of " + path.string() +
                   " is longer than " + std::to_string(kMaxLineBytes) + " bytes.");
}

}  // namespace

void ScanExtractLines(const std::filesystem::path& path, const ExtractLineVisitor& visit) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw DataError("Cannot open file " + path.string() + ". " + std::strerror(errno));

  std::string pending;             // bytes of lines not yet handed out
  std::int64_t pendingOffset = 0;  // file offset of pending[0]
  std::int64_t lineNumber = 0;
  std::vector<char> chunk(kChunkBytes);
  bool atEnd = false;
  while (!atEnd) {
    const size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
    if (got < chunk.size()) {
      if (std::ferror(file.get()) != 0) {
        throw DataError("Cannot read file " + path.string() + ". " + std::strerror(errno));
      }
      atEnd = true;
    }
    pending.append(chunk.data(), got);

    const std::string_view text = pending;
    size_t start = 0;
    while (start < text.size()) {
      const TextLine line = NextLine(text, start);
      // The line goes on in the next chunk, or its CR may be the first half of CR LF.
      if (!atEnd && (!line.Ended() || line.EndsOnLoneCr(text))) break;
      if (line.end - line.begin >= kMaxLineBytes) throw LineTooLong(path, lineNumber + 1);
      ++lineNumber;
      visit(pendingOffset + static_cast<std::int64_t>(start), lineNumber,
            text.substr(line.begin, line.end - line.begin));
      start = line.next;
    }
    // What waits is a line's text and at most one CR of its line end.
    const size_t waiting = pending.size() - start;
    const bool waitsOnCr = waiting > 0 && pending.back() == '\r';
    if (waiting - (waitsOnCr ? 1 : 0) >= kMaxLineBytes) {
      throw LineTooLong(path, lineNumber + 1);
    }
    pending.erase(0, start);
    pendingOffset += static_cast<std::int64_t>(start);
  }
}

}  // namespace kestro
