#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

// The columns of a CSV file found by their header names, so a file that gains, loses or reorders
// columns is still read right. Names are compared without regard to case and surrounding blanks.
class CsvColumns {
 public:
  // wanted: the names the caller reads, in the order of its own column numbers.
  CsvColumns(const std::vector<std::string>& header, std::span<const std::string_view> wanted);

  // The field of the caller's column i in a record, without blanks at either end; empty when
  // the file has no such column or the record is shorter.
  [[nodiscard]] std::string_view Get(const std::vector<std::string>& record,
                                     std::size_t column) const noexcept;
  [[nodiscard]] bool Has(std::size_t column) const noexcept;
  // The wanted names the header lacks, in the caller's order.
  [[nodiscard]] std::vector<std::string_view> Missing() const;
  // Fields of the header.
  [[nodiscard]] std::size_t headerSize() const noexcept { return headerSize_; }

 private:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  std::vector<std::size_t> positions_;
  std::span<const std::string_view> wanted_;
  std::size_t headerSize_ = 0;
};

}  // namespace kestro
