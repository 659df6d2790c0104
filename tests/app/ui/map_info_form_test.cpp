// The calibration window on a copy of the sample charts, driven as a pilot calibrates a new chart.
#include "charts/ui/map_info_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <memory>

#include "app/ui/options_window.h"
#include "app/ui/window_fixture.h"
#include "charts/chart_catalogue.h"
#include "charts/chart_view.h"
#include "charts/georeference.h"
#include "charts/ui/map_form.h"
#include "common/profile_file.h"
#include "common/text_file.h"
#include "support/sample_copy.h"
#include "support/sample_truth.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKansasCity = "Kansas City 99 North";
constexpr const char* kStLouis = "St Louis 102 North";

// MapConfig.ini as an earlier edition of the Kansas City chart left it: its scale and rotation a
// little off, as a new edition's are.
constexpr const char* kEarlierEdition =
    "\r\n[Kansas City North]\r\nGridLatBottom=38.000000\r\nGridLonLeft=-97.000000\r\n"
    "GridLatTop=40.000000\r\nGridLonRight=-93.000000\r\nGridIncrement=0.5\r\n"
    "LatBottom=38.000000\r\nLonLeft=-97.000000\r\nLatTop=40.000000\r\nLonRight=-93.000000\r\n"
    "Scale=0.003960\r\nRotate=1.000000\r\n";

class MapInfoTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    testing::CopySampleData(data_);
    fs::remove(data_ / (std::string(kKansasCity) + ".ini"));
    {
      std::ofstream config(data_ / "MapConfig.ini", std::ios::binary | std::ios::app);
      config << kEarlierEdition;
    }
    WriteSettings("", data_.string() + "/");
    options_ = std::make_unique<TOptions>(main_, settings_);
    info_ = std::make_unique<TMapInfo>(main_.state(), messages_);
    chart_ = std::make_unique<TMapForm>(main_.state(), messages_);
    chart_->setCalibration(info_.get());
    info_->setChart(chart_.get());
    main_.attachChart(chart_.get());
    main_.attachCalibration(info_.get());
    main_.state().ChartMenuUnlocked = true;
    chart_->resize(900, 700);
    chart_->show();
    info_->show();
  }

  const RasterMap& Chart() { return main_.state().chart.CurrentChart; }
  ChartFileModel& Model() { return main_.state().chartFile; }

  // Zoomed to one chart pixel per screen pixel, so a click reaches every pixel.
  void ZoomToPixels() {
    chart_->ZoomTrack->setValue(1);
    chart_->SettleTimerTimer();
  }

  // Clicks the picture where the chart pixel nearest to (x, y) lies.
  void ClickChartPixel(double x, double y) {
    const ScreenGeometry screen = chart_->screen();
    const auto wantX = static_cast<std::int32_t>(std::lround(x));
    const auto wantY = static_cast<std::int32_t>(std::lround(y));
    QPoint at(wantX - screen.centreX + screen.width / 2,
              wantY - screen.centreY + screen.height / 2);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const PicturePoint under = ChartPixelUnder(screen, at.x() + dx, at.y() + dy);
        if (under.x == wantX && under.y == wantY) {
          chart_->MapImageClick(QPoint(at.x() + dx, at.y() + dy));
          return;
        }
      }
    }
    ADD_FAILURE() << "no picture pixel shows chart pixel " << wantX << ", " << wantY;
  }

  void OpenSaintLouis() {
    chart_->ShowChartAt(false, 39.0, -92.0);
    ASSERT_EQ(Chart().FileName, kStLouis);
    ZoomToPixels();
  }

  double WorstMiss(const testing::SampleTruth& truth) {
    double worst = 0;
    for (const testing::TruthPoint& point : truth.points) {
      const auto pixel = LatLonToPixel(Chart(), point.lat, point.lon);
      if (!pixel) return 1e9;
      worst = std::max({worst, std::abs(pixel->x - point.x), std::abs(pixel->y - point.y)});
    }
    return worst;
  }

  std::string ErrorsText() {
    std::string text;
    for (const auto& message : messages_.messages) text += message.text + "\n";
    return text;
  }

  fs::path data_ = folder_ / "data";
  std::unique_ptr<TOptions> options_;
  std::unique_ptr<TMapInfo> info_;
  std::unique_ptr<TMapForm> chart_;
};

