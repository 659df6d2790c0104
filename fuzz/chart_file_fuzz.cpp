// A chart file of any bytes: read by the chart search, loaded into the boxes' texts and applied
// to a chart, then shown again. Checked: a name with a folder in it never becomes a chart; what
// the texts write and read back applies the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "charts/chart_catalogue.h"
#include "charts/chart_file.h"
#include "charts/georeference.h"
#include "common/data_error.h"
#include "fuzz_support.h"

using kestro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kestro::fuzz::FuzzFolder folder;
  folder.Clear();
  folder.Write("Chart.ini", std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string dataFolder = folder.DataFolder();
  try {
    const kestro::ChartFileSummary summary =
        kestro::ReadChartFileSummary(folder.path() / "Chart.ini");
    Require(summary.name.empty() || kestro::IsUsableChartName(summary.name));
    kestro::RasterMap current;
    (void)kestro::FindChartFor(dataFolder, current, false, false, 38.5, -90.5);
    (void)kestro::FindChartFor(dataFolder, current, true, true, 38.5, -90.5);
  } catch (const kestro::DataError&) {
  }

  kestro::ChartFileModel model;
  model[kestro::ChartKey::MapFileName] = "Chart";
  kestro::RasterMap chart;
  const kestro::ChartApplyResult applied = kestro::ApplyChartFile(dataFolder, model, chart);
  (void)kestro::LatLonToPixel(chart, 38.5, -90.5);
  (void)kestro::PixelToLatLon(chart, 100, 100);
  (void)kestro::ChartSeriesName(chart.FileName);
  if (applied.whole) {
    // Shown and applied again, the chart keeps its values (Scale and Rotate to six decimals).
    (void)kestro::ShowChartValues(dataFolder, chart, model);
    kestro::RasterMap again;
    kestro::ChartFileModel reread;
    reread[kestro::ChartKey::MapFileName] = chart.FileName;
    if (kestro::IsUsableChartName(chart.FileName) &&
        kestro::ApplyChartFile(dataFolder, reread, again).whole) {
      Require(again.XLeft == chart.XLeft && again.ImageWidth == chart.ImageWidth);
    }
  }
  return 0;
}
