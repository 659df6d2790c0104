// The options window as the settings store: files that lack keys, the numeric fields, what OK
// does, and the first run however its window is closed.
#include "app/ui/options_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>

#include "app/cli/cli_app.h"
#include "app/ui/window_fixture.h"
#include "common/profile_file.h"
#include "common/text_file.h"
#include "planning/leg.h"
#include "planning/ui/fuel_form.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;
using testing::kSampleData;

class OptionsWindowTest : public testing::WindowTest {
 protected:
  std::unique_ptr<TOptions> Open() {
    auto options = std::make_unique<TOptions>(main_, settings_);
    report_ = std::make_unique<TFuelForm>(main_.state(), main_.legEditor(), main_.messages(),
                                          options->GPH->text());
    main_.attachReport(report_.get());
    return options;
  }

  std::string Stored(const char* key) const {
    return ProfileFile(settings_).ReadString("Options", key, "<missing>");
  }

  std::unique_ptr<TFuelForm> report_;
};

// An older or hand-written Kestro.ini: every key it lacks takes the window's default.
TEST_F(OptionsWindowTest, KeysMissingFromTheFileTakeTheDefaults) {
  WriteSettings("HomeAirport=SUS\r\n");  // DataPath, Speed, GPH, FOB and this only
  const OptionsTexts defaults = DefaultOptionsTexts();
  {
    const auto options = Open();
    ASSERT_TRUE(options->SettingsExisted());
    const std::pair<QLineEdit*, const std::string&> fields[] = {
        {options->StopCost, defaults.StopCost},
        {options->RouteRange, defaults.RouteRange},
        {options->GPSComPort, defaults.GPSComPort},
        {options->GPSBaudRate, defaults.GPSBaudRate},
        {options->AirNavAddress, defaults.AirNavAddress}};
    for (const auto& [field, text] : fields) {
      EXPECT_EQ(field->text().toStdString(), text) << field->objectName().toStdString();
    }
    EXPECT_EQ(options->ACTail->text(), "");
    EXPECT_EQ(options->NightColor->currentText(), "Blue");
    EXPECT_EQ(options->ShiftTime->value(), 0);
    const AppliedSettings& applied = main_.state().settings;
    EXPECT_EQ(applied.StopCostDollars, 20);
    EXPECT_EQ(applied.RouteSearchRange, 30);
    EXPECT_EQ(applied.GPSBaud, 4800);
    EXPECT_EQ(applied.AirNavAddress, "https://www.airnav.com");
  }
  // What goes back to the file at the end is the defaults, never "Entry".
  EXPECT_EQ(ReadWholeFile(settings_).value_or("").find("Entry"), std::string::npos);
  EXPECT_EQ(Stored("StopCost"), defaults.StopCost);
  EXPECT_EQ(Stored("NightColor"), "Blue");
  EXPECT_EQ(Stored("ShiftTime"), "0");
  EXPECT_EQ(Stored("AirNavAddress"), defaults.AirNavAddress);
}

TEST_F(OptionsWindowTest, NumericFieldsTakeOnlyNumbersOfTheirRange) {
  WriteSettings("");
  const auto options = Open();
  const struct {
    QLineEdit* field;
    const char* typed;
    const char* shown;
    const char* hint;
  } cases[] = {
      {options->Speed, "abc-1.5x", "1.5", "A number from 1 to 999 (knots)"},
      {options->GPH, "-9,5", "95", "A number from 1 to 999 (gallons per hour)"},
      {options->FOB, "4e2", "42", "A number from 1 to 9999 (gallons)"},
      {options->StopCost, "12.345", "12.34", "A number from 0 to 9999 (dollars)"},
      {options->RouteRange, "150", "15", "A whole number from 1 to 99 (nautical miles)"},
      {options->GPSBaudRate, "9600.5", "96005", "A whole number from 300 to 921600"},
      // The port becomes a device name later; it stays free text.
      {options->GPSComPort, "/dev/ttyUSB0", "/dev/ttyUSB0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString());
    c.field->clear();
    QTest::keyClicks(c.field, QString::fromLatin1(c.typed));
    EXPECT_EQ(c.field->text(), QString::fromLatin1(c.shown));
    const QString hint = QString::fromLatin1(c.hint);
    EXPECT_TRUE(hint.isEmpty() ? c.field->toolTip().isEmpty() : c.field->toolTip().startsWith(hint))
        << c.field->toolTip().toStdString();
  }
}

// A value that is no number of its range (typed part-way, or from a hand-edited file) keeps the
// window open with the keyboard focus in that field; nothing is applied or saved.
TEST_F(OptionsWindowTest, OkRefusesAFigureOutOfRangeAndFocusesItsField) {
  WriteSettings("HomeAirport=SUS\r\n");
  const auto options = Open();
  const struct {
    QLineEdit* field;
    const char* text;
    const char* message;
  } cases[] = {
      {options->Speed, "0", "Cruise Speed must be a number from 1 to 999 (knots)."},
      {options->GPH, "0.4", "GHP must be a number from 1 to 999 (gallons per hour)."},
      {options->FOB, "abc", "Total Fuel Cap must be a number from 1 to 9999 (gallons)."},
      {options->StopCost, "", "Cost to Stop must be a number from 0 to 9999 (dollars)."},
      {options->RouteRange, "250",
       "Route Search Range must be a whole number from 1 to 99 (nautical miles)."},
  };
  const std::string before = ReadWholeFile(settings_).value_or("");
  options->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString());
    const QString good = c.field->text();
    c.field->setText(QString::fromLatin1(c.text));
    options->ACTail->setFocus();
    messages_.messages.clear();
    options->OKBtn->click();
    EXPECT_EQ(messages_.texts("warning"), std::vector<std::string>{c.message});
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->focusWidget(), c.field);
    EXPECT_EQ(main_.state().settings.CruiseSpeed, 120);
    EXPECT_EQ(ReadWholeFile(settings_).value_or(""), before);
    c.field->setText(good);
  }
  options->OKBtn->click();
  EXPECT_FALSE(options->isVisible());
  EXPECT_EQ(options->result(), QDialog::Accepted);
}

