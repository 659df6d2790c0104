#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestro {

// The lines of the name index ("ID=offset", in file order) with a map from each identifier,
// folded to upper case, to its first line, so that a lookup finds the first matching line without
// scanning the list. The lines can only be replaced as a whole, which keeps the map true to them.
class NameIndexList {
 public:
  NameIndexList() = default;
  explicit NameIndexList(std::vector<std::string> lines) { Assign(std::move(lines)); }
  NameIndexList& operator=(std::vector<std::string> lines) {
    Assign(std::move(lines));
    return *this;
  }

  [[nodiscard]] const std::vector<std::string>& lines() const noexcept { return lines_; }
  [[nodiscard]] std::size_t size() const noexcept { return lines_.size(); }
  [[nodiscard]] bool empty() const noexcept { return lines_.empty(); }
  [[nodiscard]] const std::string& operator[](std::size_t position) const {
    return lines_[position];
  }
  void clear() noexcept { Assign({}); }

  // Position of the first line whose identifier equals the given one without regard to ASCII case.
  [[nodiscard]] std::optional<std::size_t> FirstLineOf(std::string_view identifier) const;

 private:
  void Assign(std::vector<std::string> lines);

  std::vector<std::string> lines_;
  std::unordered_map<std::string, std::size_t> firstLine_;
};

}  // namespace kestro
