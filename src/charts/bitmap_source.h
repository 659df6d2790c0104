#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace kestro {

// Where the bitmap reader takes its bytes from: a chart image file, or bytes already in memory
// (tests and fuzzing). Reads name their offset, so the reader never keeps a file position.
class BitmapSource {
 public:
  virtual ~BitmapSource() = default;
  // The number of bytes, measured when the source was opened.
  [[nodiscard]] virtual std::int64_t Size() const = 0;
  // Copies up to out.size() bytes from the offset into out and returns how many it copied: fewer
  // at the end of the bytes, none at or past it (a read past the end transfers nothing). Throws
  // DataError when the bytes cannot be read.
  virtual std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) = 0;
};

// A file opened for reading; closed when the object goes.
class BitmapFile final : public BitmapSource {
 public:
  // Throws DataError naming the file when it cannot be opened.
  explicit BitmapFile(const std::filesystem::path& path);
  ~BitmapFile() override;
  BitmapFile(const BitmapFile&) = delete;
  BitmapFile& operator=(const BitmapFile&) = delete;

  [[nodiscard]] std::int64_t Size() const override { return size_; }
  std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override;

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  std::int64_t size_ = 0;
};

// Bytes in memory, which the caller keeps alive while the source is used.
class BitmapBytes final : public BitmapSource {
 public:
  explicit BitmapBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  [[nodiscard]] std::int64_t Size() const override {
    return static_cast<std::int64_t>(bytes_.size());
  }
  std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace kestro
