/*
 * Reads whole files as raw bytes, splits them into lines or joins lines with CR LF, and finds a
 * file in a folder by name regardless of ASCII case.
 */
#include "common/text_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "common/ascii_case.h"
#include "common/line_split.h"

namespace kestro {

std::vector<std::string> SplitTextLines(std::string_view contents) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < contents.size();) {
    const TextLine line = NextLine(contents, start);
    // Line ends are dropped; the splitting follows NextLine, as the profile loader does.
    lines.emplace_back(contents.substr(line.begin, line.end - line.begin));
    start = line.next;
  }
  return lines;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // A folder opens like a file, and the read of it (or of a failing disk) throws from inside
  // the stream buffer rather than setting the stream's state.
  try {
    std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A stream that went bad while reading gives nothing rather than a partial text.
    if (in.bad()) return std::nullopt;
    return contents;
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
}

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path) {
  auto contents = ReadWholeFile(path);
  if (!contents) return std::nullopt;
  return SplitTextLines(*contents);
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t total = 0;
  // Two bytes per line are reserved because every line, the last included, gets CR LF.
  for (const auto& line : lines) total += line.size() + 2;
  std::string result;
  result.reserve(total);
  for (const auto& line : lines) {
    result += line;
    result += "\r\n";
  }
  return result;
}

std::filesystem::path ResolveFileName(const std::filesystem::path& folder,
                                      std::string_view fileName) {
  std::filesystem::path exact = folder / std::string(fileName);
  std::error_code error;
  // The exact name wins when it exists; an error while checking counts as not existing.
  if (std::filesystem::exists(exact, error)) return exact;
  // An error opening or stepping the folder ends the search. The first entry in iteration order
  // whose whole name matches wins, and with no match the exact path is returned even though it
  // does not exist.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (SameTextFolded(it->path().filename().string(), fileName)) return it->path();
  }
  return exact;
}

}  // namespace kestro
