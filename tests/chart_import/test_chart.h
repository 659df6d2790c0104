#pragma once

// A small FAA-style chart written with GDAL: a one-band 8-bit palette GeoTIFF (LZW) in a Lambert
// conformal conic projection with standard parallels 45 and 33 on NAD83, its central meridian
// inside the sheet, 127 m pixels, north-up or turned by a small angle; and PROJ's pixel of a
// position on it, the truth the import is checked against.
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <proj.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace kestro::testing {

struct TestChartSpec {
  double turnDegrees = 0;  // the image turned clockwise against north-up
  std::string projection =
      "+proj=lcc +lat_1=45 +lat_2=33 +lat_0=38.5 +lon_0=-90.5 +x_0=0 +y_0=0 +datum=NAD83 "
      "+units=m +no_defs";
  int bands = 1;  // 3 gives an RGB image
  bool palette = true;
};

// The sheet covers about 37.2 to 39.8 N and 92.4 to 88.6 W.
inline constexpr double kPixelMetres = 127.0;
inline constexpr int kWidth = 2600;
inline constexpr int kHeight = 2300;

// Palette index of a pixel, and the colour of an index.
inline std::uint8_t TestPixel(int column, int row) {
  return static_cast<std::uint8_t>((column * 7 + row * 3) % 16);
}
inline std::array<std::uint8_t, 3> TestColour(int index) {
  return {static_cast<std::uint8_t>(index * 16), static_cast<std::uint8_t>(255 - index * 16),
          static_cast<std::uint8_t>(index * 5)};
}

// GDAL's geotransform: the sheet centred on (38.5 N, 90.5 W), turned by turnDegrees.
inline std::array<double, 6> TestGeoTransform(double turnDegrees) {
  const double turn = turnDegrees * std::numbers::pi / 180.0;
  const double p = kPixelMetres;
  const double centreX = 0;
  const double centreY = 0;
  const double a = p * std::cos(turn);
  const double b = p * std::sin(turn);
  const double x0 = centreX - (kWidth / 2.0 * a + kHeight / 2.0 * b);
  const double y0 = centreY - (kWidth / 2.0 * b - kHeight / 2.0 * a);
  return {x0, a, b, y0, b, -a};
}

inline void WriteTestChart(const std::filesystem::path& path, const TestChartSpec& spec) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  ASSERT_NE(driver, nullptr);
  char** options = nullptr;
  options = CSLSetNameValue(options, "COMPRESS", "LZW");
  GDALDataset* data = driver->Create(path.c_str(), kWidth, kHeight, spec.bands, GDT_Byte, options);
  CSLDestroy(options);
  ASSERT_NE(data, nullptr);
  std::array<double, 6> transform = TestGeoTransform(spec.turnDegrees);
  data->SetGeoTransform(transform.data());
  OGRSpatialReference srs;
  ASSERT_EQ(srs.importFromProj4(spec.projection.c_str()), OGRERR_NONE);
  data->SetSpatialRef(&srs);
  std::vector<std::uint8_t> row(kWidth);
  for (int band = 1; band <= spec.bands; ++band) {
    GDALRasterBand* raster = data->GetRasterBand(band);
    if (spec.palette && spec.bands == 1) {
      GDALColorTable table;
      for (int i = 0; i < 16; ++i) {
        const auto colour = TestColour(i);
        const GDALColorEntry entry{colour[0], colour[1], colour[2], 255};
        table.SetColorEntry(i, &entry);
      }
      raster->SetColorTable(&table);
      raster->SetColorInterpretation(GCI_PaletteIndex);
    }
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) row[static_cast<std::size_t>(x)] = TestPixel(x, y);
      ASSERT_EQ(raster->RasterIO(GF_Write, 0, y, kWidth, 1, row.data(), kWidth, 1, GDT_Byte, 0, 0,
                                 nullptr),
                CE_None);
    }
  }
  GDALClose(data);
}

// The FAA's metadata page, one element a line.
inline std::string TestMetadataPage(const std::string& ending, const std::string& beginning) {
  return "<html><body><dl>\n"
         "<dt><em>Title:</em> Testville SEC</dt>\n"
         "<dt><em>Beginning_Date:</em> " +
         beginning +
         "</dt>\n"
         "<dt><em>Ending_Date:</em> " +
         ending +
         "</dt>\n"
         "<dt><em>Standard_Parallel:</em> 45.000000</dt>\n"
         "<dt><em>Standard_Parallel:</em> 33.000000</dt>\n"
         "<dt><em>Longitude_of_Central_Meridian:</em> -90.500000</dt>\n"
         "<dt><em>Latitude_of_Projection_Origin:</em> 38.500000</dt>\n"
         "</dl></body></html>\n";
}

// PROJ's projection of positions on the test sheet, and the pixel they fall in.
class ProjTruth {
 public:
  explicit ProjTruth(double turnDegrees) : transform_(TestGeoTransform(turnDegrees)) {
    context_ = proj_context_create();
    lcc_ = proj_create(context_,
                       "+proj=lcc +lat_1=45 +lat_2=33 +lat_0=38.5 +lon_0=-90.5 +x_0=0 +y_0=0 "
                       "+ellps=GRS80");
  }
  ~ProjTruth() {
    proj_destroy(lcc_);
    proj_context_destroy(context_);
  }
  ProjTruth(const ProjTruth&) = delete;
  ProjTruth& operator=(const ProjTruth&) = delete;

  // Column and row (from the top) measured from the image's top-left corner, GDAL's convention:
  // the pixel (i, j) spans [i, i + 1) x [j, j + 1).
  [[nodiscard]] std::array<double, 2> Corner(double lat, double lon) const {
    const PJ_COORD position = proj_coord(proj_torad(lon), proj_torad(lat), 0, 0);
    const PJ_COORD projected = proj_trans(lcc_, PJ_FWD, position);
    const auto& gt = transform_;
    const double x = projected.xy.x - gt[0];
    const double y = projected.xy.y - gt[3];
    const double determinant = gt[1] * gt[5] - gt[2] * gt[4];
    return {(gt[5] * x - gt[2] * y) / determinant, (gt[1] * y - gt[4] * x) / determinant};
  }

 private:
  std::array<double, 6> transform_;
  PJ_CONTEXT* context_ = nullptr;
  PJ* lcc_ = nullptr;
};

}  // namespace kestro::testing