// OK saves at once, and the read-outs and an open report follow the new settings without
// retyping an identifier.
TEST_F(OptionsWindowTest, OkSavesAndRecomputesWhatIsOnScreen) {
  WriteSettings("HomeAirport=SUS\r\nRouteRange=15\r\n");
  const auto options = Open();
  QTest::keyClicks(main_.ToEdit, "TUL");
  ASSERT_TRUE(main_.state().leg.IsValid());
  main_.RouteBtn->click();
  ASSERT_TRUE(report_->isVisible());
  const int narrowLines = report_->FuelList->count();

  options->Speed->setText("240");
  options->GPH->setText("12.5");
  options->RouteRange->setText("40");
  options->OKBtn->click();

  EXPECT_EQ(Stored("Speed"), "240");
  EXPECT_EQ(Stored("RouteRange"), "40");
  const double distance = main_.state().leg.LegDistanceNM;
  EXPECT_EQ(main_.TimeLabel->text().toStdString(), FormatLegTime(distance, 240));
  EXPECT_EQ(main_.FuelLabel->text().toStdString(), FormatLegFuel(distance, 240, 12.5));
  // The report on screen was built again with the new range, as the command line builds it.
  EXPECT_TRUE(report_->isVisible());
  EXPECT_EQ(report_->windowTitle(), "Route Report");
  EXPECT_GT(report_->FuelList->count(), narrowLines);
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string> arguments{"route", "SUS", "TUL", "--settings", settings_.string()};
  ASSERT_EQ(cli::RunCli(arguments, out, err), 0) << err.str();
  std::vector<std::string> shown;
  for (int i = 0; i < report_->FuelList->count(); ++i) {
    shown.push_back(report_->FuelList->item(i)->text().toStdString());
  }
  EXPECT_EQ(shown, SplitTextLines(out.str()));
}

// A data folder changed with OK is used at once: FROM and TO resolve in it.
TEST_F(OptionsWindowTest, OkWithAnotherDataFolderResolvesTheLegThere) {
  WriteSettings("HomeAirport=SUS\r\n", folder_.string() + "/");
  const auto options = Open();
  EXPECT_FALSE(main_.state().leg.IsValid());
  QTest::keyClicks(main_.ToEdit, "STL");
  EXPECT_FALSE(main_.DstMapBtn->isEnabled());
  options->DataPath->setText(QString::fromStdString(kSampleData));
  options->OKBtn->click();
  EXPECT_EQ(main_.state().leg.FromId, "SUS");
  EXPECT_EQ(main_.state().leg.ToId, "STL");
  EXPECT_TRUE(main_.DstMapBtn->isEnabled());
  EXPECT_FALSE(main_.HdgLabel->text().isEmpty());
}

// A value that does not convert stops the load at start. The window then holds its defaults for
// every later key: closing the program must not save them over the file's, and OK, the
// confirmation the start waited for, fills FROM.
TEST_F(OptionsWindowTest, ALoadThatStoppedSavesNothingUnconfirmed) {
  WriteSettings("HomeAirport=SUS\r\nShiftTime=1.5\r\nNightColor=Red\r\n", kSampleData);
  {
    const auto options = Open();
    ASSERT_EQ(messages_.texts("error").size(), 1u);
    EXPECT_TRUE(main_.FromEdit->text().isEmpty());
  }
  EXPECT_EQ(Stored("NightColor"), "Red");
  EXPECT_EQ(Stored("ShiftTime"), "1.5");

  const auto options = Open();
  options->OKBtn->click();
  EXPECT_EQ(main_.FromEdit->text(), "SUS");
  EXPECT_EQ(Stored("ShiftTime"), "0");
}

