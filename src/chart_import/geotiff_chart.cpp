/*
 * Locates an FAA chart image, either a loose ".tif" or the single " SEC.tif" or " TAC.tif" entry
 * of a zip read through GDAL's "/vsizip/" paths, together with a ".htm" page of the same stem in
 * the same folder. GeoTiffChart then opens the image with GDAL and checks its band, colour table,
 * projection, ellipsoid, units and georeferencing before it exposes the sheet, the palette and row
 * reads. FindChartSource, QuietGdal and the GeoTiffChart constructor call RegisterDrivers before
 * they touch GDAL. QuietGdal is a scope guard whose quiet error handler keeps GDAL's last message,
 * which GdalReason appends to DataError texts. The dataset stays open for the chart's lifetime so
 * that ReadRows works after construction.
 */
#include "chart_import/geotiff_chart.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <mutex>

#include "common/ascii_case.h"
#include "common/data_error.h"
#include "common/format.h"

namespace kestro {
namespace {

// Both ellipsoids share the 6378137 m semi-major axis and differ here by about 1.5e-6, so the 1e-6
// tolerance below accepts either one without confusing them.
constexpr double kGrs80InverseFlattening = 298.257222101;
constexpr double kWgs84InverseFlattening = 298.257223563;

// call_once runs GDALAllRegister a single time, even when several threads arrive together.
void RegisterDrivers() {
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

// Returns " (message)" for appending to an error text, or an empty string when GDAL holds no last
// message; it reads whatever error the GDAL call just before it left.
[[nodiscard]] std::string GdalReason() {
  const char* message = CPLGetLastErrorMsg();
  return message != nullptr && *message != '\0' ? std::string(" (") + message + ")" : "";
}

// A suffix longer than the text gives false instead of taking an out-of-range substring.
[[nodiscard]] bool EndsWithFolded(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         SameTextFolded(text.substr(text.size() - suffix.size()), suffix);
}

// Splits on '/' only; a name without a slash is returned whole.
[[nodiscard]] std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Cuts at the last dot: "Seattle SEC.tif" gives "Seattle SEC"; a name without a dot stays whole.
[[nodiscard]] std::string_view Stem(std::string_view name) {
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// The metadata page beside an image: the same name with ".htm", letter case aside, in the
// listing of its folder.
[[nodiscard]] std::optional<std::string> PageBeside(const std::string& folder,
                                                    const std::vector<std::string>& listing,
                                                    std::string_view imageName) {
  // For "Seattle SEC.tif" it looks for "Seattle SEC.htm" and also accepts "SEATTLE SEC.HTM"; the
  // first match in listing order wins.
  std::string wanted(Stem(imageName));
  wanted += ".htm";
  for (const std::string& entry : listing) {
    if (!SameTextFolded(entry, wanted)) continue;
    // The path keeps the entry's own letter case as listed, not the wanted spelling.
    std::string path = folder;
    path += '/';
    path += entry;
    return path;
  }
  return std::nullopt;
}

// With recursive set, the names are relative to folder, so entries inside zip subfolders keep
// their folder part. An unreadable folder gives a null list and an empty vector.
[[nodiscard]] std::vector<std::string> ListFolder(const std::string& folder, bool recursive) {
  std::vector<std::string> names;
  char** list = recursive ? VSIReadDirRecursive(folder.c_str()) : VSIReadDir(folder.c_str());
  for (char** at = list; at != nullptr && *at != nullptr; ++at) names.emplace_back(*at);
  CSLDestroy(list);
  return names;
}

// The leading space means the place name must come first; the text is matched without regard to
// letter case.
[[nodiscard]] bool IsChartImageName(std::string_view name) {
  return EndsWithFolded(name, " SEC.tif") || EndsWithFolded(name, " TAC.tif");
}

}  // namespace

// Errors go to the quiet handler, so they are not printed but remain readable by GdalReason. PAM
// off stops ".aux.xml" files, and the cache is capped at 128 MB for this thread only.
QuietGdal::QuietGdal() {
  RegisterDrivers();
  CPLPushErrorHandler(CPLQuietErrorHandler);
  CPLSetThreadLocalConfigOption("GDAL_PAM_ENABLED", "NO");
  CPLSetThreadLocalConfigOption("GDAL_CACHEMAX", "128");
}

// Clears the thread-local options and pops the handler in reverse order, so nested guards unwind
// as a stack.
QuietGdal::~QuietGdal() {
  CPLSetThreadLocalConfigOption("GDAL_CACHEMAX", nullptr);
  CPLSetThreadLocalConfigOption("GDAL_PAM_ENABLED", nullptr);
  CPLPopErrorHandler();
}

ChartSource FindChartSource(const std::filesystem::path& tifOrZip) {
  RegisterDrivers();
  const std::string given = tifOrZip.string();
  // Anything not ending in ".zip", in any letter case, is taken to be the image itself.
  if (!EndsWithFolded(given, ".zip")) {
    ChartSource source{given, std::nullopt, tifOrZip.filename().string()};
    // A bare file name has no parent path, so the current folder "." is listed instead.
    const std::string folder =
        tifOrZip.has_parent_path() ? tifOrZip.parent_path().string() : std::string(".");
    source.pagePath = PageBeside(folder, ListFolder(folder, false), source.imageName);
    return source;
  }
  const std::string root = "/vsizip/" + given;
  const std::vector<std::string> entries = ListFolder(root, true);
  // An unreadable file and an empty zip both list nothing, so one message covers both.
  if (entries.empty()) {
    throw DataError("Cannot read " + given + ": it is not a zip file or it is empty" +
                    GdalReason() + ".");
  }
  std::vector<std::string> charts;
  for (const std::string& entry : entries) {
    // Testing only the base name lets a chart inside a zip subfolder count.
    if (IsChartImageName(BaseName(entry))) charts.push_back(entry);
  }
  if (charts.empty()) {
    throw DataError("No chart image (a file named \"<place> SEC.tif\" or \"<place> TAC.tif\") in " +
                    given + ".");
  }
  // Several charts are refused rather than chosen between, and each entry is listed in the
  // message.
  if (charts.size() > 1) {
    std::string names;
    for (const std::string& chart : charts) names += "\n  " + chart;
    throw DataError(given +
                    " holds several chart images; unpack it and import one of them:" + names);
  }
  const std::string& entry = charts.front();
  // For the entry "Seattle/Seattle SEC.tif" the folder is root + "/Seattle"; a top-level entry
  // uses root itself.
  const std::size_t slash = entry.find_last_of('/');
  const std::string folder =
      slash == std::string::npos ? root : root + "/" + entry.substr(0, slash);
  ChartSource source{root + "/" + entry, std::nullopt, std::string(BaseName(entry))};
  std::vector<std::string> siblings;
  // Siblings are the entries whose folder part equals the chart's, which is empty at the top
  // level: "A/x SEC.htm" matches the chart "A/x SEC.tif", but "A/B/x SEC.htm" does not.
  for (const std::string& other : entries) {
    const std::size_t otherSlash = other.find_last_of('/');
    if (other.substr(0, otherSlash == std::string::npos ? 0 : otherSlash) ==
        entry.substr(0, slash == std::string::npos ? 0 : slash)) {
      siblings.emplace_back(BaseName(other));
    }
  }
  source.pagePath = PageBeside(folder, siblings, source.imageName);
  return source;
}

std::string ReadSourceFile(const std::string& path, std::size_t maxBytes) {
  VSIStatBufL status{};
  // Stats first, so the buffer can be sized and an oversized file refused before anything is
  // allocated.
  if (VSIStatL(path.c_str(), &status) != 0) throw DataError("Cannot read " + path + ".");
  if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    throw DataError("Cannot read " + path + ": it is larger than " + std::to_string(maxBytes) +
                    " bytes.");
  }
  VSILFILE* file = VSIFOpenL(path.c_str(), "rb");
  if (file == nullptr) throw DataError("Cannot read " + path + "." + GdalReason());
  std::string contents(static_cast<std::size_t>(status.st_size), '\0');
  const std::size_t got = VSIFReadL(contents.data(), 1, contents.size(), file);
  VSIFCloseL(file);
  // A short read, such as from a file that shrank after the stat, is an error, not a partial
  // result.
  if (got != contents.size()) throw DataError("Cannot read " + path + ".");
  return contents;
}

// Holds the GDAL handle behind the header's forward declaration; the unique pointer closes the
// dataset when the chart is destroyed.
struct GeoTiffChart::Dataset {
  GDALDatasetUniquePtr handle;
};

GeoTiffChart::GeoTiffChart(const std::string& imagePath)
    : dataset_(std::make_unique<Dataset>()), path_(imagePath) {
  RegisterDrivers();
  // Black first, so entries beyond a shorter colour table stay black.
  palette_.fill(PaletteEntry{0, 0, 0});
  const auto refuse = [&](const std::string& what) {
    return DataError(imagePath + " cannot be imported: " + what + ".");
  };
  dataset_->handle.reset(GDALDataset::Open(imagePath.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  GDALDataset* data = dataset_->handle.get();
  if (data == nullptr) throw refuse("it is not an image GDAL can read" + GdalReason());

  // Exactly one band is required; any other count leaves band null and leads to the refusal below.
  GDALRasterBand* band = data->GetRasterCount() == 1 ? data->GetRasterBand(1) : nullptr;
  const GDALColorTable* colours = band != nullptr ? band->GetColorTable() : nullptr;
  if (band == nullptr || band->GetRasterDataType() != GDT_Byte ||
      band->GetColorInterpretation() != GCI_PaletteIndex || colours == nullptr) {
    // The refusal names the band count and the first band's data type and colour interpretation.
    std::string found = std::to_string(data->GetRasterCount()) + " band(s)";
    if (data->GetRasterCount() >= 1) {
      GDALRasterBand* first = data->GetRasterBand(1);
      found += std::string(" of ") + GDALGetDataTypeName(first->GetRasterDataType()) + ", " +
               GDALGetColorInterpretationName(first->GetColorInterpretation());
    }
    throw refuse("it is not an 8-bit palette image (it has " + found + ")");
  }
  // Tables longer than 256 entries are cut to the array; c1, c2 and c3 are red, green and blue,
  // and alpha is dropped.
  for (int i = 0; i < std::min(colours->GetColorEntryCount(), 256); ++i) {
    const GDALColorEntry* entry = colours->GetColorEntry(i);
    palette_[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(entry->c1),
                                             static_cast<std::uint8_t>(entry->c2),
                                             static_cast<std::uint8_t>(entry->c3)};
  }

  const OGRSpatialReference* srs = data->GetSpatialRef();
  if (srs == nullptr) throw refuse("it has no coordinate system");
  const char* projection = srs->GetAttrValue("PROJECTION");
  if (!srs->IsProjected() || projection == nullptr ||
      std::string_view(projection) != SRS_PT_LAMBERT_CONFORMAL_CONIC_2SP) {
    throw refuse(std::string("it is not in a Lambert conformal conic projection with two "
                             "standard parallels (it is in ") +
                 (projection != nullptr ? projection : "no projection") + ")");
  }
  const double semiMajor = srs->GetSemiMajor();
  const double inverseFlattening = srs->GetInvFlattening();
  // The semi-major axis must be within a millimetre of 6378137 m.
  if (std::fabs(semiMajor - 6378137.0) > 1e-3 ||
      (std::fabs(inverseFlattening - kGrs80InverseFlattening) > 1e-6 &&
       std::fabs(inverseFlattening - kWgs84InverseFlattening) > 1e-6)) {
    throw refuse(
        Format("it is not on the GRS80 or WGS84 ellipsoid (semi-major axis %.3f m, "
               "inverse flattening %.9f)",
               semiMajor, inverseFlattening));
  }
  // GetLinearUnits gives metres per unit, so only 1 is accepted.
  if (std::fabs(srs->GetLinearUnits() - 1.0) > 1e-12) {
    throw refuse("its coordinates are not in metres");
  }
  // e² = f(2 − f); for WGS84, f ≈ 1/298.257223563 gives e² ≈ 0.00669438.
  const double flattening = 1.0 / inverseFlattening;
  SheetProjection& p = sheet_.projection;
  p.stdParallel1 = srs->GetProjParm(SRS_PP_STANDARD_PARALLEL_1);
  p.stdParallel2 = srs->GetProjParm(SRS_PP_STANDARD_PARALLEL_2);
  p.originLatitude = srs->GetProjParm(SRS_PP_LATITUDE_OF_ORIGIN);
  p.centralMeridian = srs->GetProjParm(SRS_PP_CENTRAL_MERIDIAN);
  p.falseEasting = srs->GetProjParm(SRS_PP_FALSE_EASTING);
  p.falseNorthing = srs->GetProjParm(SRS_PP_FALSE_NORTHING);
  p.semiMajorAxis = semiMajor;
  p.eccentricitySquared = flattening * (2.0 - flattening);

  // CE_None means the file holds all six geotransform coefficients.
  if (data->GetGeoTransform(sheet_.geoTransform.data()) != CE_None) {
    throw refuse("it has no georeferencing (geotransform)");
  }
  sheet_.width = data->GetRasterXSize();
  sheet_.height = data->GetRasterYSize();
  // A final check of the assembled sheet; a non-empty text is the reason it is refused.
  if (const std::string problem = SheetModelProblem(sheet_); !problem.empty()) {
    throw refuse(problem);
  }
}

GeoTiffChart::~GeoTiffChart() = default;

void GeoTiffChart::ReadRows(std::int32_t first, std::int32_t count,
                            std::vector<std::uint8_t>& rows) const {
  // One byte per pixel with no row padding, because RasterIO below is given zero pixel and line
  // spacing, which means packed.
  rows.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(sheet_.width));
  GDALRasterBand* band = dataset_->handle->GetRasterBand(1);
  // Reads whole rows of band 1; a request outside the image fails, and the error names the row
  // span.
  if (band->RasterIO(GF_Read, 0, first, sheet_.width, count, rows.data(), sheet_.width, count,
                     GDT_Byte, 0, 0, nullptr) != CE_None) {
    throw DataError("Cannot read rows " + std::to_string(first) + " to " +
                    std::to_string(first + count - 1) + " of " + path_ + GdalReason() + ".");
  }
}

}  // namespace kestro
