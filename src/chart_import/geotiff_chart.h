#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart_import/chart_geometry.h"
#include "charts/chart_image.h"

namespace kestro {

// Where an FAA chart comes from: the image inside GDAL's reach ("/vsizip/..." for one in a zip),
// the metadata page beside it when there is one, and the image's own name.
struct ChartSource {
  std::string imagePath;                // as GDAL opens it
  std::optional<std::string> pagePath;  // as GDAL opens it
  std::string imageName;                // "Seattle SEC.tif"
};

// The chart in a ".tif" file, or the one chart image of an FAA zip: the file named
// "<place> SEC.tif" or "<place> TAC.tif", not the zip's other images (flyway charts and the like).
// Throws DataError naming the file and what is wrong (no chart in the zip, or several).
[[nodiscard]] ChartSource FindChartSource(const std::filesystem::path& tifOrZip);

// The whole of a small file as GDAL reads it (also from inside a zip); throws DataError when it
// cannot be read or is larger than maxBytes.
[[nodiscard]] std::string ReadSourceFile(const std::string& path, std::size_t maxBytes);

// An open GeoTIFF chart checked to be what the program can use: one 8-bit band with a colour
// table, in a Lambert conformal conic projection with two standard parallels, in metres, on the
// GRS80 or WGS84 ellipsoid, with square pixels.
class GeoTiffChart {
 public:
  // Throws DataError naming the file and what is wrong.
  explicit GeoTiffChart(const std::string& imagePath);
  ~GeoTiffChart();
  GeoTiffChart(const GeoTiffChart&) = delete;
  GeoTiffChart& operator=(const GeoTiffChart&) = delete;

  [[nodiscard]] const ChartSheet& sheet() const noexcept { return sheet_; }
  // The colour table, entries it lacks black.
  [[nodiscard]] const std::array<PaletteEntry, 256>& palette() const noexcept { return palette_; }
  // Reads rows [first, first + count) into rows (width bytes each, top row first). Throws
  // DataError when the file cannot be read.
  void ReadRows(std::int32_t first, std::int32_t count, std::vector<std::uint8_t>& rows) const;

 private:
  struct Dataset;
  std::unique_ptr<Dataset> dataset_;
  std::string path_;
  ChartSheet sheet_;
  std::array<PaletteEntry, 256> palette_{};
};

// While it lives, GDAL keeps its messages to itself (they come back as DataError texts), writes
// no ".aux.xml" files beside what it reads, and caches at most a modest amount of image data.
class QuietGdal {
 public:
  QuietGdal();
  ~QuietGdal();
  QuietGdal(const QuietGdal&) = delete;
  QuietGdal& operator=(const QuietGdal&) = delete;
};

}  // namespace kestro
