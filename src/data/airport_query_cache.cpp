/*
 * Empties the box query's memory, releasing vector storage, and counts the emptying in generation.
 */
#include "data/airport_query_cache.h"

namespace kestro {

void AirportQueryCache::Clear() noexcept {
  sources = Sources{};
  std::vector<Candidate>().swap(candidates);
  std::vector<Airport>().swap(airports);
  ++generation;
}

}  // namespace kestro
