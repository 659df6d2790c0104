// Printing the trip report: the chart window kept out of the way while the panels read charts,
// its view put back afterwards, whatever happened; the main window's "Print the Route".
#include "planning/ui/trip_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/ui/window_fixture.h"
#include "planning/leg.h"
#include "support/recording_messages.h"
#include "support/scripted_report_target.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

using testing::kSampleData;
using testing::ScriptedTarget;

// The chart window's side of printing, recorded.
class FakeChartWindow : public ChartPrintGuard {
 public:
  // Each override records its name, so tests can check the order of begin, end and restore.
  void Begin() override { calls.emplace_back("begin"); }
  void End() override { calls.emplace_back("end"); }
  [[nodiscard]] ChartViewState View() const override { return view; }
  // Restore keeps what it was given, so a test can compare it with the view that View handed out.
  void Restore(const ChartViewState& to) override {
    calls.emplace_back("restore");
    restored = to;
  }
  // The fake's own model is handed out by reference, and the fixture's chart context is built on
  // it.
  [[nodiscard]] ChartFileModel& ChartFileTexts() override { return model; }

  ChartViewState view{"St Louis TAC 88", 612, 480};
  std::optional<ChartViewState> restored;
  std::vector<std::string> calls;
  ChartFileModel model;
};

// COU to TBN: 64.6 NM south, from St Louis 102 North onto 102 South.
LegState CouToTbn() {
  LegState leg;
  (void)ComputeLeg(leg, 38.818, -92.22, 37.742, -92.141, 120, 9);
  leg.FromLat = 38.818;
  leg.FromLon = -92.22;
  leg.ToLat = 37.742;
  leg.ToLon = -92.141;
  return leg;
}

class TripReportTest : public ::testing::Test {
 protected:
  // folder_ is set before the leg is built, so the chart context reads charts from the folder
  // asked for. A speed of 0 gives the refused case.
  report::PrintOutcome Print(ChartPrintGuard& guard, report::ReportTarget& target,
                             double speed = 120, const std::string& folder = kSampleData) {
    folder_ = folder;
    const TripLeg leg = TripLegOf(CouToTbn(), speed, "COU", "TBN");
    return PrintTripReport(leg, charts_, guard, target, messages_);
  }

  testing::TempFolder temp_;
  testing::RecordingMessages messages_;
  ChartOnShow chart_;
  AirportDatabase airports_;
  FBOPriceFile fbos_;
  FakeChartWindow window_;
  std::string folder_ = kSampleData;
  // Members are constructed in declaration order, so chart_, window_, airports_, fbos_ and folder_
  // all exist before charts_ is built from them.
  ChartContext charts_{chart_, window_.ChartFileTexts(), airports_, fbos_, folder_, nullptr, {},
                       {}};
};

TEST_F(TripReportTest, TheChartWindowIsBusyWhileThePanelsReadChartsAndItsViewComesBack) {
  ScriptedTarget target(temp_ / "trip.pdf");
  // The dialog is asked while the chart window is already kept out of the way.
  target.onOpen = [&] { EXPECT_EQ(window_.calls, std::vector<std::string>{"begin"}); };
  EXPECT_EQ(Print(window_, target).result, report::PrintResult::Printed);
  // end and restore both come after printing, end first, on success as on every failure path
  // below.
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"begin", "end", "restore"}));
  ASSERT_TRUE(window_.restored.has_value());
  EXPECT_EQ(window_.restored->chartName, "St Louis TAC 88");
  EXPECT_EQ(window_.restored->centreX, 612);
  EXPECT_EQ(window_.restored->centreY, 480);
  // The panels switched the chart; putting it back is the chart window's Restore.
  EXPECT_EQ(chart_.CurrentChart.FileName, "St Louis 102 South");
  // A file of more than 1000 bytes shows that a document was actually written.
  EXPECT_GT(std::filesystem::file_size(temp_ / "trip.pdf"), 1000u);
}

