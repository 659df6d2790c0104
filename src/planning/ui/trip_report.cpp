/*
 * Builds and prints the trip report. TripReportLayout fixes the bands and the three detail
 * elements. TripReportPanels returns a callback that report::PrintReport calls once per panel; the
 * callback makes the panel and writes it into the detail band through FillTripPanel.
 * PrintTripReport saves the chart view before printing and restores it after the printing scope
 * has closed, also when printing failed or a caught exception ended it.
 */
#include "planning/ui/trip_report.h"

#include <QPainter>
#include <exception>

#include "app/widgets/qt_messages.h"
#include "planning/ui/chart_picture.h"

namespace kestro {
namespace {

// These names are the keys FillTripPanel and TripReportPanels use to find elements in the detail
// band, so they must match the names TripReportLayout gives.
constexpr const char* kImage = "ppImage1";
constexpr const char* kMinutes = "ppMinutesLabel";
constexpr const char* kPageLabel = "PageLabel";

// Each label made here is drawn at 270 degrees, so its box is tall and narrow: the minutes label
// is 5292 wide by 32544 high.
report::Element TurnedLabel(const char* name, report::Box box, report::LabelFont font) {
  report::Element label;
  label.name = QString::fromLatin1(name);
  label.box = box;
  label.font = std::move(font);
  label.angle = 270;
  return label;
}

}  // namespace

report::ReportLayout TripReportLayout() {
  report::ReportLayout layout;
  layout.header.height = 5080;
  layout.footer.height = 2540;
  // Two panels a page.
  layout.detail.height = 129540;
  report::Element image;
  image.name = QString::fromLatin1(kImage);
  image.kind = report::ElementKind::Image;
  // TripReportPanels reads this box back to size each panel picture, so changing it changes the
  // pixel size of every picture.
  image.box = {14817, 4498, 175948, 114300};
  layout.detail.elements.push_back(image);
  layout.detail.elements.push_back(TurnedLabel(kMinutes, {185738, 5027, 5292, 32544},
                                               {QStringLiteral("Arial"), 12, true, false}));
  report::Element pageLabel = TurnedLabel(kPageLabel, {7673, 9790, 3704, 109009},
                                          {QStringLiteral("Courier New"), 8, false, true});
  pageLabel.fixedSize = true;
  layout.detail.elements.push_back(pageLabel);
  return layout;
}

TripLeg TripLegOf(const LegState& leg, double cruiseSpeedKt, std::string fromText,
                  std::string toText) {
  TripLeg trip;
  trip.fromLat = leg.FromLat;
  trip.fromLon = leg.FromLon;
  trip.courseDeg = leg.LegCourse;
  trip.distanceNM = leg.LegDistanceNM;
  trip.cruiseSpeedKt = cruiseSpeedKt;
  trip.fromText = std::move(fromText);
  trip.toText = std::move(toText);
  return trip;
}

QImage TripPanelPicture(const TripPanel& panel) {
  QImage picture = ChartPictureInColour(panel.picture);
  {
    // The painter lives only in this block, so all drawing is finished before the picture is
    // turned.
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    if (panel.route) {
      painter.drawLine(QPoint(panel.route->from.x, panel.route->from.y),
                       QPoint(panel.route->to.x, panel.route->to.y));
    }
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    // With the pen off and a black brush, the point is a filled circle with no outline. Its square
    // starts 3 pixels up and left: point (100, 50) gives QRect(97, 47, 6, 6).
    painter.drawEllipse(QRect(panel.point.x - 3, panel.point.y - 3, 6, 6));
  }
  return RotateBitmapClockwise(picture);
}

void FillTripPanel(report::Band& detail, const TripPanel& panel) {
  detail[kImage].image = TripPanelPicture(panel);
  detail[kMinutes].text = FromLatin(panel.minutesLabel);
  detail[kPageLabel].text = FromLatin(panel.pageLabel);
}

report::BeforeGenerate TripReportPanels(ChartContext& charts, const TripLeg& leg,
                                        const TripSegments& segments) {
  // The picture is read upright and turned onto the element: its width is the element's height.
  const report::Box box = TripReportLayout().detail[kImage].box;
  // Width and height are swapped because the picture is turned clockwise. The 175948 by 114300 box
  // gives a picture ScreenPixels(114300) wide and ScreenPixels(175948) high.
  const int width = report::ScreenPixels(box.height);
  const int height = report::ScreenPixels(box.width);
  // charts and leg are held by reference, so both must outlive the callback; segments and the
  // sizes are copied.
  return [&charts, &leg, segments, width, height](int panel, report::Band& detail) {
    FillTripPanel(detail, MakeTripPanel(charts, leg, segments, panel, width, height));
  };
}

report::PrintOutcome PrintTripReport(const TripLeg& leg, ChartContext& charts,
                                     ChartPrintGuard& guard, report::ReportTarget& target,
                                     UserMessages& messages) {
  if (const auto problem = TripReportProblem(leg)) {
    messages.Warning(*problem);
    return {report::PrintResult::Refused, FromLatin(*problem)};
  }
  // The view is copied before the printing scope opens so it can be put back afterwards.
  const ChartViewState saved = guard.View();
  const TripSegments segments = CutIntoSegments(leg.distanceNM);
  const report::ReportLayout layout = TripReportLayout();

  report::PrintOutcome outcome;
  {
    // The scope ends with this block, before Restore runs.
    const PrintingScope printing(guard);
    try {
      outcome = report::PrintReport(target, layout, segments.PanelCount(),
                                    TripReportPanels(charts, leg, segments));
    } catch (const std::exception& failure) {
      // A std::exception becomes a Failed outcome rather than escaping, so the view is still
      // restored and the error shown.
      outcome = {report::PrintResult::Failed, FromLatin(failure.what())};
    }
  }
  guard.Restore(saved);
  // Only a failure is shown here; a refusal was already warned about above.
  if (outcome.result == report::PrintResult::Failed) messages.Error(ToLatin(outcome.message));
  return outcome;
}

}  // namespace kestro
