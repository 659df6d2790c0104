/*
 * Keeps the counts in a list searched by reason text, so reasons stay in the order first met. Each
 * reason keeps only its first kExamples examples while its count goes on.
 */
#include "nasr/import_tally.h"

namespace kestro::nasr {

void ImportTally::Skip(std::string_view reason, std::string example) {
  for (Reason& known : reasons_) {
    if (known.reason == reason) {
      ++known.count;
      if (known.examples.size() < kExamples) known.examples.push_back(std::move(example));
      return;
    }
  }
  // A new reason starts with a count of 1 and this call's example.
  reasons_.push_back({std::string(reason), 1, {std::move(example)}});
}

std::size_t ImportTally::Count(std::string_view reason) const noexcept {
  for (const Reason& known : reasons_) {
    if (known.reason == reason) return known.count;
  }
  return 0;
}

std::size_t ImportTally::Total() const noexcept {
  std::size_t total = 0;
  for (const Reason& known : reasons_) total += known.count;
  return total;
}

}  // namespace kestro::nasr