TEST_F(TripReportTest, ACancelledDialogPrintsNothingAndStillRestoresTheView) {
  // A target made with no output file. The result below shows that it reports a cancel when
  // opened.
  ScriptedTarget cancel;
  EXPECT_EQ(Print(window_, cancel).result, report::PrintResult::Cancelled);
  EXPECT_EQ(cancel.opened, 1);
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"begin", "end", "restore"}));
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TripReportTest, AChartThatCannotBeReadIsReportedAndTheViewStillComesBack) {
  testing::TempFolder data;
  // A MapDate with month 13 and day 45 cannot be read as a date, so this chart file fails while
  // the panels read it.
  data.Write("Broken.ini", "[MapInfo]\r\nMapFileName=Broken\r\nMapDate=13/45/2026\r\n");
  ScriptedTarget target(temp_ / "trip.pdf");
  EXPECT_EQ(Print(window_, target, 120, data.DataFolder()).result, report::PrintResult::Failed);
  ASSERT_EQ(messages_.texts("error").size(), 1u);
  // The single error message names the chart that could not be read.
  EXPECT_NE(messages_.texts("error")[0].find("Broken"), std::string::npos);
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"begin", "end", "restore"}));
}

TEST_F(TripReportTest, ACruiseSpeedOfZeroIsRefusedBeforeAnythingIsAsked) {
  ScriptedTarget target;
  // With speed 0 the print stops before Begin and before the target is opened, and it leaves one
  // warning.
  EXPECT_EQ(Print(window_, target, 0).result, report::PrintResult::Refused);
  EXPECT_EQ(target.opened, 0);
  EXPECT_TRUE(window_.calls.empty());
  ASSERT_EQ(messages_.texts("warning").size(), 1u);
  EXPECT_NE(messages_.texts("warning")[0].find("cruise speed is 0"), std::string::npos);
}

TEST_F(TripReportTest, PanelsFillTheLayoutsElementsWithTurnedPicturesAndTheirLabels) {
  const TripLeg leg = TripLegOf(CouToTbn(), 120, "COU", "TBN");
  // The 64.6 NM leg is cut into segments, and their panel count is the record count. Two pages of
  // two panels, labelled 3 and 4 on page 1, mean four panels.
  const TripSegments segments = CutIntoSegments(leg.distanceNM);
  const auto pages = report::GenerateReport(TripReportLayout(), segments.PanelCount(),
                                            TripReportPanels(charts_, leg, segments));
  ASSERT_EQ(pages.size(), 2u);
  const auto images = pages[1].Find("ppImage1");
  ASSERT_EQ(images.size(), 2u);
  // Read 433 x 666 and turned.
  EXPECT_EQ(images[0]->image.size(), QSize(666, 433));
  const auto minutes = pages[1].Find("ppMinutesLabel");
  ASSERT_EQ(minutes.size(), 2u);
  // The last panel carries the arrival. A heading of 177 fits the route, which runs south and
  // slightly east, from -92.22 to -92.141.
  EXPECT_EQ(minutes[1]->text, "Arrive TBN    Hdg 177");
  const auto labels = pages[1].Find("PageLabel");
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->text, "St Louis 102 North - 11/26/2026 - 3");
  // The page label is chart name, chart date and panel number. The leg crosses from 102 North onto
  // 102 South between panels 3 and 4.
  EXPECT_EQ(labels[1]->text, "St Louis 102 South - 11/26/2026 - 4");
}

using PrintTheRouteTest = testing::WindowTest;

TEST_F(PrintTheRouteTest, PrintTheRouteDisablesTheWindowAndPutsTheChartOnShowBack) {
  SharedState& state = main_.state();
  state.airports.DataFolder = kSampleData;
  state.settings.CruiseSpeed = 120;
  state.leg = CouToTbn();
  state.chart.CurrentChart.FileName = "St Louis TAC 88";
  ScriptedTarget target(temp_ / "route.pdf");
  bool enabledWhilePrinting = true;
  // The main window's enabled state is recorded while the dialog is open.
  target.onOpen = [&] { enabledWhilePrinting = main_.isEnabled(); };
  main_.setPrintTarget(&target);
  // A disabled QPushButton ignores click(), so the button is enabled first.
  main_.PrintBtn->setEnabled(true);
  main_.PrintBtn->click();
  EXPECT_EQ(target.opened, 1);
  EXPECT_FALSE(enabledWhilePrinting);
  // The window is enabled again once printing returns.
  EXPECT_TRUE(main_.isEnabled());
  // Opened again from its chart file.
  EXPECT_EQ(state.chart.CurrentChart.FileName, "St Louis TAC 88");
  EXPECT_DOUBLE_EQ(state.chart.CurrentChart.LatTop, 39.2);
  EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
}  // namespace kestro
