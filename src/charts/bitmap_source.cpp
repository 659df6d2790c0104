/*
 * Provides the two byte sources the bitmap reader draws from: a file read with positioned reads,
 * and a span of bytes already in memory. The file constructor opens the path, accepts only a
 * regular file and takes its size once from fstat; each later ReadAt names its own offset, so no
 * file position is shared between reads. Failures to open or read throw DataError with the path
 * and the system's reason.
 */
#include "charts/bitmap_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/data_error.h"

namespace kestro {
namespace {

[[nodiscard]] std::string SystemReason() {
  return std::strerror(errno);
}

}  // namespace

BitmapFile::BitmapFile(const std::filesystem::path& path) : path_(path) {
  descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) {
    throw DataError("Cannot open " + path.string() + ": " + SystemReason());
  }
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    // The reason is taken before close, which may change errno; status was zero-initialised, so
    // when fstat itself failed S_ISDIR is false and the system reason is used.
    const std::string reason = S_ISDIR(status.st_mode) ? "it is a folder" : SystemReason();
    ::close(descriptor_);
    descriptor_ = -1;
    throw DataError("Cannot read " + path.string() + ": " + reason);
  }
  size_ = static_cast<std::int64_t>(status.st_size);
}

BitmapFile::~BitmapFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::size_t BitmapFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
  // A negative offset transfers nothing, as a read past the end does.
  if (offset < 0) return 0;
  std::size_t got = 0;
  // A short read before the end is completed, as a stream read would be.
  while (got < out.size()) {
    const ssize_t n = ::pread(descriptor_, out.data() + got, out.size() - got,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
    if (n < 0) {
      // A read interrupted by a signal is retried rather than reported.
      if (errno == EINTR) continue;
      throw DataError("Cannot read " + path_.string() + ": " + SystemReason());
    }
    // Zero bytes means end of file: the loop stops and the count so far, fewer than asked, is
    // returned.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

std::size_t BitmapBytes::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
  // Rejecting offsets at or past the end also keeps the subtraction below from wrapping; with 10
  // bytes, offset 8 and a 4-byte out, count is 2.
  if (offset < 0 || offset >= Size()) return 0;
  const std::size_t count = std::min(out.size(), bytes_.size() - static_cast<std::size_t>(offset));
  std::copy_n(bytes_.begin() + offset, count, out.begin());
  return count;
}

}  // namespace kestro
