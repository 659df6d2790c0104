/*
 * Prints the chart on show as one report page. ChartPageLayout puts the chart's colour picture in
 * a fixed image box, with a caption of the chart's file name and date. PrintChartPage refuses a
 * chart without a picture and otherwise prints one page to the given target;
 * PrintChartPageWithDialog uses a print dialog as that target. A picture wider than tall is turned
 * a quarter clockwise so that it stands upright on the page, and the caption then goes on the
 * turned label instead of the upright one.
 */
#include "planning/ui/map_report.h"

#include "app/widgets/qt_messages.h"
#include "common/date_time.h"
#include "planning/ui/chart_picture.h"

namespace kestro {
namespace {

// Both caption labels share this font and opacity; only their box, angle and text differ.
report::Element DateLabel(const QString& name, report::Box box, int angle) {
  report::Element label;
  label.name = name;
  label.box = box;
  label.font = {QStringLiteral("Arial"), 12, false, false};
  label.angle = angle;
  // The turned caption lies over the picture's edge; it stays readable over the chart.
  label.opaque = true;
  return label;
}

}  // namespace

report::ReportLayout ChartPageLayout(const RasterMap& chart) {
  report::ReportLayout layout;
  layout.header.height = 2540;
  layout.footer.height = 2540;
  layout.detail.height = 254001;
  report::Element image;
  image.name = QStringLiteral("ppImage2");
  image.kind = report::ElementKind::Image;
  image.box = {6350, 0, 190500, 254001};
  report::Element upright = DateLabel(QStringLiteral("pDateLabel"), {7144, 529, 21696, 5027}, 0);
  report::Element turned =
      DateLabel(QStringLiteral("lDateLabel"), {190236, 1058, 4763, 20373}, 270);

  const QString caption = FromLatin(chart.FileName + " - " + FormatMonthDayYear(chart.ChartDate));
  const QImage picture = ChartPictureInColour(chart.Bitmap);
  // Only one label gets the caption; the other keeps empty text.
  if (picture.width() > picture.height()) {
    turned.text = caption;
    image.image = RotateBitmapClockwise(picture);
  } else {
    upright.text = caption;
    image.image = picture;
  }
  layout.detail.elements = {image, upright, turned};
  return layout;
}

report::PrintOutcome PrintChartPage(const RasterMap& chart, report::ReportTarget& target,
                                    UserMessages& messages) {
  // A zero or negative size means there is no picture; the warning is shown and the same text is
  // returned with Refused.
  if (chart.Bitmap.width <= 0 || chart.Bitmap.height <= 0) {
    const std::string problem = "There is no chart picture to print.";
    messages.Warning(problem);
    return {report::PrintResult::Refused, FromLatin(problem)};
  }
  const report::ReportLayout layout = ChartPageLayout(chart);
  report::PrintOutcome outcome = report::PrintReport(target, layout, 1, {});
  // Only a failed print is shown as an error; any other outcome is just returned to the caller.
  if (outcome.result == report::PrintResult::Failed) messages.Error(ToLatin(outcome.message));
  return outcome;
}

report::PrintOutcome PrintChartPageWithDialog(QWidget* parent, const RasterMap& chart,
                                              UserMessages& messages) {
  report::PrintDialogTarget dialog(parent);
  return PrintChartPage(chart, dialog, messages);
}

}  // namespace kestro
