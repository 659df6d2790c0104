// The chart window on a copy of the sample charts, driven as a pilot drives it.
#include "charts/ui/map_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <filesystem>
#include <memory>

#include "app/ui/options_window.h"
#include "app/ui/window_fixture.h"
#include "app/widgets/qt_messages.h"
#include "charts/chart_view.h"
#include "charts/chart_window_loader.h"
#include "charts/georeference.h"
#include "common/profile_file.h"
#include "data/fbo_file.h"
#include "geo/geodesy.h"
#include "planning/ui/fuel_form.h"
#include "support/sample_copy.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

constexpr double kSusLat = 38.6621;
constexpr double kSusLon = -90.6520;

class MapFormTest : public testing::SampleFolderWindowTest {
 protected:
  void SetUp() override {
    SampleFolderWindowTest::SetUp();
    chart_ = std::make_unique<TMapForm>(main_.state(), messages_);
    main_.attachChart(chart_.get());
    chart_->resize(900, 700);
    chart_->show();
  }

  // The picture pixel of a position on the chart on show.
  QPoint PointOf(double lat, double lon) {
    const auto point = PicturePointOf(main_.state().chart.CurrentChart, chart_->screen(), lat, lon);
    EXPECT_TRUE(point);
    return point ? QPoint(point->x, point->y) : QPoint();
  }

  const RasterMap& Chart() { return main_.state().chart.CurrentChart; }

  std::unique_ptr<TMapForm> chart_;
};

TEST_F(MapFormTest, ShowChartAtTakesTheNewestChartAndTheDiagramOnlyInDiagramMode) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  EXPECT_EQ(Chart().FileName, "St Louis TAC 88");
  EXPECT_EQ(chart_->windowTitle(), "St Louis TAC 88 - 12/24/2026");
  EXPECT_EQ(chart_->FileNameEdit->text(), "St Louis TAC 88");
  EXPECT_TRUE(Chart().Loaded);
  EXPECT_FALSE(chart_->picture().isNull());
  EXPECT_TRUE(chart_->PrintBtn->isEnabled());
  EXPECT_GT(main_.state().chart.airports.AirportCount, 10);
  // The picture's middle is the position asked for.
  const QPoint middle = PointOf(kSusLat, kSusLon);
  EXPECT_NEAR(middle.x(), chart_->MapImage->width() / 2, 1);
  EXPECT_NEAR(middle.y(), chart_->MapImage->height() / 2, 1);
  // Without a GPS the shared fix follows the chart.
  EXPECT_DOUBLE_EQ(main_.state().fix.GPSLat, kSusLat);

  chart_->MapImageMouseMove(middle);
  ASSERT_EQ(chart_->HoverId, "SUS");

  chart_->ADBtn->click();
  EXPECT_TRUE(chart_->airportDiagramMode());
  chart_->ShowChartAt(true, kSusLat, kSusLon);
  EXPECT_EQ(Chart().FileName, "SUS-AD1");
  // The read-outs of the chart left behind go with it.
  EXPECT_TRUE(chart_->HoverId.empty());
  EXPECT_TRUE(chart_->APLabel->text().isEmpty());
  chart_->ADBtn->click();
  chart_->ShowChartAt(true, kSusLat, kSusLon);
  EXPECT_EQ(Chart().FileName, "St Louis TAC 88");
  // Where no chart covers the position nothing changes.
  chart_->ShowChartAt(false, 45.0, -120.0);
  EXPECT_EQ(Chart().FileName, "St Louis TAC 88");
  EXPECT_TRUE(messages_.messages.empty())
      << (messages_.messages.empty() ? "" : messages_.messages[0].text);
}

