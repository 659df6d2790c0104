/*
 * Opens extract files by descriptor and reads single lines at the offsets the index lists give,
 * first checking that each offset lies inside the file and starts a line. The constructor records
 * size and stamp once, so offsets are measured against the file as opened. StaleIndex builds the
 * error asking for rebuilt indexes, and the stamp helpers let caches tell whether a file changed.
 */
#include "data/extract_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "common/data_error.h"
#include "data/airport_database.h"

namespace kestro {
namespace {

// Modification time in nanoseconds: tv_sec 2 with tv_nsec 5 gives 2000000005; together with
// device, inode and size it tells one version of a file from another.
[[nodiscard]] FileStamp StampOf(const struct stat& status) noexcept {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

}  // namespace

DataError StaleIndex(const IndexLineRef& where, const std::string& what) {
  std::string folder = where.files != nullptr ? where.files->DataFolder : std::string();
  // A placeholder folder keeps the rebuild command shown to the user from lacking its argument.
  if (folder.empty()) folder = "DATA_FOLDER";
  return DataError("Error in " + where.Name() + ": " + what +
                   ". The index files do not belong to the extract files; rebuild them with "
                   "\"kestro-cli index " +
                   folder + "\".");
}

bool DataFileExists(const std::filesystem::path& path) noexcept {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<FileStamp> RegularFileStamp(const std::filesystem::path& path) noexcept {
  struct stat status {};
  // A failed stat and a non-regular file such as a folder both give nothing.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return StampOf(status);
}

ExtractFile::ExtractFile(std::filesystem::path path) : path_(std::move(path)) {
  descriptor_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) {
    throw DataError("Cannot open file " + path_.string() + ". " + std::strerror(errno));
  }
  struct stat status {};
  if (::fstat(descriptor_, &status) == 0) {
    stamp_ = StampOf(status);
    // sizeBytes_ stays 0 when fstat fails or the file is empty, so every offset then counts as
    // beyond the end.
    if (status.st_size > 0) sizeBytes_ = status.st_size;
  }
}

ExtractFile::~ExtractFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::string ExtractFile::ReadIndexedLine(std::int64_t offset, const IndexLineRef& where) {
  if (offset >= sizeBytes_) {
    throw DataError("Error in " + where.Name() + ": offset " + std::to_string(offset) +
                    " lies beyond the end of " + path_.string() + " (" +
                    std::to_string(sizeBytes_) + " bytes).");
  }
  if (!StartsLine(offset))
    throw StaleIndex(where, "offset " + std::to_string(offset) + " of " + path_.string() +
                                " does not start a line");
  std::string line = ReadLineAt(descriptor_, offset);
  // ReadLineAt cuts lines at kMaxLineBytes, so a line of that length may be cut short and is
  // refused rather than returned.
  if (line.size() >= kMaxLineBytes) {
    throw DataError("Error in " + where.Name() + ": the line of " + path_.string() + " at offset " +
                    std::to_string(offset) + " is longer than " + std::to_string(kMaxLineBytes) +
                    " bytes.");
  }
  return line;
}

bool ExtractFile::StartsLine(std::int64_t offset) const {
  if (offset == 0) return true;
  char before = 0;
  ssize_t got = 0;
  do {
    // pread reads the byte before the offset without moving the descriptor's position; a read
    // interrupted by a signal is retried.
    got = ::pread(descriptor_, &before, 1, static_cast<off_t>(offset - 1));
  } while (got < 0 && errno == EINTR);
  return got == 1 && (before == '\r' || before == '\n');
}

}  // namespace kestro
