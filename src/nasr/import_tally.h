#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::nasr {

// What an import left out, counted by reason, with the first few cases of each for the summary.
class ImportTally {
 public:
  struct Reason {
    std::string reason;
    std::size_t count = 0;
    std::vector<std::string> examples;  // at most kExamples
  };
  static constexpr std::size_t kExamples = 5;

  void Skip(std::string_view reason, std::string example);
  [[nodiscard]] const std::vector<Reason>& reasons() const noexcept { return reasons_; }
  [[nodiscard]] std::size_t Count(std::string_view reason) const noexcept;
  [[nodiscard]] std::size_t Total() const noexcept;

 private:
  std::vector<Reason> reasons_;  // in the order first met
};

}  // namespace kestro::nasr
