#pragma once

#include <filesystem>
#include <string>

#include "charts/chart_image.h"

namespace kestro::cli {

// Writes the image as a PNG with its palette. An empty text on success, else the reason. Built
// with Qt's image writer where the program has Qt; without it every call fails and says so.
[[nodiscard]] std::string WriteChartImagePng(const ChartImage& image,
                                             const std::filesystem::path& path);

}  // namespace kestro::cli
