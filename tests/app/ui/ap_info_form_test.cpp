// The airport information window on the sample data, opened as the other windows open it.
#include "data/ui/ap_info_form.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <memory>

#include "app/ui/options_window.h"
#include "app/ui/window_fixture.h"
#include "data/fbo_file.h"
#include "planning/ui/fuel_form.h"
#include "support/sample_copy.h"

namespace kestro {
namespace {

class ApInfoFormTest : public testing::SampleFolderWindowTest {
 protected:
  void SetUp() override {
    SampleFolderWindowTest::SetUp();
    info_ = std::make_unique<TApInfoForm>(main_.state().airports, main_.state().fbos, messages_);
    main_.attachAirportInfo(info_.get());
  }

  static QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }
  static void ClickRow(QListWidget* list, int row) {
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
  }

  // A second, cheaper FBO at SUS, which sorts before the sample's one.
  void AddCheaperFBOAtSpiritOfStLouis() {
    std::vector<std::string>& lines = main_.state().fbos.FBOLines;
    lines.insert(std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.rfind("SUS,", 0) == 0; }),
                 R"(SUS,"Alpha Air",,,FS,$5.99,,,11/01/2026)");
  }

  std::unique_ptr<TApInfoForm> info_;
};

TEST_F(ApInfoFormTest, ShowsTheAirportItsLongestRunwayAndBestFBO) {
  AddCheaperFBOAtSpiritOfStLouis();
  ASSERT_TRUE(info_->ShowAirport("SUS"));
  const QStringList airport = Lines(info_->APInfoList);
  ASSERT_EQ(airport.size(), 18);
  EXPECT_EQ(airport[0], "Location ID                    : SUS");
  EXPECT_EQ(airport[1], "Facility Name                  : SPIRIT OF ST LOUIS");

  EXPECT_EQ(Lines(info_->RWSelectorList), QStringList({"08R/26L", "08L/26R"}));
  EXPECT_EQ(info_->RWSelectorList->currentRow(), 0);
  EXPECT_EQ(Lines(info_->RWListBox).value(0), "Length                         : 7485");
  ClickRow(info_->RWSelectorList, 1);
  EXPECT_EQ(Lines(info_->RWListBox).value(0), "Length                         : 5000");

  EXPECT_EQ(Lines(info_->FBOSelectorList), QStringList({"Alpha Air", "Meridian Jet Center"}));
  EXPECT_EQ(info_->FBOSelectorList->currentRow(), 0);
  EXPECT_EQ(Lines(info_->FBOListBox).value(2), "100LL    : 5.99");
  // A selected line shows as stored, its "$" kept.
  ClickRow(info_->FBOSelectorList, 1);
  EXPECT_EQ(Lines(info_->FBOListBox).value(0), "Name     : Meridian Jet Center");
  EXPECT_EQ(Lines(info_->FBOListBox).value(2), "100LL    : $6.39");

  // The full report re-reads the airport and resets both selectors.
  info_->FullReportCheck->click();
  EXPECT_EQ(info_->APInfoList->count(), 101);
  EXPECT_EQ(info_->RWListBox->count(), 117);
  EXPECT_EQ(info_->RWSelectorList->currentRow(), 0);
  EXPECT_EQ(info_->FBOSelectorList->currentRow(), 0);
  EXPECT_TRUE(messages_.messages.empty());
}

// The price list changes while the window is open (an FBO removed from the chart window): a
// click on an FBO still shows that FBO, not whatever line now stands where it stood.
TEST_F(ApInfoFormTest, AnFBOChosenAfterThePriceListChangedIsStillThatFBO) {
  AddCheaperFBOAtSpiritOfStLouis();
  ASSERT_TRUE(info_->ShowAirport("SUS"));
  RemoveAirportFBOs(main_.state().fbos, "STL");
  ClickRow(info_->FBOSelectorList, 1);
  EXPECT_EQ(Lines(info_->FBOListBox).value(0), "Name     : Meridian Jet Center");
  // An FBO no longer in the list shows nothing.
  RemoveAirportFBOs(main_.state().fbos, "SUS");
  ClickRow(info_->FBOSelectorList, 0);
  EXPECT_EQ(info_->FBOListBox->count(), 0);
}

TEST_F(ApInfoFormTest, AnUnknownAirportShowsEmptyValuesAndNothingElse) {
  ASSERT_TRUE(info_->ShowAirport("SUS"));
  ASSERT_TRUE(info_->ShowAirport("QQQQ"));
  EXPECT_EQ(Lines(info_->APInfoList).value(0), "Location ID                    : ");
  EXPECT_EQ(info_->RWSelectorList->count(), 0);
  EXPECT_EQ(info_->RWListBox->count(), 0);
  EXPECT_EQ(info_->FBOSelectorList->count(), 0);
  EXPECT_EQ(info_->FBOListBox->count(), 0);
}

TEST_F(ApInfoFormTest, AMissingRunwaysFileIsReportedAndTheWindowStaysHidden) {
  std::filesystem::remove(folder_ / "data" / "NfdcRunways.xls");
  main_.showAirportInfo(QStringLiteral("SUS"));
  EXPECT_FALSE(info_->isVisible());
  ASSERT_EQ(messages_.texts("error").size(), 1U);
}

TEST_F(ApInfoFormTest, ReportWindowsAirportInfoShowsTheWindowInFront) {
  TFuelForm report(main_.state(), main_.legEditor(), main_.messages(), options_->GPH->text());
  main_.attachReport(&report);
  main_.setFromText("SUS");
  main_.setToText("IND");
  main_.FuelBtn->click();
  report.FuelList->setCurrentRow(0);
  const QString id = report.selectedIdentifier();
  ASSERT_FALSE(id.isEmpty());
  ASSERT_TRUE(report.AirportInfoItem->isEnabled());
  report.AirportInfoItem->trigger();
  EXPECT_TRUE(info_->isVisible());
  EXPECT_TRUE(Lines(info_->APInfoList).value(0).endsWith(": " + id));
}

}  // namespace
}  // namespace kestro