// A data folder whose name is not plain ASCII: the file system keeps names in UTF-8, not in the
// data files' code page. Chosen, applied, saved and read back at the next start, it still loads.
TEST_F(OptionsWindowTest, ADataFolderWithAnAccentedNameLoads) {
  const fs::path accented = folder_ / "Donn\u00E9es de vol";
  fs::create_directories(accented);
  for (const char* name :
       {"NfdcFacilities.xls", "NfdcFacilities.NameIndex.txt", "NfdcFacilities.LonIndex.txt",
        "NfdcRunways.xls", "NfdcRunways.IDIndex.txt", "KSFBO.CSV"}) {
    fs::copy_file(fs::path(kSampleData) / name, accented / name);
  }
  WriteSettings("HomeAirport=SUS\r\n", folder_.string() + "/");
  {
    const auto options = Open();
    messages_.messages.clear();  // the first folder holds no data
    options->DataPath->setText(QString::fromStdString(accented.string() + "/"));
    options->OKBtn->click();
    EXPECT_EQ(main_.state().airports.DataFolder, accented.string() + "/");
    EXPECT_FALSE(main_.state().airports.NameIndex.empty());
  }
  EXPECT_EQ(Stored("DataPath"), accented.string() + "/");
  const auto again = Open();
  EXPECT_EQ(again->DataPath->text().toStdString(), accented.string() + "/");
  EXPECT_FALSE(main_.state().airports.NameIndex.empty());
  EXPECT_TRUE(messages_.texts("warning").empty())
      << (messages_.texts("warning").empty() ? "" : messages_.texts("warning")[0]);
}

// The first run's window: OK, Esc and the close button all end with the settings saved and
// applied, the data folder loaded and the home airport in FROM.
TEST_F(OptionsWindowTest, FirstRunEndsWithTheDataLoadedHoweverTheWindowCloses) {
  const struct {
    const char* name;
    std::function<void(TOptions&)> close;
  } cases[] = {
      {"OK", [](TOptions& options) { options.OKBtn->click(); }},
      {"Esc", [](TOptions& options) { QTest::keyClick(&options, Qt::Key_Escape); }},
      {"close button", [](TOptions& options) { options.close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two keys still count as a first run; the data path is kept.
    temp_.Write("Kestro.ini", "[Options]\r\nDataPath=" + kSampleData + "\r\nSpeed=99\r\n");
    TMain main;
    main.setMessages(&messages_);
    TOptions options(main, settings_);
    ASSERT_FALSE(options.SettingsExisted());
    EXPECT_TRUE(main.state().airports.NameIndex.empty());
    bool shown = false;
    QTimer::singleShot(0, &options, [&] {
      shown = options.isVisible();
      options.HomeAirport->setText(QStringLiteral("SUS"));
      options.Speed->setText(QStringLiteral("110"));
      c.close(options);
    });
    options.RunFirstRun();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(main.state().airports.DataFolder, kSampleData);
    EXPECT_FALSE(main.state().airports.NameIndex.empty());
    EXPECT_EQ(main.state().settings.CruiseSpeed, 110);
    EXPECT_EQ(main.FromEdit->text(), "SUS");
    EXPECT_EQ(main.state().leg.FromId, "SUS");
    EXPECT_EQ(Stored("Speed"), "110");
    EXPECT_EQ(Stored("HomeAirport"), "SUS");
  }
}

// A range from a hand-edited file that the report cannot search is named, not shown as an empty
// report; the options window opens on that field.
TEST_F(OptionsWindowTest, ReportWithARangeOfAHundredOrMoreSaysWhy) {
  WriteSettings("HomeAirport=SUS\r\nRouteRange=120\r\n");
  const auto options = Open();
  EXPECT_EQ(main_.state().settings.RouteSearchRange, 120);
  QTest::keyClicks(main_.ToEdit, "TUL");
  for (QToolButton* button : {main_.RouteBtn, main_.FuelBtn}) {
    messages_.messages.clear();
    options->hide();
    button->click();
    ASSERT_EQ(messages_.texts("warning").size(), 1u);
    EXPECT_NE(messages_.texts("warning")[0].find("Route Search Range of 120 NM is too large"),
              std::string::npos);
    EXPECT_FALSE(report_->isVisible());
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->focusWidget(), options->RouteRange);
  }
  // OK refuses the range as it stands; a range the report can search is taken.
  options->OKBtn->click();
  EXPECT_TRUE(options->isVisible());
  options->RouteRange->setText(QStringLiteral("99"));
  options->OKBtn->click();
  EXPECT_FALSE(options->isVisible());
  main_.RouteBtn->click();
  EXPECT_TRUE(report_->isVisible());
  EXPECT_GT(report_->FuelList->count(), 0);
}

}  // namespace
}  // namespace kestro
