/*
 * Imports a GeoTIFF chart sheet into the data folder as a bitmap, its metadata page when there is
 * one, and a chart file. Import reads the sheet and metadata, settles the date, edition and name,
 * then checks or searches the box. It builds the chart model and verifies it against the sheet.
 * Each file is written under a temporary name, and all are renamed together at the end. Every
 * expected failure is a DataError, which ImportChart turns into a message; PendingFiles removes
 * any temporary file left behind.
 */
#include "chart_import/chart_import.h"

#include <cmath>
#include <system_error>

#include "chart_import/bitmap_writer.h"
#include "chart_import/geotiff_chart.h"
#include "charts/chart_catalogue.h"
#include "charts/chart_file.h"
#include "charts/metadata_page.h"
#include "common/ascii_case.h"
#include "common/atomic_file.h"
#include "common/data_error.h"
#include "common/date_time.h"
#include "common/format.h"

namespace kestro {
namespace {

// 4 MiB: the most of a metadata page read into memory.
constexpr std::size_t kMaxPageBytes = std::size_t{4} << 20;
// Beyond this the model is not a fair copy of the sheet's georeferencing.
constexpr double kMaxModelErrorPixels = 1.5;

[[nodiscard]] bool EndsWithFolded(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         SameTextFolded(text.substr(text.size() - suffix.size()), suffix);
}

// "YYYYMMDD" of a "mm/dd/yyyy" text.
[[nodiscard]] std::string EditionDigits(const std::string& monthDayYear) {
  const auto date = ParseMonthDayYear(monthDayYear);
  // An unreadable date gives all zeros rather than failing the import.
  if (!date) return "00000000";
  const CivilDateTime civil = DecodeDateTime(*date);
  return Format("%04d%02d%02d", civil.year, civil.month, civil.day);
}

// Files written under a temporary name beside their final one, renamed into place together.
class PendingFiles {
 public:
  // Whatever was not placed, after a failure or an exception, is deleted; deletion errors are
  // ignored so the destructor never throws.
  ~PendingFiles() {
    std::error_code ignored;
    for (const auto& [pending, target] : files_) std::filesystem::remove(pending, ignored);
  }
  // The temporary name of a file that will become target.
  std::filesystem::path Add(const std::filesystem::path& target) {
    std::filesystem::path pending = target;
    // "chart.bmp" becomes "chart.bmp.new" in the same folder.
    pending += ".new";
    files_.emplace_back(pending, target);
    return pending;
  }
  // Renames all in the order added; an empty text on success.
  std::string Place(std::vector<std::filesystem::path>& written) {
    for (const auto& [pending, target] : files_) {
      std::error_code error;
      // A failure midway leaves the earlier files renamed and listed in written; the rest stay
      // pending and are removed by the destructor.
      std::filesystem::rename(pending, target, error);
      if (error) {
        return "Cannot rename " + pending.string() + " to " + target.string() + ". " +
               error.message();
      }
      written.push_back(target);
    }
    files_.clear();
    return {};
  }

