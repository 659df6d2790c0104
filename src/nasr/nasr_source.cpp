/*
 * Loads the five NASR CSV files into NasrFiles, either from a folder or from one or more zip
 * archives read with minizip. Slots and kFileNames line up by index, so each loop fills a slot
 * with the file at the same position. ReadZipEntry scans a zip's directory for an entry whose base
 * name matches without regard to case and refuses entries above the byte limit. It reads the entry
 * with a check against data longer or shorter than the directory states. Failures are thrown as
 * DataError, while a missing entry is returned as an empty optional so that the next zip can be
 * tried.
 */
#include "nasr/nasr_source.h"

#include <minizip/unzip.h>

#include <array>
#include <cstdint>
#include <optional>
#include <system_error>

#include "common/ascii_case.h"
#include "common/data_error.h"
#include "common/text_file.h"
#include "nasr/nasr_columns.h"

namespace kestro::nasr {
namespace {

// The five files in the order NasrFiles holds them.
[[nodiscard]] std::array<CsvFile*, 5> Slots(NasrFiles& files) {
  return {&files.aptBase, &files.aptRwy, &files.aptRwyEnd, &files.aptCon, &files.frq};
}
constexpr std::array<std::string_view, 5> kFileNames{
    AptBase::kFileName, AptRwy::kFileName, AptRwyEnd::kFileName, AptCon::kFileName, Frq::kFileName};

// Closes the zip however the reading ends.
class ZipHandle {
 public:
  // unzOpen64 gives null when the file cannot be opened as a zip. ReadZipEntry checks for that
  // before any other call.
  explicit ZipHandle(const std::filesystem::path& path) : zip_(unzOpen64(path.c_str())) {}
  ~ZipHandle() {
    if (zip_ != nullptr) unzClose(zip_);
  }
  ZipHandle(const ZipHandle&) = delete;
  ZipHandle& operator=(const ZipHandle&) = delete;
  [[nodiscard]] unzFile get() const noexcept { return zip_; }

 private:
  unzFile zip_;
};

[[nodiscard]] std::string_view BaseName(std::string_view entry) {
  // Both slash kinds are accepted, so "CSV/APT_BASE.csv" and "CSV\APT_BASE.csv" both give
  // "APT_BASE.csv".
  const std::size_t slash = entry.find_last_of("/\\");
  return slash == std::string_view::npos ? entry : entry.substr(slash + 1);
}

[[nodiscard]] std::string ReadCurrentEntry(unzFile zip, const std::string& where,
                                           std::uint64_t size) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    throw DataError("Cannot read " + where + ": the entry is damaged or encrypted.");
  }
  std::string contents;
  // The size was already checked against maxBytes by the caller, so this reserve is bounded.
  contents.reserve(static_cast<std::size_t>(size));
  std::array<char, 1 << 16> buffer{};
  int got = 0;
  bool longer = false;  // the directory's size may lie; never read past it
  while ((got = unzReadCurrentFile(zip, buffer.data(), buffer.size())) > 0) {
    // Reading stops before any chunk that would go past the stated size is appended.
    if (contents.size() + static_cast<std::size_t>(got) > size) {
      longer = true;
      break;
    }
    contents.append(buffer.data(), static_cast<std::size_t>(got));
  }
  // The entry is closed before any error is thrown. When the entry was read to its end, minizip's
  // close also reports a CRC mismatch.
  const int closed = unzCloseCurrentFile(zip);
  // A negative got is a read error. A final size other than the stated one means the data was cut
  // short.
  if (longer || got < 0 || closed != UNZ_OK || contents.size() != size) {
    throw DataError("Cannot read " + where + ": the entry is damaged.");
  }
  return contents;
}

}  // namespace

std::optional<std::string> ReadZipEntry(const std::filesystem::path& path, std::string_view name,
                                        std::uintmax_t maxBytes) {
  const ZipHandle zip(path);
  if (zip.get() == nullptr) {
    throw DataError("Cannot open " + path.string() + ": it is not a zip file or cannot be read.");
  }
  const std::string where = std::string(name) + " in " + path.string();
  for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK;
       status = unzGoToNextFile(zip.get())) {
    unz_file_info64 info{};
    std::array<char, 1024> entryName{};
    // Passing one byte less than the buffer keeps a terminating zero in the zero-filled array.
    // entryName.data() therefore stays a C string even when the name is truncated.
    if (unzGetCurrentFileInfo64(zip.get(), &info, entryName.data(), entryName.size() - 1, nullptr,
                                0, nullptr, 0) != UNZ_OK) {
      throw DataError("Cannot read " + path.string() + ": its directory is damaged.");
    }
    if (!SameTextFolded(BaseName(entryName.data()), name)) continue;
    // The limit is shown in megabytes by shifting right by 20, so a limit of 1 << 30 bytes reads
    // "1024 MB".
    if (info.uncompressed_size > maxBytes) {
      throw DataError("Cannot read " + where + ": it is larger than " +
                      std::to_string(maxBytes >> 20) + " MB.");
    }
    // The first matching entry is returned, and any later entry of the same name is ignored.
    return ReadCurrentEntry(zip.get(), where, info.uncompressed_size);
  }
  return std::nullopt;
}

NasrFiles ReadNasrFolder(const std::filesystem::path& folder) {
  NasrFiles files;
  const auto slots = Slots(files);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::filesystem::path path = ResolveFileName(folder, kFileNames[i]);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file_size error is checked first. is_regular_file then rejects a directory or other
    // non-file of that name.
    if (error || !std::filesystem::is_regular_file(path, error)) {
      throw DataError("File " + path.string() + " does not exist.");
    }
    // The size is checked before the file is read, so an oversized file is never loaded.
    if (size > kMaxNasrFileBytes) {
      throw DataError("File " + path.string() + " is larger than " +
                      std::to_string(kMaxNasrFileBytes >> 20) + " MB.");
    }
    auto contents = ReadWholeFile(path);
    if (!contents) throw DataError("Cannot read file " + path.string() + ".");
    slots[i]->name = kFileNames[i];
    slots[i]->contents = std::move(*contents);
  }
  return files;
}

NasrFiles ReadNasrZips(const std::vector<std::filesystem::path>& zips) {
  NasrFiles files;
  const auto slots = Slots(files);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    std::optional<std::string> contents;
    // The zips are tried in the order given, and the first one holding the file wins. Each zip is
    // opened again for every file looked up.
    for (const auto& zip : zips) {
      contents = ReadZipEntry(zip, kFileNames[i], kMaxNasrFileBytes);
      if (contents) break;
    }
    if (!contents) {
      std::string names;
      // All zip paths are joined with " or " for the message.
      for (const auto& zip : zips) names += (names.empty() ? "" : " or ") + zip.string();
      throw DataError("No " + std::string(kFileNames[i]) + " in " + names + ".");
    }
    slots[i]->name = kFileNames[i];
    slots[i]->contents = std::move(*contents);
  }
  return files;
}

}  // namespace kestro::nasr
