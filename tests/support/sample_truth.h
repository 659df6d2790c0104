#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "charts/raster_map.h"
#include "support/sample_copy.h"

namespace kestro::testing {

// A graticule intersection of a generated sample chart and its true pixel (column, row from the
// top), as the chart generator computed it.
struct TruthPoint {
  double lat = 0;
  double lon = 0;
  double x = 0;
  double y = 0;
};

// The "<name>.truth.csv" of a sample chart: its points, and its "# model:" line as a chart.
struct SampleTruth {
  std::vector<TruthPoint> points;
  RasterMap model;

  // The true pixel of an intersection; fails the test when the file does not list it.
  [[nodiscard]] TruthPoint At(double lat, double lon) const {
    for (const TruthPoint& point : points) {
      if (std::abs(point.lat - lat) < 1e-9 && std::abs(point.lon - lon) < 1e-9) return point;
    }
    ADD_FAILURE() << "no truth point " << lat << ", " << lon;
    return {};
  }
};

inline SampleTruth ReadSampleTruth(const std::string& chartName) {
  SampleTruth truth;
  std::ifstream in(kSampleDataFolder / (chartName + ".truth.csv"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("# model:", 0) == 0) {
      std::istringstream words(line.substr(8));
      std::string word;
      while (words >> word) {
        const std::size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        const double value = std::stod(word.substr(equals + 1));
        RasterMap& m = truth.model;
        if (key == "Scale") m.Scale = value;
        if (key == "Rotate") m.Rotate = value;
        if (key == "XLeft") m.XLeft = static_cast<std::int32_t>(value);
        if (key == "YBottom") m.YBottom = static_cast<std::int32_t>(value);
        if (key == "LatBottom") m.LatBottom = value;
        if (key == "LonLeft") m.LonLeft = value;
        if (key == "LatTop") m.LatTop = value;
        if (key == "LonRight") m.LonRight = value;
        if (key == "StdParallel1") m.StdParallel1 = value;
        if (key == "StdParallel2") m.StdParallel2 = value;
        if (key == "ImageWidth") m.ImageWidth = static_cast<std::int32_t>(value);
        if (key == "ImageHeight") m.ImageHeight = static_cast<std::int32_t>(value);
      }
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    TruthPoint point;
    char comma = 0;
    std::istringstream fields(line);
    fields >> point.lat >> comma >> point.lon >> comma >> point.x >> comma >> point.y;
    truth.points.push_back(point);
  }
  return truth;
}

}  // namespace kestro::testing