 private:
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> files_;
};

[[nodiscard]] std::string BoxText(const ChartBox& box) {
  return Format("%.6f %.6f %.6f %.6f", box.south, box.west, box.north, box.east);
}

[[nodiscard]] std::string GivenBoxProblem(const ChartSheet& sheet, const ChartBox& box) {
  if (!(box.south < box.north) || !(box.west < box.east)) {
    return "the box's south must be below its north and its west left of its east";
  }
  if (!(box.south > 0) || !(box.north <= 90) || !(box.west > -180) || !(box.east < 0)) {
    return "the box must lie north of the equator and west of Greenwich";
  }
  if (!BoxInsideSheet(sheet, box)) return "the box " + BoxText(box) + " does not lie on the image";
  return {};
}

void Import(const std::filesystem::path& tifOrZip, const std::string& dataFolder,
            const ChartImportOptions& options, ChartImportResult& result) {
  const QuietGdal quiet;
  const ChartSource source = FindChartSource(tifOrZip);
  const GeoTiffChart image(source.imagePath);
  const ChartSheet& sheet = image.sheet();

  std::optional<std::string> page;
  MetadataPage metadata;
  if (source.pagePath) {
    // The page is kept as read so the same bytes are written beside the chart.
    page = ReadSourceFile(*source.pagePath, kMaxPageBytes);
    metadata = ReadMetadataPage(*page);
  } else {
    result.warnings.push_back("No metadata page (.htm) beside " + source.imageName + ".");
  }
  std::optional<std::string> date;
  // The ending date dates the chart; without one, today is used and a warning says so.
  if (metadata.endingDate) date = MetadataDateText(*metadata.endingDate);
  if (!date) {
    date = FormatMonthDayYear(NowLocal());
    result.warnings.push_back("The metadata page gives no Ending_Date; the chart is dated today, " +
                              *date + ".");
  }
  result.date = *date;
  std::string edition = EditionDigits(*date);
  // The edition digits come from the beginning date when it parses, else from the chart's date;
  // both become YYYYMMDD.
  if (metadata.beginningDate) {
    if (const auto beginning = MetadataDateText(*metadata.beginningDate))
      edition = EditionDigits(*beginning);
  }

  // A given name skips the derivation but not the check below; the hint to use --name appears only
  // for a derived name.
  result.name = options.name ? *options.name : ChartNameFor(source.imageName, edition);
  if (const std::string problem = ChartNameProblem(result.name); !problem.empty()) {
    throw DataError("The chart name \"" + result.name + "\" cannot be used: " + problem +
                    (options.name ? "." : ". Give another with --name."));
  }
  result.seriesName = ChartSeriesName(result.name);

  if (options.box) {
    if (const std::string problem = GivenBoxProblem(sheet, *options.box); !problem.empty())
      throw DataError("The box cannot be used: " + problem + ".");
    result.box = *options.box;
  } else {
    // Without a given box, the largest box on the half-degree grid is used, and the result records
    // that it was searched for, not given.
    const auto box = LargestGridBox(sheet, kChartBoxStep);
    if (!box) {
      throw DataError(
          "No box on a 0.5 degree grid lies inside the image; give the chart's "
          "limits with --box S W N E.");
    }
    result.box = *box;
    result.boxFromGrid = true;
  }
  // Checked again for a grid box, which GivenBoxProblem never saw.
  if (!(result.box.south > 0) || !(result.box.east < 0)) {
    throw DataError("The chart does not lie north of the equator and west of Greenwich.");
  }

  RasterMap& chart = result.chart;
  // Reset first so fields CalibrateChart leaves alone, such as an unprojected corner, start from
  // defaults rather than stale values.
  ResetChart(chart);
  CalibrateChart(sheet, result.box, chart);
  chart.FileName = result.name;
  chart.ChartDate = *ParseMonthDayYear(*date);
  ChartFileModel model;
  ChartValuesToTexts(chart, model);  // Scale and Rotate as the file will give them
  result.modelErrorPixels = ModelErrorPixels(sheet, result.box, chart, kChartBoxStep);
  // Negated so an infinite or NaN error, from points the model cannot place, also fails.
  if (!(result.modelErrorPixels <= kMaxModelErrorPixels)) {
    throw DataError(
        Format("The chart's georeferencing cannot be copied into a chart file: the "
               "model misses the image by %.1f pixels.",
               result.modelErrorPixels));
  }

  std::error_code error;
  const std::filesystem::path folder = dataFolder.empty() ? "." : dataFolder;
  std::filesystem::create_directories(folder, error);
  if (error) throw DataError("Cannot create the data folder " + folder.string() + ".");
  PendingFiles pending;
  // The bitmap is written first and the chart file last; Place renames in this order, so the chart
  // file takes its name only after its bitmap and page.
  const std::filesystem::path bitmap = pending.Add(ChartFilePath(dataFolder, result.name, ".bmp"));
  std::string failure = WriteChartBitmap(
      bitmap, sheet.width, sheet.height, image.palette(),
      [&](std::int32_t first, std::int32_t count, std::vector<std::uint8_t>& rows) {
        image.ReadRows(first, count, rows);
      });
  if (!failure.empty()) throw DataError(failure);
  if (page) {
    failure = WriteFileAtomic(pending.Add(ChartFilePath(dataFolder, result.name, ".htm")), *page);
    if (!failure.empty()) throw DataError(failure);
  }
  failure = SaveChartFile(pending.Add(ChartFilePath(dataFolder, result.name, ".ini")), model);
  if (!failure.empty()) throw DataError(failure);
  // Nothing takes its final name until every file is written.
  failure = pending.Place(result.written);
  if (!failure.empty()) throw DataError(failure);
}

}  // namespace

std::string ChartNameFor(std::string_view imageName, std::string_view edition) {
  std::string_view stem = imageName;
  if (const std::size_t dot = stem.find_last_of('.'); dot != std::string_view::npos)
    stem = stem.substr(0, dot);
  stem = Trim(stem);
  // With edition digits D, "Denver TAC.tif" becomes "Denver TAC D", and "Denver SEC.tif" or
  // "Denver.tif" becomes "Denver SEC D Chart"; the suffix test ignores case.
  if (EndsWithFolded(stem, " TAC")) {
    return std::string(Trim(stem.substr(0, stem.size() - 4))) + " TAC " + std::string(edition);
  }
  if (EndsWithFolded(stem, " SEC")) stem = Trim(stem.substr(0, stem.size() - 4));
  return std::string(stem) + " SEC " + std::string(edition) + " Chart";
}

std::string ChartNameProblem(std::string_view name) {
  // Trim leaves a different view when blanks surround the name, so those are refused along with
  // names IsUsableChartName rejects.
  if (!IsUsableChartName(name) || Trim(name) != name) {
    return "a chart name is a file name without a folder, without blanks at either end";
  }
  if (IsAirportDiagramName(name)) {
    return "an upper-case \"AD\" marks an airport diagram";
  }
  return {};
}

ChartImportResult ImportChart(const std::filesystem::path& tifOrZip, const std::string& dataFolder,
                              const ChartImportOptions& options) {
  ChartImportResult result;
  // Only DataError is caught; any other exception passes to the caller, after PendingFiles has
  // removed its temporary files.
  try {
    Import(tifOrZip, dataFolder, options, result);
    result.ok = true;
  } catch (const DataError& failure) {
    result.message = failure.what();
    result.written.clear();
  }
  return result;
}

}  // namespace kestro