// Puts one airport into the chart's table at the given distance north of the mouse position.
TEST_F(MapFormTest, HoverShowsAnAirportUnderOneNauticalMileAndNotAtOne) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  const QPoint mouse(300, 200);
  chart_->MapImageMouseMove(mouse);
  const double lat = chart_->CursorLat;
  const double lon = chart_->CursorLon;
  ASSERT_GT(lat, 38.0);
  EXPECT_EQ(chart_->LatLonLabel->text(), QString::asprintf("%.3f, %.3f", lat, lon));

  Airports airport;
  airport.identifier = "ZZZ";
  airport.facilityName = "TEST FIELD";
  airport.longestRunwayLengthFeet = 3200;
  airport.longestRunwaySurface = "TURF";
  ChartAirports& table = main_.state().chart.airports;
  table.AirportTable = {airport};
  table.AirportCount = 1;
  const struct {
    double metres;  // whole metres are what the distance counts
    bool shown;
  } cases[] = {{0.99 * 1852, true}, {1852.4, false}};
  for (const auto& c : cases) {
    const GeoPoint at = PointAtCourseDistance(lat, lon, 0, c.metres);
    table.AirportTable[0].latitude = at.lat;
    table.AirportTable[0].longitude = at.lon;
    chart_->MapImageMouseMove(mouse, chart_->MapImage->mapToGlobal(mouse));
    EXPECT_EQ(chart_->HoverId.empty(), !c.shown) << c.metres;
    EXPECT_EQ(chart_->APLabel->text(), c.shown ? "TEST FIELD (ZZZ)" : "") << c.metres;
    EXPECT_EQ(chart_->RWLabel->text(), c.shown ? "3200` TURF" : "") << c.metres;
    EXPECT_EQ(chart_->MapImage->toolTip(),
              c.shown ? "TEST FIELD (ZZZ)\nNo Fuel info\n3200 Feet TURF" : "")
        << c.metres;
  }
  // Over a chart without airports the last airport is gone too: the hint and the pop-up
  // commands never act on an airport that is not under the mouse.
  const GeoPoint near = PointAtCourseDistance(lat, lon, 0, 0.5 * 1852);
  table.AirportTable[0].latitude = near.lat;
  table.AirportTable[0].longitude = near.lon;
  chart_->MapImageMouseMove(mouse, chart_->MapImage->mapToGlobal(mouse));
  ASSERT_EQ(chart_->HoverId, "ZZZ");
  table.AirportCount = 0;
  chart_->MapImageMouseMove(mouse, chart_->MapImage->mapToGlobal(mouse));
  EXPECT_TRUE(chart_->HoverId.empty());
  EXPECT_TRUE(chart_->MapImage->toolTip().isEmpty());
}

TEST_F(MapFormTest, HoverOverASampleAirportReadsItsFuelAndTheNavPointBearing) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  main_.state().navPoint.NavPointLat = 38.7487;  // STL
  main_.state().navPoint.NavPointLon = -90.37;
  chart_->MapImageMouseMove(PointOf(kSusLat, kSusLon));
  EXPECT_EQ(chart_->HoverId, "SUS");
  EXPECT_TRUE(chart_->APLabel->text().endsWith("(SUS)"));
  EXPECT_TRUE(chart_->NavDistLabel->text().startsWith("Brg 06"))
      << chart_->NavDistLabel->text().toStdString();
  EXPECT_TRUE(chart_->NavDistLabel->text().endsWith("nm"));
  main_.state().navPoint.NavPointLat = 0;
  chart_->MapImageMouseMove(PointOf(kSusLat, kSusLon));
  EXPECT_TRUE(chart_->NavDistLabel->text().isEmpty());
}

TEST_F(MapFormTest, AClickBeyondTheNorthEdgeMovesToTheBorderingChart) {
  // Near the north edge of the southern sectional, west of the terminal area chart.
  chart_->ShowChartAt(false, 37.9, -93.0);
  ASSERT_EQ(Chart().FileName, "St Louis 102 South");
  chart_->MapImageClick(PointOf(38.05, -93.0));
  EXPECT_EQ(Chart().FileName, "St Louis 102 North");
  EXPECT_NEAR(chart_->CentreLat, 38.05, 0.01);

  // Remain-on-chart mode keeps the chart and only re-centres.
  chart_->ShowChartAt(false, 37.9, -93.0);
  chart_->ClickMapBtn->click();
  EXPECT_EQ(chart_->ClickMapBtn->toolTip(), "Remain on this map");
  chart_->MapImageClick(PointOf(38.05, -93.0));
  EXPECT_EQ(Chart().FileName, "St Louis 102 South");
  EXPECT_NEAR(chart_->CentreLat, 38.05, 0.01);
}

