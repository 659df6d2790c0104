// Printing with the chart window attached: the trip report keeps it out of the way and puts its
// view back; its Print button prints the chart page the right way up in dashboard mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/ui/options_window.h"
#include "app/ui/window_fixture.h"
#include "charts/ui/map_form.h"
#include "planning/leg.h"
#include "planning/ui/map_report.h"
#include "support/sample_copy.h"
#include "support/scripted_report_target.h"

namespace kestro {
namespace {

class ChartWindowPrintTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    testing::CopySampleData(folder_ / "data");
    WriteSettings("", (folder_ / "data").string() + "/");
    options_ = std::make_unique<TOptions>(main_, settings_);
    chart_ = std::make_unique<TMapForm>(main_.state(), messages_);
    main_.attachChart(chart_.get());
    chart_->resize(900, 700);
    chart_->show();
    main_.setPrintTarget(&target_);
    // SUS: the terminal area chart.
    chart_->ShowChartAt(false, 38.6621, -90.6520);
    ASSERT_EQ(Chart().FileName, "St Louis TAC 88");
  }

  const RasterMap& Chart() { return main_.state().chart.CurrentChart; }

  // Columbia to Tabernacle, the leg of the sample trip report.
  void SetLeg() {
    LegState& leg = main_.state().leg;
    (void)ComputeLeg(leg, 38.818, -92.22, 37.742, -92.141, 120, 9);
    leg.FromLat = 38.818;
    leg.FromLon = -92.22;
    leg.ToLat = 37.742;
    leg.ToLon = -92.141;
  }

  std::unique_ptr<TOptions> options_;
  std::unique_ptr<TMapForm> chart_;
  testing::ScriptedTarget target_{folder_ / "out.pdf"};
};

TEST_F(ChartWindowPrintTest, PrintTheRouteKeepsTheChartWindowStillAndPutsItsViewBack) {
  const std::int32_t centreX = chart_->CentreX;
  const std::int32_t centreY = chart_->CentreY;
  SetLeg();
  chart_->SettleTimer->start();
  bool stillWhilePrinting = false;
  target_.onOpen = [&] {
    stillWhilePrinting = !chart_->isEnabled() && chart_->busy() &&
                         !chart_->SettleTimer->isActive() && !main_.isEnabled();
  };
  main_.PrintBtn->setEnabled(true);
  main_.PrintBtn->click();
  EXPECT_EQ(target_.opened, 1);
  EXPECT_TRUE(stillWhilePrinting);
  EXPECT_TRUE(chart_->isEnabled());
  EXPECT_FALSE(chart_->busy());
  EXPECT_TRUE(main_.isEnabled());
  EXPECT_EQ(Chart().FileName, "St Louis TAC 88");
  EXPECT_EQ(chart_->CentreX, centreX);
  EXPECT_EQ(chart_->CentreY, centreY);
  EXPECT_TRUE(messages_.messages.empty());
}

// With no chart on show, the chart of the last panel does not stay current under the empty
// picture, where hover, clicks and the pop-up menu would act on it.
TEST_F(ChartWindowPrintTest, WithNoChartOnShowNoneIsCurrentAfterPrinting) {
  chart_->OpenChart("");
  ASSERT_TRUE(Chart().FileName.empty());
  SetLeg();
  main_.PrintBtn->setEnabled(true);
  main_.PrintBtn->click();
  EXPECT_EQ(target_.opened, 1);
  EXPECT_TRUE(Chart().FileName.empty());
  EXPECT_FALSE(Chart().IsCalibrated());
  EXPECT_EQ(main_.state().chart.airports.AirportCount, 0);
  EXPECT_TRUE(main_.state().chartFile[ChartKey::MapFileName].empty());
}

TEST_F(ChartWindowPrintTest, ThePrintButtonPrintsTheChartTheRightWayUpInDashboardMode) {
  main_.state().display.DashboardMode = true;
  chart_->RedrawChart();
  const ChartImage& bitmap = Chart().Bitmap;
  const auto colour = [&](int x, int y) {
    const PaletteEntry entry = bitmap.palette[bitmap.At(x, y)];
    return qRgb(entry.red, entry.green, entry.blue);
  };
  // A row of the upper half that differs from its mirror row.
  const int h = bitmap.height;
  const int x = bitmap.width / 2;
  int row = 5;
  while (row < h / 2 && colour(x, row) == colour(x, h - 1 - row)) ++row;
  ASSERT_LT(row, h / 2);
  // The window shows its picture upside down...
  EXPECT_EQ(chart_->picture().pixel(x, h - 1 - row), colour(x, row));
  // ...the page the chart the right way up, turned: row r became column h - 1 - r.
  report::ReportLayout layout = ChartPageLayout(Chart());
  const QImage& page = layout.detail["ppImage2"].image;
  ASSERT_EQ(page.width(), h);
  EXPECT_EQ(page.pixel(h - 1 - row, x), colour(x, row));
  chart_->PrintBtn->click();
  EXPECT_EQ(target_.opened, 1);
  EXPECT_GT(std::filesystem::file_size(folder_ / "out.pdf"), 1000u);
  EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
}  // namespace kestro
