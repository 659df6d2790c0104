// The report window on the sample data, as a pilot uses it from the main window.
#include "planning/ui/fuel_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sstream>

#include "app/cli/cli_app.h"
#include "app/ui/options_window.h"
#include "app/ui/window_fixture.h"
#include "common/text_file.h"
#include "planning/report_line.h"
#include "support/known_plan_folder.h"

namespace kestro {
namespace {

// Each test starts from settings with home airport SUS and a main window that has the report
// attached and IND typed into To. SetUp asserts that the leg is valid, so every test begins with a
// planned SUS-to-IND leg.
class FuelFormTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteSettings("HomeAirport=SUS\r\nStopCost=20\r\nRouteRange=15\r\n");
    // The options window is built after WriteSettings so that it reads them. The report gets its
    // fuel burn from the options' GPH text when it is constructed.
    options_ = std::make_unique<TOptions>(main_, settings_);
    report_ = std::make_unique<TFuelForm>(main_.state(), main_.legEditor(), main_.messages(),
                                          options_->GPH->text());
    // Attaching before typing lets the main window's buttons drive this report.
    main_.attachReport(report_.get());
    // keyClicks types each character as a user would, so the edit's change handling plans the leg
    // that IsValid then checks.
    QTest::keyClicks(main_.ToEdit, "IND");
    ASSERT_TRUE(main_.state().leg.IsValid());
  }