TEST_F(MapFormTest, ZoomChangesRedrawOnceWhenTheSettleTimerFires) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  const qint64 before = chart_->picture().cacheKey();
  chart_->PlusBtn->click();  // 2 -> 1
  chart_->ZoomTrack->setValue(7);
  EXPECT_DOUBLE_EQ(chart_->ZoomFactor, 3.5);
  EXPECT_EQ(chart_->ZoomTrack->toolTip(), "3.50");
  EXPECT_TRUE(chart_->SettleTimer->isActive());
  EXPECT_EQ(chart_->picture().cacheKey(), before);
  chart_->MinusBtn->click();  // clamped at 7
  EXPECT_EQ(chart_->ZoomTrack->value(), 7);
  chart_->SettleTimerTimer();
  EXPECT_FALSE(chart_->SettleTimer->isActive());
  EXPECT_NE(chart_->picture().cacheKey(), before);
  // The centre stays where it was.
  const QPoint middle = PointOf(kSusLat, kSusLon);
  EXPECT_NEAR(middle.x(), chart_->MapImage->width() / 2, 1);
}

TEST_F(MapFormTest, PopupCommandsActOnTheHoveredAirport) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  QMenu* menu = chart_->preparePopup();
  chart_->MapImageMouseMove(PointOf(38.3, -90.9));  // no airport near
  EXPECT_EQ(chart_->preparePopup(), chart_->PopupMenu2);
  chart_->NavPoint2Item->trigger();
  const NavPoint& point = main_.state().navPoint;
  EXPECT_EQ(point.NavPointId, "LtLn");
  EXPECT_EQ(point.NavPointName,
            QString::asprintf("Lat - %.4f Lon - %.4f", chart_->CursorLat, chart_->CursorLon)
                .toStdString());

  chart_->MapImageMouseMove(PointOf(kSusLat, kSusLon));
  menu = chart_->preparePopup();
  ASSERT_EQ(menu, chart_->PopupMenu1);
  chart_->NavPointItem->trigger();
  EXPECT_EQ(point.NavPointId, "SUS");
  EXPECT_DOUBLE_EQ(point.NavPointLat, chart_->CursorLat);
  chart_->FromItem->trigger();
  EXPECT_EQ(main_.FromEdit->text(), "SUS");
  chart_->ToItem->trigger();
  EXPECT_EQ(main_.ToEdit->text(), "SUS");
  EXPECT_FALSE(chart_->AirNavPageItem->isEnabled());

  ASSERT_GE(FindFirstFBO(main_.state().fbos, "SUS"), 0);
  EXPECT_TRUE(chart_->RemoveFBOItem->isEnabled());
  chart_->RemoveFBOItem->trigger();
  EXPECT_LT(FindFirstFBO(main_.state().fbos, "SUS"), 0);
  chart_->preparePopup();
  EXPECT_FALSE(chart_->RemoveFBOItem->isEnabled());
  // The hover reads the price list as it now is.
  chart_->MapImageMouseMove(PointOf(kSusLat, kSusLon));
  EXPECT_TRUE(chart_->MapImage->toolTip().contains("No Fuel info"));
}

TEST_F(MapFormTest, AirNavCommandsAreOfferedOnceTheWebWindowExists) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  chart_->MapImageMouseMove(PointOf(kSusLat, kSusLon));
  chart_->preparePopup();
  EXPECT_FALSE(chart_->AirNavPageItem->isEnabled());
  EXPECT_FALSE(chart_->AirNavLocalFuelItem->isEnabled());
  QStringList opened;
  main_.attachAirNav({[&](const QString& id) { opened << "page " + id; },
                      [&](const QString& id) { opened << "fuel " + id; }});
  ASSERT_TRUE(chart_->AirNavPageItem->isEnabled());
  chart_->AirNavPageItem->trigger();
  chart_->AirNavLocalFuelItem->trigger();
  EXPECT_EQ(opened, QStringList({"page SUS", "fuel SUS"}));
}

