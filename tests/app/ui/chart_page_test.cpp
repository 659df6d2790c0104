// The chart page: turned or upright by the picture's shape, never mirrored.
#include <gtest/gtest.h>

#include "app/report/banded_report.h"
#include "planning/ui/map_report.h"
#include "support/recording_messages.h"

namespace kestro {
namespace {

// A chart whose picture has a red top row and a blue bottom row.
RasterMap ChartWithPicture(int width, int height) {
  // The top row uses palette entry 1 (red) and the bottom row entry 2 (blue), so the picture's
  // orientation can be read from pixel colours.
  RasterMap chart;
  chart.FileName = "St Louis 102 North";
  // The captions below show this date as 11/26/2026.
  chart.ChartDate = 46352;
  chart.Bitmap.Resize(width, height);
  chart.Bitmap.palette[1] = {255, 0, 0};
  chart.Bitmap.palette[2] = {0, 0, 255};
  for (int x = 0; x < width; ++x) {
    chart.Bitmap.Row(0)[x] = 1;
    chart.Bitmap.Row(height - 1)[x] = 2;
  }
  return chart;
}

// A picture wider than it is tall comes back with its sides swapped, the red top row at x 1000.
// Its caption goes in lDateLabel at angle 270, and pDateLabel is left empty.
TEST(ChartPageTest, AWidePictureIsTurnedWithItsCaptionAlongTheRightEdge) {
  report::ReportLayout layout = ChartPageLayout(ChartWithPicture(1281, 1001));
  const report::Element& image = layout.detail["ppImage2"];
  EXPECT_EQ(image.image.size(), QSize(1001, 1281));
  // The top edge became the right edge.
  EXPECT_EQ(image.image.pixel(1000, 0), qRgb(255, 0, 0));
  EXPECT_EQ(layout.detail["lDateLabel"].text, "St Louis 102 North - 11/26/2026");
  EXPECT_EQ(layout.detail["lDateLabel"].angle, 270);
  EXPECT_EQ(layout.detail["pDateLabel"].text, "");
}

TEST(ChartPageTest, ATallOrSquarePictureStaysUprightWithItsCaptionAtTheTopLeft) {
  // A square picture counts as upright, as a tall one does.
  for (const QSize size : {QSize(600, 900), QSize(700, 700)}) {
    report::ReportLayout layout = ChartPageLayout(ChartWithPicture(size.width(), size.height()));
    EXPECT_EQ(layout.detail["ppImage2"].image.size(), size);
    EXPECT_EQ(layout.detail["ppImage2"].image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(layout.detail["pDateLabel"].text, "St Louis 102 North - 11/26/2026");
    EXPECT_EQ(layout.detail["lDateLabel"].text, "");
  }
}

// NeverOpened fails the test if Open is called, so a picture-less chart must be refused, with one
// warning, before any target is opened.
TEST(ChartPageTest, NoPictureIsRefusedBeforeTheDialog) {
  class NeverOpened : public report::ReportTarget {
   public:
    QPagedPaintDevice* Open(const report::ReportLayout&) override {
      ADD_FAILURE() << "opened";
      return nullptr;
    }
    [[nodiscard]] QString Describe() const override { return {}; }
  } target;
  testing::RecordingMessages messages;
  const RasterMap empty;
  EXPECT_EQ(PrintChartPage(empty, target, messages).result, report::PrintResult::Refused);
  EXPECT_EQ(messages.texts("warning").size(), 1u);
}

}  // namespace
}  // namespace kestro