  // Returns the list's texts top to bottom.
  QStringList Lines(const QListWidget* list) const {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

  std::unique_ptr<TOptions> options_;
  std::unique_ptr<TFuelForm> report_;
};

TEST_F(FuelFormTest, FuelEnrouteListsPricedAirportsByDistanceAndSelectsTheCheapest) {
  main_.FuelBtn->click();
  EXPECT_EQ(report_->windowTitle(), "Fuel Report");
  const QStringList lines = Lines(report_->FuelList);
  ASSERT_GE(lines.size(), 3);
  QStringList sorted = lines;
  sorted.sort();
  // Sorted text order must equal list order, so the lines are already in ascending text order.
  EXPECT_EQ(lines, sorted);
  for (const QString& line : lines)
    EXPECT_EQ(line.mid(9, 1), QStringLiteral("$")) << line.toStdString();
  // The selected line carries the lowest price of the list.
  ASSERT_NE(report_->FuelList->currentItem(), nullptr);
  const auto price = [](const QString& line) { return *ReportLinePriceValue(line.toStdString()); };
  const float selected = price(report_->FuelList->currentItem()->text());
  // The selected line's price is not above any listed price, so a tie for the lowest price also
  // passes.
  for (const QString& line : lines) EXPECT_LE(selected, price(line));
  EXPECT_FALSE(report_->FuelPanel->isHidden());
  EXPECT_TRUE(report_->ProgressPanel->isHidden());
  EXPECT_TRUE(main_.FuelBtn->isEnabled());
  EXPECT_EQ(report_->LandFuelEdit->text(), "9");
}

TEST_F(FuelFormTest, CommandLinePrintsTheSameLinesAsTheWindow) {
  for (const char* mode : {"fuel", "route"}) {
    (std::string(mode) == "fuel" ? main_.FuelBtn : main_.RouteBtn)->click();
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments{mode, "SUS", "IND", "--settings", settings_.string()};
    // The command line reads the same settings file as the window, so both plan SUS to IND from
    // the same data.
    ASSERT_EQ(cli::RunCli(arguments, out, err), 0) << err.str();
    std::vector<std::string> printed = SplitTextLines(out.str());
    if (std::string(mode) == "fuel") {
      ASSERT_FALSE(printed.empty());
      // In fuel mode the last printed line is "best: " plus the window's selected line. It is
      // removed before the remaining lines are compared with the list.
      EXPECT_EQ(printed.back(), "best: " + report_->FuelList->currentItem()->text().toStdString());
      printed.pop_back();
    }
    std::vector<std::string> shown;
    for (const QString& line : Lines(report_->FuelList)) shown.push_back(line.toStdString());
    EXPECT_EQ(printed, shown) << mode;
  }
}

TEST_F(FuelFormTest, RouteReportListsMoreAirportsWithoutThePanel) {
  main_.FuelBtn->click();
  const qsizetype fuelLines = report_->FuelList->count();
  main_.RouteBtn->click();
  EXPECT_EQ(report_->windowTitle(), "Route Report");
  EXPECT_GT(report_->FuelList->count(), fuelLines);
  EXPECT_TRUE(report_->FuelPanel->isHidden());
  // Characters 4 to 10 of a route line read " NM   +".
  EXPECT_EQ(report_->FuelList->item(0)->text().mid(4, 7), QStringLiteral(" NM   +"));
}

TEST_F(FuelFormTest, FromAndToTakeTheSelectedIdentifierOrEmptyTheField) {
  main_.RouteBtn->click();
  report_->FuelList->setCurrentRow(1);
  const QString id = report_->selectedIdentifier();
  ASSERT_FALSE(id.isEmpty());
  // Taking row 1's identifier as To replans the leg, and that hides the report.
  report_->ToItem->trigger();
  EXPECT_EQ(main_.ToEdit->text(), id);
  EXPECT_EQ(main_.state().leg.ToId, id.toStdString());
  // Re-planning the leg hides the report.
  EXPECT_TRUE(report_->isHidden());

  report_->FuelList->clearSelection();
  // With no selection, From is emptied, the leg is no longer valid, and the fuel button turns off.
  report_->FromItem->trigger();
  EXPECT_TRUE(main_.FromEdit->text().isEmpty());
  EXPECT_FALSE(main_.FuelBtn->isEnabled());
}

TEST_F(FuelFormTest, RemoveFboAsksRemovesAndConfirms) {
  main_.FuelBtn->click();
  report_->FuelList->setCurrentRow(0);
  const std::string id = report_->selectedIdentifier().toStdString();
  const size_t before = main_.state().fbos.FBOLines.size();
  // The first confirm is answered no and the FBO lines stay. The second trigger has no queued
  // answer left and removes them.
  messages_.answers = {false};
  report_->RemoveFBOItem->trigger();
  EXPECT_EQ(main_.state().fbos.FBOLines.size(), before);
  report_->RemoveFBOItem->trigger();
  EXPECT_LT(main_.state().fbos.FBOLines.size(), before);
  EXPECT_EQ(messages_.texts("confirm").back(), "Remove all FBOs at " + id + "?");
  EXPECT_EQ(messages_.texts("information").back(), "All FBOs at " + id + " have been removed");
}

TEST_F(FuelFormTest, AirNavCommandsOpenTheSelectedAirportInTheWebWindow) {
  main_.FuelBtn->click();
  // Both AirNav commands stay disabled until callbacks are attached.
  EXPECT_FALSE(report_->AirNavPageItem->isEnabled());
  QStringList opened;
  main_.attachAirNav({[&](const QString& id) { opened << "page " + id; },
                      [&](const QString& id) { opened << "local " + id; }});
  ASSERT_TRUE(report_->AirNavPageItem->isEnabled());
  ASSERT_TRUE(report_->AirNavLocalFuelItem->isEnabled());
  report_->FuelList->setCurrentRow(0);
  const QString id = report_->selectedIdentifier();
  report_->AirNavPageItem->trigger();
  report_->AirNavLocalFuelItem->trigger();
  report_->FuelList->clearSelection();
  // With no selection the page callback gets an empty identifier, hence "page " as the last entry.
  report_->AirNavPageItem->trigger();
  EXPECT_EQ(opened, QStringList({"page " + id, "local " + id, "page "}));
}

TEST_F(FuelFormTest, NavPointTakesTheAirportsPositionAndName) {
  main_.RouteBtn->click();
  report_->FuelList->setCurrentRow(0);
  report_->NavPointItem->trigger();
  const NavPoint& point = main_.state().navPoint;
  EXPECT_EQ(point.NavPointId, report_->selectedIdentifier().toStdString());
  // Loose bounds only check that the position is a real one from the sample's area, not zero.
  EXPECT_GT(point.NavPointLat, 30);
  EXPECT_LT(point.NavPointLon, -80);
  EXPECT_FALSE(point.NavPointName.empty());
}

TEST_F(FuelFormTest, StartListsUpToFivePlansCheapestFirst) {
  main_.FuelBtn->click();
  ASSERT_TRUE(report_->StartBtn->isEnabled());
  report_->StartBtn->click();
  const QStringList plans = Lines(report_->BestFuelList);
  ASSERT_FALSE(plans.isEmpty());
  EXPECT_LE(plans.size(), 5);
  EXPECT_FALSE(report_->BestFuelList->isHidden());
  EXPECT_FALSE(report_->plannerRunning());
  EXPECT_FALSE(report_->StartBtn->isHidden());
  for (const QString& plan : plans) EXPECT_TRUE(plan.endsWith(")")) << plan.toStdString();
  // -1 lies below any cost, so the first plan always passes the ascending-cost check.
  double previous = -1;
  for (const QString& plan : plans) {
    const double cost = *ResultLineCost(plan.toStdString());
    EXPECT_GE(cost, previous);
    previous = cost;
  }
}

TEST_F(FuelFormTest, StartShowsTheKnownPlans) {
  const testing::KnownPlanFolder known;
  temp_.Write("Kestro.ini", "[Options]\r\nDataPath=" + known.DataFolder() + "\r\n" +
                                testing::KnownPlanFolder::kSettings);
  // The options are rebuilt so that they read the rewritten settings with the known data folder.
  options_ = std::make_unique<TOptions>(main_, settings_);
  main_.FromEdit->setText("DEP");
  main_.ToEdit->setText("DST");
  ASSERT_TRUE(main_.state().leg.IsValid());
  main_.FuelBtn->click();
  // Fixed start, end and landing fuel give the planner the inputs under which kPlans are its
  // expected output.
  report_->StartFuelEdit->setText("10");
  report_->EndFuelEdit->setText("25");
  report_->LandFuelEdit->setText("5");
  report_->StartBtn->click();
  QStringList expected;
  for (const std::string& plan : testing::KnownPlanFolder::kPlans)
    expected << QString::fromStdString(plan);
  EXPECT_EQ(Lines(report_->BestFuelList), expected);
}

// The mode is the report window's own: what its caption says does not change it.
TEST_F(FuelFormTest, ModeDoesNotDependOnTheCaption) {
  main_.RouteBtn->click();
  // The caption is overwritten after the route button. mode(), the menu and the rows must still
  // follow the button that built the report.
  report_->setWindowTitle(QStringLiteral("Fuel Report"));
  EXPECT_EQ(report_->mode(), EnrouteReportMode::Route);
  report_->FuelList->setCurrentRow(0);
  QTest::mouseClick(report_->FuelList->viewport(), Qt::RightButton, {},
                    report_->FuelList->visualItemRect(report_->FuelList->item(0)).center());
  // In route mode the context menu offers no FBO removal. The menu is then hidden so it does not
  // stay open into the fuel half.
  EXPECT_FALSE(report_->RemoveFBOItem->isEnabled());
  report_->PopupMenu1->hide();

  main_.FuelBtn->click();
  report_->setWindowTitle(QStringLiteral("Route Report"));
  EXPECT_EQ(report_->mode(), EnrouteReportMode::Fuel);
  EXPECT_FALSE(report_->FuelPanel->isHidden());
  ASSERT_GE(report_->rows().size(), 2U);
  // In fuel mode every row carries a 100LL price, whatever the caption says.
  for (const ReportRow& row : report_->rows().rows()) EXPECT_TRUE(row.price100LL) << row.line;
}

TEST_F(FuelFormTest, StartingFuelThatCoversTheTripShowsAPlanThatBuysNothing) {
  main_.FuelBtn->click();
  // 45 on board with 5 to spare covers the trip, so the first plan costs $0.00 and starts at IND.
  report_->StartFuelEdit->setText("45");
  report_->EndFuelEdit->setText("5");
  report_->StartBtn->click();
  ASSERT_GE(report_->BestFuelList->count(), 1);
  EXPECT_TRUE(report_->BestFuelList->item(0)->text().startsWith("$  0.00 : IND("));
}

TEST_F(FuelFormTest, StopDuringTheSearchEndsItAndRestoresTheButtons) {
  main_.FuelBtn->click();
  bool sawStop = false;
  // The timer fires inside the planner's own message processing, as a click would.
  QTimer::singleShot(0, report_.get(), [&] {
    sawStop = report_->plannerRunning() && !report_->StopBtn->isHidden();
    report_->StopBtn->click();
  });
  report_->StartBtn->click();
  EXPECT_TRUE(sawStop);
  EXPECT_FALSE(report_->plannerRunning());
  EXPECT_FALSE(report_->StartBtn->isHidden());
  EXPECT_TRUE(report_->ProgressPanel->isHidden());
  EXPECT_FALSE(report_->BestFuelList->isHidden());
}

TEST_F(FuelFormTest, RouteButtonDuringTheSearchBuildsTheRouteReportOnceThePlannerStopped) {
  main_.FuelBtn->click();
  bool reportBuiltInside = true;
  // The route click comes in while the planner runs. The report must not be rebuilt inside the
  // planner's event processing.
  QTimer::singleShot(0, &main_, [&] {
    main_.RouteBtn->click();
    // The route report waits for the planner, which can only finish after this returns.
    reportBuiltInside = report_->windowTitle() == QLatin1String("Route Report");
  });
  report_->StartBtn->click();
  EXPECT_FALSE(reportBuiltInside);
  EXPECT_FALSE(report_->plannerRunning());
  // Runs the deferred route report now that the planner has stopped.
  QCoreApplication::processEvents();
  EXPECT_EQ(report_->windowTitle(), "Route Report");
  EXPECT_TRUE(report_->FuelPanel->isHidden());
  EXPECT_GT(report_->FuelList->count(), 0);
}

TEST_F(FuelFormTest, StartIsOfferedOnlyWithCapacitySpeedAndBurn) {
  // With zero capacity the Start button is not offered.
  main_.state().settings.FuelCapacity = 0;
  main_.FuelBtn->click();
  EXPECT_FALSE(report_->StartBtn->isEnabled());
}

// The planner's messages keep their text; the one that names no field puts the keyboard focus
// in the field it could not read.
TEST_F(FuelFormTest, RefusedStartFocusesTheFieldAtFault) {
  main_.FuelBtn->click();
  const struct {
    QLineEdit* field;
    const char* text;
    const char* message;
  } cases[] = {
      {report_->StartFuelEdit, "ten", FuelFieldsMessage},
      {report_->EndFuelEdit, "2.5", FuelFieldsMessage},
      {report_->LandFuelEdit, "", FuelFieldsMessage},
      {report_->HWTWEdit, "x", FuelFieldsMessage},
      {report_->HWTWEdit, "-500", FuelWindMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString good = c.field->text();
    c.field->setText(QString::fromLatin1(c.text));
    // Focus is first moved to the list, so focus landing on the field can only come from the
    // refused start.
    report_->FuelList->setFocus();
    messages_.messages.clear();
    report_->StartBtn->click();
    EXPECT_EQ(messages_.texts("error"), std::vector<std::string>{c.message});
    EXPECT_EQ(report_->focusWidget(), c.field);
    EXPECT_FALSE(options_->isVisible());
    // The good text is restored so the next case fails only on its own field.
    c.field->setText(good);
  }
}

// A fuel burn that rounds to nothing (from a hand-edited settings file) is an options field: the
// options window opens with the focus there.
TEST_F(FuelFormTest, RefusedStartForAnOptionOpensTheOptionsOnThatField) {
  // 0.4 is a burn that rounds to nothing. Start is still enabled, but the start is refused and the
  // options window opens on GPH.
  options_->GPH->setText(QStringLiteral("0.4"));
  options_->ApplySettings();
  main_.FuelBtn->click();
  ASSERT_TRUE(report_->StartBtn->isEnabled());
  report_->StartBtn->click();
  EXPECT_EQ(messages_.texts("error"), std::vector<std::string>{FuelFieldsMessage});
  EXPECT_TRUE(options_->isVisible());
  EXPECT_EQ(options_->focusWidget(), options_->GPH);
}

TEST_F(FuelFormTest, MaximisedPlacementAlternatesStartingWithTheBandBelowTheMainWindow) {
  const QRect screen(0, 0, 1920, 1080);
  const QRect mainFrame(1, 1, 400, 150);
  // The band below the main frame: y = 1 + 150 = 151, height = 1080 - 151 = 929, at the frame's
  // left edge x = 1 and the full screen width.
  EXPECT_EQ(report_->nextMaximisedPlacement(screen, mainFrame), QRect(1, 151, 1920, 929));
  // The next call takes the whole screen height at the frame's top-left corner. The report holds
  // the alternation, so the order of calls matters.
  EXPECT_EQ(report_->nextMaximisedPlacement(screen, mainFrame), QRect(1, 1, 1920, 1080));
  // The third call returns to the band, which shows the two placements alternate.
  EXPECT_EQ(report_->nextMaximisedPlacement(screen, mainFrame), QRect(1, 151, 1920, 929));
}

}  // namespace
}  // namespace kestro