TEST_F(MapFormTest, RemoveFBOIsOfferedForTheAirportOnTheFirstLineOfThePriceFile) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  FBOPriceFile& fbos = main_.state().fbos;
  fbos.FBOLines = {"SUS,FIRST", "ZZZ,LAST"};
  chart_->MapImageMouseMove(PointOf(kSusLat, kSusLon));
  ASSERT_EQ(FindFirstFBO(fbos, "SUS"), 0);
  chart_->preparePopup();
  EXPECT_TRUE(chart_->RemoveFBOItem->isEnabled());
}

TEST_F(MapFormTest, OpenTakesImagesOfTheDataFolderOnly) {
  const fs::path data = folder_ / "data";
  fs::create_directory_symlink(data, folder_ / "link");
  fs::create_directories(folder_ / "elsewhere");
  fs::copy_file(data / "SUS-AD1.ini", folder_ / "elsewhere" / "SUS-AD1.bmp");
  chart_->OpenChosenFile(QString::fromStdString((folder_ / "elsewhere" / "SUS-AD1.bmp").string()));
  ASSERT_EQ(messages_.texts("warning").size(), 1U);
  EXPECT_EQ(
      messages_.texts("warning")[0],
      "Only images on the Path to Data (" + main_.state().airports.DataFolder + ") are allowed.");
  EXPECT_TRUE(Chart().FileName.empty());

  // Through a link to the data folder it is the data folder.
  chart_->OpenChosenFile(QString::fromStdString((folder_ / "link" / "SUS-AD1.bmp").string()));
  EXPECT_EQ(Chart().FileName, "SUS-AD1");
  EXPECT_EQ(messages_.texts("warning").size(), 1U);
  // The chart's upper-left corner at the picture's upper-left.
  EXPECT_EQ(chart_->CentreX, UpperLeftCentre(chart_->screen()).x);
}

// A "Map" button pressed while a chart loads: the window draws the new chart when the load ends.
TEST_F(MapFormTest, AChartChangedDuringALoadIsDrawnWhenTheLoadEnds) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  bool ran = false;
  QTimer::singleShot(0, chart_.get(), [&] {
    ran = true;
    chart_->ShowChartAt(false, 37.5, -93.0);
  });
  chart_->RedrawChart();
  ASSERT_TRUE(ran);
  EXPECT_EQ(Chart().FileName, "St Louis 102 South");
  // What is shown is what a fresh load of the new chart gives.
  RasterMap fresh = Chart();
  fresh.Loaded = false;
  LoadChartWindow(fresh, chart_->MapImage->height(), chart_->MapImage->width(), chart_->CentreX,
                  chart_->CentreY, chart_->ZoomFactor, main_.state().airports.DataFolder, nullptr,
                  {});
  ASSERT_TRUE(fresh.Loaded);
  EXPECT_EQ(chart_->picture(), PictureOf(fresh.Bitmap, false));
  EXPECT_FALSE(chart_->busy());
  EXPECT_TRUE(chart_->isEnabled());
}

TEST_F(MapFormTest, MainWindowButtonsShowTheChartAtFromAndTo) {
  chart_->hide();
  main_.MapBtn->click();
  EXPECT_TRUE(chart_->isVisible());
  main_.MapBtn->click();
  EXPECT_FALSE(chart_->isVisible());
  main_.setFromText("SUS");
  ASSERT_TRUE(main_.DepMapBtn->isEnabled());
  main_.DepMapBtn->click();
  EXPECT_TRUE(chart_->isVisible());
  EXPECT_EQ(Chart().FileName, "St Louis TAC 88");
  EXPECT_NEAR(chart_->CentreLat, main_.state().leg.FromLat, 1e-9);
}

TEST_F(MapFormTest, ReportDoubleClickShowsTheListedAirport) {
  TFuelForm report(main_.state(), main_.legEditor(), main_.messages(), options_->GPH->text());
  main_.attachReport(&report);
  main_.setFromText("SUS");
  main_.setToText("IND");
  main_.FuelBtn->click();
  ASSERT_GT(report.FuelList->count(), 0);
  report.FuelList->setCurrentRow(0);
  chart_->hide();
  QTest::keyClick(report.FuelList, Qt::Key_Return);
  EXPECT_TRUE(chart_->isVisible());
  EXPECT_FALSE(Chart().FileName.empty());
  chart_->MapImageMouseMove(PointOf(chart_->CentreLat, chart_->CentreLon));
  EXPECT_EQ(FromLatin(chart_->HoverId), report.selectedIdentifier());
}

