#pragma once

#include <string_view>

namespace kestro {

// The sentences the component decodes. Today's receivers talk as "GN" (several satellite
// systems) or name one system, so RMC, GGA and GSA are decoded alike from the talkers GP, GN, GL,
// GA, GB, GQ and BD; every other identifier is accepted without decoding.
enum class NmeaSentenceKind { Other, RMC, GGA, GSA };

[[nodiscard]] NmeaSentenceKind ClassifyNmeaSentence(std::string_view identifier) noexcept;

}  // namespace kestro