// The whole calibration of a new chart through the Quick page, then the chart is used as any
// other: its graticule where the generator drew it, and found by position.
TEST_F(MapInfoTest, TheWholeCalibrationAsAUserDoesIt) {
  const testing::SampleTruth truth = testing::ReadSampleTruth(kKansasCity);
  ASSERT_FALSE(truth.points.empty());

  // The new chart is offered and opened from the list.
  const auto found = info_->NonConfiguredMapList->findItems(
      QString::fromStdString(std::string(kKansasCity) + ".bmp"), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  info_->NonConfiguredMapListDblClick(found[0]->text());
  EXPECT_EQ(Chart().FileName, kKansasCity);
  EXPECT_EQ(info_->PageControl->currentIndex(), TMapInfo::kQuickPage);
  EXPECT_EQ(chart_->ZoomTrack->value(), 7);
  EXPECT_TRUE(info_->LoadBtn->isEnabled());
  EXPECT_FALSE(Chart().IsCalibrated());
  ZoomToPixels();

  // 1. Projection and grid: the metadata page and the earlier edition's grid, saved.
  info_->QuickPGBtn->click();
  EXPECT_FALSE(info_->QuickPGBtn->isEnabled());
  EXPECT_EQ(info_->MapDate->text(), "10/01/2026");
  EXPECT_DOUBLE_EQ(Chart().StdParallel1, 33.0);
  EXPECT_DOUBLE_EQ(Chart().StdParallel2, 45.0);
  EXPECT_DOUBLE_EQ(Chart().LatBottom, 38.0);
  EXPECT_DOUBLE_EQ(Chart().LonRight, -93.0);
  EXPECT_EQ(info_->LLGridLabel->text(), "38.000000, -97.000000");

  // 2. The grid's lower-left corner, found with the "Lower Left" button and clicked.
  info_->CornerBtns[2]->click();
  info_->QuickLLCheck->setChecked(true);
  EXPECT_TRUE(info_->LLCheck->isChecked());
  const testing::TruthPoint corner = truth.At(38.0, -97.0);
  ClickChartPixel(corner.x, corner.y);
  EXPECT_FALSE(info_->LLCheck->isChecked());
  EXPECT_EQ(info_->MapXLeft->text(), "50");
  EXPECT_EQ(info_->MapYBottom->text(), "53");
  ASSERT_TRUE(info_->LSaveBtn->isEnabled());
  info_->LSaveBtn->click();
  EXPECT_TRUE(Chart().IsCalibrated());

  // 3. The earlier edition's scale and rotation, then auto scale over every target.
  info_->QuickScaleBtn->click();
  EXPECT_DOUBLE_EQ(Chart().Scale, 0.00396);
  info_->QuickAutoScaleBtn->click();
  ASSERT_TRUE(info_->AutoScaleActive);
  EXPECT_EQ(info_->QuickAutoScaleBtn->text(), "Stop");
  EXPECT_EQ(info_->Label40->text(), "38.00 -93.00");
  std::vector<GeoPosition> visited;
  for (int guard = 0; info_->AutoScaleActive && guard < 20; ++guard) {
    const GeoPosition target = info_->autoScaleTarget();
    visited.push_back(target);
    const testing::TruthPoint at = truth.At(target.lat, target.lon);
    ClickChartPixel(at.x, at.y);
  }
  EXPECT_FALSE(info_->AutoScaleActive);
  EXPECT_EQ(info_->QuickAutoScaleBtn->text(), "Auto");
  ASSERT_EQ(visited.size(), 5U);
  EXPECT_DOUBLE_EQ(visited[1].lat, 39.0);  // straight above the corner
  EXPECT_DOUBLE_EQ(visited[1].lon, -97.0);
  EXPECT_EQ(info_->means.ScaleSamples, 5);
  info_->ASaveBtn->click();

  // 4. Bounds and extents.
  info_->QuickBEBtn->click();
  EXPECT_FALSE(info_->QuickBEBtn->isEnabled());
  EXPECT_EQ(messages_.messages.size(), 0U) << ErrorsText();

  EXPECT_LE(WorstMiss(truth), 2.0);
  EXPECT_EQ(FindChartFor(data_.string() + "/", RasterMap(), false, false, 39.0, -96.5),
            kKansasCity);
  EXPECT_TRUE(
      info_->NonConfiguredMapList
          ->findItems(QString::fromStdString(std::string(kKansasCity) + ".bmp"), Qt::MatchExactly)
          .isEmpty());
}

TEST_F(MapInfoTest, EachConfigFilePairSavesOnceAndLoadsTheBoxesBack) {
  OpenSaintLouis();
  const struct {
    QPushButton* save;
    QPushButton* load;
    QLineEdit* edit;
  } pairs[] = {{info_->GridSaveBtn, info_->GridLoadBtn, info_->GridIncrement},
               {info_->BoundsSaveBtn, info_->BoundsLoadBtn, info_->MapLatTop},
               {info_->ScRotSaveBtn, info_->ScRotLoadBtn, info_->MapRotate}};
  for (const auto& pair : pairs) {
    const QString saved = pair.edit->text();
    pair.save->click();
    EXPECT_FALSE(pair.save->isEnabled()) << pair.save->objectName().toStdString();
    pair.edit->setText(QStringLiteral("7"));
    Q_EMIT pair.edit->textEdited(QStringLiteral("7"));
    pair.load->click();
    EXPECT_EQ(pair.edit->text(), saved) << pair.load->objectName().toStdString();
  }
  const ProfileFile config(data_ / "MapConfig.ini");
  EXPECT_EQ(config.ReadString("St Louis North", "GridIncrement", "?"), "0.5");
}

TEST_F(MapInfoTest, SkipRightAfterStartingKeepsScaleAndRotateAndMovesOn) {
  OpenSaintLouis();
  const double scale = Chart().Scale;
  const double rotate = Chart().Rotate;
  info_->AutoScaleBtn->click();
  ASSERT_TRUE(info_->ASSkipBtn->isEnabled());
  info_->ASSkipBtn->click();
  EXPECT_NEAR(Chart().Scale, scale, 5e-8);
  EXPECT_NEAR(Chart().Rotate, rotate, 5e-5);
  EXPECT_EQ(info_->means.ScaleSamples, 1);
  EXPECT_EQ(info_->Label40->text(), "39.00 -95.00");
}

// "Here" on a calibrated chart moves the anchor to the bounding box's corner: nothing moves.
TEST_F(MapInfoTest, HereMovesTheAnchorAndNoPixelMoves) {
  OpenSaintLouis();
  const testing::SampleTruth truth = testing::ReadSampleTruth(kStLouis);
  std::vector<ChartPixel> before;
  for (const testing::TruthPoint& point : truth.points) {
    before.push_back(LatLonToPixel(Chart(), point.lat, point.lon).value_or(ChartPixel{}));
  }
  for (const auto& [key, text] : {std::pair{ChartKey::MapLatBottom, "38.5"},
                                  {ChartKey::MapLonLeft, "-94.5"},
                                  {ChartKey::MapLatTop, "39.5"},
                                  {ChartKey::MapLonRight, "-88.5"}}) {
    info_->box(key)->setText(QString::fromLatin1(text));
    Q_EMIT info_->box(key)->textEdited(QString::fromLatin1(text));
  }
  info_->ExtentsBtn->click();
  ASSERT_TRUE(info_->SaveBtnClick());
  EXPECT_DOUBLE_EQ(Chart().LonLeft, -94.5);
  EXPECT_NE(Chart().XLeft, truth.model.XLeft);
  for (std::size_t i = 0; i < truth.points.size(); ++i) {
    const auto after = LatLonToPixel(Chart(), truth.points[i].lat, truth.points[i].lon);
    ASSERT_TRUE(after);
    EXPECT_LE(std::abs(after->x - before[i].x), 1) << i;
    EXPECT_LE(std::abs(after->y - before[i].y), 1) << i;
  }
}

// A bound that does not read is named; "Here" changes nothing, so the Save that follows its
// correction cannot write an anchor half a world away.
TEST_F(MapInfoTest, HereWithABoundThatDoesNotReadChangesNothing) {
  OpenSaintLouis();
  const ChartFileModel before = Model();
  info_->MapLonLeft->setText(QStringLiteral("-94.5x"));
  Q_EMIT info_->MapLonLeft->textEdited(QStringLiteral("-94.5x"));
  info_->ExtentsBtn->click();
  ASSERT_EQ(messages_.texts("warning").size(), 1U);
  EXPECT_NE(messages_.texts("warning")[0].find("\"Lon Left\""), std::string::npos)
      << messages_.texts("warning")[0];
  for (const ChartKey key : {ChartKey::MapXLeft, ChartKey::MapYBottom, ChartKey::MapXRight,
                             ChartKey::MapYTop, ChartKey::MapRotate}) {
    EXPECT_EQ(Model()[key], before[key]) << kChartKeyNames[static_cast<std::size_t>(key)];
  }
}

// The Quick steps load and save at once: a series that MapConfig.ini does not hold gives a
// message, never a chart saved with bounds or a scale of 0.
TEST_F(MapInfoTest, AQuickStepWithoutSavedSeriesValuesSavesNothing) {
  OpenSaintLouis();
  std::ofstream(data_ / "MapConfig.ini", std::ios::binary | std::ios::trunc) << "[Other]\r\n";
  const fs::path file = data_ / (std::string(kStLouis) + ".ini");
  const auto before = ReadWholeFile(file);
  for (QPushButton* step : {info_->QuickScaleBtn, info_->QuickBEBtn}) {
    messages_.messages.clear();
    step->setEnabled(true);
    step->click();
    ASSERT_EQ(messages_.texts("warning").size(), 1U) << step->objectName().toStdString();
    EXPECT_NE(messages_.texts("warning")[0].find("MapConfig.ini holds no"), std::string::npos);
    EXPECT_TRUE(step->isEnabled());
  }
  EXPECT_EQ(ReadWholeFile(file), before);
  EXPECT_NE(Chart().Scale, 0);
}

// Height and Width cannot be typed into: a chart file whose sizes do not read takes the image's
// own at Save, which can then succeed.
TEST_F(MapInfoTest, SaveMendsSizesThatDoNotReadFromTheImage) {
  OpenSaintLouis();
  const std::int32_t height = Chart().ImageHeight;
  Model()[ChartKey::MapHeight] = "10800.0";
  ASSERT_TRUE(info_->SaveBtnClick()) << ErrorsText();
  EXPECT_EQ(Model()[ChartKey::MapHeight], std::to_string(height));
  EXPECT_EQ(Chart().ImageHeight, height);
}

TEST_F(MapInfoTest, ExtentClicksOnAnUncalibratedChartAreIgnored) {
  info_->NonConfiguredMapListDblClick(QString::fromStdString(std::string(kKansasCity) + ".bmp"));
  ZoomToPixels();
  const QString latBottom = info_->MapLatBottom->text();
  for (QCheckBox* check : {info_->LLExtentCheck, info_->URExtentCheck}) {
    check->setChecked(true);
    chart_->MapImageClick(QPoint(200, 200));
    EXPECT_FALSE(check->isChecked());
  }
  EXPECT_EQ(info_->MapLatBottom->text(), latBottom);
  EXPECT_EQ(info_->MapXRight->text(), "0");
}

TEST_F(MapInfoTest, AClickOnTheCornerIsRefusedAndDoesNotCount) {
  OpenSaintLouis();
  info_->AutoScaleBtn->click();
  chart_->CentreX = Chart().XLeft;
  chart_->CentreY = Chart().ImageHeight - Chart().YBottom;
  chart_->RedrawChart();
  ClickChartPixel(Chart().XLeft + 1, Chart().ImageHeight - Chart().YBottom);
  EXPECT_EQ(info_->means.ScaleSamples, 0);
  ASSERT_EQ(messages_.messages.size(), 1U);
  EXPECT_NE(messages_.messages[0].text.find("corner"), std::string::npos);
  EXPECT_TRUE(info_->AutoScaleActive);
}

// A run left going would refit the chart on every later click.
TEST_F(MapInfoTest, HidingTheWindowOrChangingTheChartEndsAutoScale) {
  OpenSaintLouis();
  info_->AutoScaleBtn->click();
  ASSERT_TRUE(info_->AutoScaleActive);
  info_->hide();
  EXPECT_FALSE(info_->AutoScaleActive);
  EXPECT_FALSE(info_->autoScaleRunning());

  info_->show();
  info_->AutoScaleBtn->click();
  ASSERT_TRUE(info_->AutoScaleActive);
  info_->showMinimized();
  // The platform reports the new state back through the event queue.
  QCoreApplication::processEvents();
  EXPECT_FALSE(info_->AutoScaleActive);
  EXPECT_FALSE(info_->calibrationVisible());

  info_->showNormal();
  QCoreApplication::processEvents();
  ASSERT_FALSE(info_->isMinimized());
  info_->AutoScaleBtn->click();
  ASSERT_TRUE(info_->AutoScaleActive) << ErrorsText();
  chart_->ShowChartAt(false, 37.0, -92.0);
  EXPECT_EQ(Chart().FileName, "St Louis 102 South");
  EXPECT_FALSE(info_->AutoScaleActive);
  EXPECT_FALSE(info_->ASSkipBtn->isEnabled());
}

// A box that does not convert is named and selected, and nothing is written: the clicked corner
// after it in the file stays.
TEST_F(MapInfoTest, SaveNamesABoxThatDoesNotConvertAndWritesNothing) {
  OpenSaintLouis();
  const fs::path file = data_ / (std::string(kStLouis) + ".ini");
  const auto before = ReadWholeFile(file);
  info_->MapScale->setText(QStringLiteral("0.004x"));
  Q_EMIT info_->MapScale->textEdited(QStringLiteral("0.004x"));
  EXPECT_FALSE(info_->SaveBtnClick());
  ASSERT_EQ(messages_.messages.size(), 1U);
  EXPECT_NE(messages_.messages[0].text.find("\"Scale\""), std::string::npos);
  EXPECT_EQ(info_->PageControl->currentIndex(), 4);
  EXPECT_EQ(info_->MapScale->selectedText(), "0.004x");
  EXPECT_EQ(ReadWholeFile(file), before);
}

// The scroll bars step Scale and Rotate by the user's moves only: Save's reset of two bars to the
// middle moves nothing.
TEST_F(MapInfoTest, ScrollBarsStepScaleAndRotateAndSavesResetMovesNothing) {
  OpenSaintLouis();
  const double scale = Chart().Scale;
  const double rotate = Chart().Rotate;
  info_->MapScaleScroll->setValue(53);
  info_->MapRotateScroll->setValue(40);
  EXPECT_NEAR(Chart().Scale, scale + 3 * 0.00001, 1e-9);
  EXPECT_NEAR(Chart().Rotate, rotate - 0.1, 1e-4);
  ASSERT_TRUE(info_->SaveBtnClick());
  EXPECT_EQ(info_->MapScaleScroll->value(), 50);
  EXPECT_EQ(info_->MapRotateScroll->value(), 50);
  EXPECT_NEAR(Chart().Scale, scale + 3 * 0.00001, 1e-9);
  EXPECT_NEAR(Chart().Rotate, rotate - 0.1, 1e-4);
}

TEST_F(MapInfoTest, TheChartWindowShowsTheCursorPixelAndTheMenuEntryTogglesTheWindow) {
  OpenSaintLouis();
  chart_->MapImageMouseMove(QPoint(100, 80));
  EXPECT_EQ(info_->XYLabel->text(),
            QString::asprintf("%d, %d", chart_->CursorX, Chart().ImageHeight - chart_->CursorY));
  QAction* entry = main_.ConfigMapMenu->actions().at(1);
  ASSERT_EQ(entry->text(), "Map");
  entry->trigger();
  EXPECT_FALSE(info_->isVisible());
  entry->trigger();
  EXPECT_TRUE(info_->isVisible());
}

}  // namespace
}  // namespace kestro