TEST_F(MapFormTest, MaximiseAlternatesBelowTheMainWindowAndTheWholeScreen) {
  const QRect normal = chart_->geometry();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const int mainBottom = main_.frameGeometry().top() + main_.frameGeometry().height();
  chart_->MaxMinBtn->click();
  EXPECT_EQ(chart_->geometry().top(), mainBottom);
  EXPECT_EQ(chart_->geometry().width(), screen.width() - 1);
  chart_->MaxMinBtn->click();
  EXPECT_EQ(chart_->geometry(), normal);
  chart_->MaxMinBtn->click();
  EXPECT_EQ(chart_->geometry().top(), screen.top());
  EXPECT_EQ(chart_->geometry().height(), screen.height());
  chart_->MaxMinBtn->click();
  EXPECT_EQ(chart_->geometry(), normal);
}

// A chart file that does not apply whole is reported once, and none of its texts passes to the
// chart opened next, which has no chart file of its own.
TEST_F(MapFormTest, AChartFileThatDoesNotApplyIsReportedOnceAndLeavesNothingBehind) {
  ProfileFile file(folder_ / "data" / "St Louis TAC 88.ini");
  ASSERT_TRUE(file.WriteString("MapInfo", "MapRotate", "abc"));
  ASSERT_EQ(file.Save(), "");

  chart_->ShowChartAt(false, kSusLat, kSusLon);
  ASSERT_EQ(Chart().FileName, "St Louis TAC 88");
  EXPECT_EQ(messages_.texts("warning").size(), 1U);
  ASSERT_EQ(main_.state().chartFile[ChartKey::MapRotate], "abc");

  chart_->OpenChart("Kansas City 99 North");
  EXPECT_EQ(main_.state().chartFile[ChartKey::MapFileName], "Kansas City 99 North");
  EXPECT_NE(main_.state().chartFile[ChartKey::MapRotate], "abc");
  EXPECT_NE(main_.state().chartFile[ChartKey::MapXLeft], "50");
  EXPECT_EQ(messages_.texts("warning").size(), 1U);
}

// Exit closes the main window, which ends the program even with the chart window on screen: Qt
// ends it when the last window that may end it closes, and that is the main window alone.
TEST_F(MapFormTest, OnlyTheMainWindowEndsTheProgram) {
  main_.show();
  ASSERT_TRUE(chart_->isVisible());
  QStringList ending;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->testAttribute(Qt::WA_QuitOnClose)) {
      ending << window->objectName();
    }
  }
  EXPECT_EQ(ending, QStringList{QStringLiteral("Main")});
}

TEST_F(MapFormTest, MarksStayUntilTheNextRedrawAndDashboardModeMirrors) {
  chart_->ShowChartAt(false, kSusLat, kSusLon);
  const QImage plain = chart_->picture();
  chart_->setMarkColour(Qt::red);
  chart_->MarkPosition(kSusLat, kSusLon);
  const QPoint middle = PointOf(kSusLat, kSusLon);
  EXPECT_EQ(chart_->picture().pixelColor(middle), QColor(Qt::red));
  chart_->RedrawChart();
  EXPECT_EQ(chart_->picture(), plain);
  // A fresh picture marks in white again, whatever colour marked the last one.
  chart_->MarkPosition(kSusLat, kSusLon);
  EXPECT_EQ(chart_->picture().pixelColor(middle), QColor(Qt::white));

  main_.state().display.DashboardMode = true;
  chart_->RedrawChart();
  EXPECT_EQ(chart_->picture(), plain.mirrored(false, true));
  // The mouse reads the same place in the mirrored picture.
  const QPoint mirrored = PointOf(kSusLat, kSusLon);
  EXPECT_NEAR(mirrored.y(), chart_->MapImage->height() - middle.y(), 1);
  chart_->MapImageMouseMove(mirrored);
  EXPECT_EQ(chart_->HoverId, "SUS");
}

}  // namespace
}  // namespace kestro
