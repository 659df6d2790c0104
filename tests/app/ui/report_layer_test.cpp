// The banded report layer: where bands and elements land on the pages, read from its model.
#include <gtest/gtest.h>

#include <QImage>

#include "app/report/banded_report.h"
#include "planning/ui/chart_picture.h"
#include "planning/ui/trip_report.h"

namespace kestro {
namespace {

using report::Box;

// Each case gives a record count and the records expected on each page. Two detail panels fit
// between header and footer, so 5 records give pages {0,1}, {2,3} and {4}. The fill callback must
// run exactly once per record whatever the paging.
TEST(ReportLayerTest, TwoPanelsAPageBetweenHeaderAndFooter) {
  const report::ReportLayout layout = TripReportLayout();
  const struct {
    int records;
    std::vector<std::vector<int>> pages;
  } cases[] = {{2, {{0, 1}}}, {4, {{0, 1}, {2, 3}}}, {5, {{0, 1}, {2, 3}, {4}}}};
  for (const auto& c : cases) {
    std::vector<int> filled;
    const auto pages = report::GenerateReport(
        layout, c.records, [&](int record, report::Band&) { filled.push_back(record); });
    ASSERT_EQ(pages.size(), c.pages.size()) << c.records;
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i].records, c.pages[i]);
    EXPECT_EQ(filled.size(), static_cast<std::size_t>(c.records));
  }
}

TEST(ReportLayerTest, ElementsArePlacedFromTheMarginAndTheirBand) {
  // With an empty fill callback only the layout's placement is checked, not panel contents.
  const auto pages = report::GenerateReport(TripReportLayout(), 2, {});
  ASSERT_EQ(pages.size(), 1u);
  const auto images = pages[0].Find("ppImage1");
  ASSERT_EQ(images.size(), 2u);
  // Margin 6350, header 5080, detail bands of 129540.
  EXPECT_EQ(images[0]->box, (Box{6350 + 14817, 6350 + 5080 + 4498, 175948, 114300}));
  // The second record's band starts one detail band, 129540, lower, so only the top changes.
  EXPECT_EQ(images[1]->box, (Box{6350 + 14817, 6350 + 5080 + 129540 + 4498, 175948, 114300}));
  const auto minutes = pages[0].Find("ppMinutesLabel");
  ASSERT_EQ(minutes.size(), 2u);
  EXPECT_EQ(minutes[1]->angle, 270);
  EXPECT_FALSE(minutes[1]->fixedSize);
  // A turned label may grow to the end of its band, no further.
  EXPECT_EQ(minutes[1]->box.top + minutes[1]->growLimit, 6350 + 5080 + 2 * 129540);
  const auto pageLabels = pages[0].Find("PageLabel");
  ASSERT_EQ(pageLabels.size(), 2u);
  EXPECT_TRUE(pageLabels[0]->fixedSize);
  EXPECT_EQ(pageLabels[0]->font.family, "Courier New");
}

TEST(ReportLayerTest, PanelPicturesAreMadeAtTheOneScreenResolution) {
  // ppImage1 is 175948 x 114300 thousandths of a millimetre: 665 x 432 pixels at 96 per inch.
  EXPECT_EQ(report::ScreenPixels(175948), 665);
  EXPECT_EQ(report::ScreenPixels(114300), 432);
  // 254001 is 10.00004 inches, or 960.004 pixels, so a hair over an exact count still gives 960.
  EXPECT_EQ(report::ScreenPixels(254001), 960);
}

TEST(ReportLayerTest, RotateBitmapClockwiseTurnsTheTopEdgeToTheRight) {
  // Each pixel holds its own column in red and its row in green, so after the turn every pixel
  // shows where it came from.
  QImage source(3, 2, QImage::Format_RGB32);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) source.setPixel(c, r, qRgb(c, r, 0));
  }
  const QImage turned = RotateBitmapClockwise(source);
  ASSERT_EQ(turned.size(), QSize(2, 3));
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      // A clockwise turn sends source (c, r) to (height - 1 - r, c). With a source height of 2,
      // row 0 lands in the right column, x = 1.
      EXPECT_EQ(turned.pixel(2 - 1 - r, c), qRgb(c, r, 0)) << c << "," << r;
    }
  }
}

}  // namespace
}  // namespace kestro
