// The navigation window on the sample data, drawn from a fix as ProcessFix leaves it.
#include "nav/ui/nav_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "app/ui/options_window.h"
#include "app/ui/window_fixture.h"
#include "nav/ui/night_color.h"

namespace kestro {
namespace {

// 0.05° of latitude is 3 NM (0.05 × 60), so the fix set below puts SUS 3 NM due south of the
// aircraft.
constexpr double kSusLat = 38.6621;
constexpr double kSusLon = -90.6520;

// Each link reads a fixture field when it is called, so a test changes a field and calls
// UpdateNavWindow again without linking anew.
class NavFormTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The settings hold Red, but the night scheme is read from the options list through
    // nightColorItem at each press of Night.
    WriteSettings("NightColor=Red\r\n");
    options_ = std::make_unique<TOptions>(main_, settings_);
    nav_ = std::make_unique<TNavForm>(main_.state(), main_.nightColor(), messages_);
    main_.attachNavigation(nav_.get());
    NavFormLinks links;
    links.gpsStatusPanelVisible = [this] { return statusPanel_; };
    links.simulatorRunning = [this] { return simulating_; };
    links.chartVisible = [this] { return chartVisible_; };
    links.chartLoaded = [this] { return chartLoaded_; };
    links.showAirportInfo = [this](const QString& id) { opened_.push_back(id); };
    links.nightColorItem = [this] { return options_->NightColor->currentIndex(); };
    nav_->setLinks(std::move(links));
    FixState& fix = main_.state().fix;
    fix.GPSLat = kSusLat + 0.05;
    fix.GPSLon = kSusLon;
    fix.GPSCOG = 90;
    // A fixed time keeps the sun and moon read-outs the same on every run.
    fix.GPSTime = EncodeDateTime({2024, 6, 1, 14, 0, 0});
    nav_->resize(782, 600);
    nav_->show();
  }

  // Searches the drawn airports by identifier. On a miss it records a failure and returns the
  // first drawn airport, so the test goes on instead of stopping there.
  [[nodiscard]] const Airports& Airport(const char* id) const {
    for (const Airports& airport : nav_->NavAirports) {
      if (airport.identifier == id) return airport;
    }
    ADD_FAILURE() << id << " not drawn";
    return nav_->NavAirports.front();
  }

  std::unique_ptr<TOptions> options_;
  std::unique_ptr<TNavForm> nav_;
  bool statusPanel_ = false;
  // By default the simulator runs, no GPS status panel shows and no chart is visible or loaded.
  bool simulating_ = true;
  bool chartVisible_ = false;
  bool chartLoaded_ = false;
  std::vector<QString> opened_;
};

TEST_F(NavFormTest, DrawsTheAirportsAroundTheFixAndFillsTheSlots) {
  nav_->UpdateNavWindow();
  ASSERT_GT(nav_->NavAirportCount, 0);
  EXPECT_EQ(nav_->display().size(), nav_->MapImage->size());
  EXPECT_EQ(nav_->NavIDLabel[1]->text(), "SUS");
  // Course 90: SUS, 3 NM south, lies below the aircraft on the right of the display's centre.
  const Airports& sus = Airport("SUS");
  EXPECT_GT(sus.screenX, nav_->display().width() / 2);
  // The ring is drawn in the foreground at its top.
  const QImage& image = nav_->display();
  // The ring's radius is half the shorter side of the image less 25 pixels. The pixel at its top
  // must be darker than grey 100.
  const int r = std::min(image.width() / 2, image.height() / 2) - 25;
  EXPECT_LT(qGray(image.pixel(image.width() / 2, image.height() / 2 - r)), 100);
  // The sun and moon come with the simulator running.
  EXPECT_EQ(nav_->SunTitleLabel->text(), "Dark in");
  simulating_ = false;
  nav_->UpdateNavWindow();
  EXPECT_TRUE(nav_->SunTitleLabel->text().isEmpty());
}

TEST_F(NavFormTest, ZoomButtonsStepTheRangeAndTheScale) {
  // The range starts at 40. Minus steps out to 45, twelve presses of Plus come down to 1 and two
  // more reach 0.6, with Plus still enabled there.
  EXPECT_EQ(nav_->ScaleLabel->text(), "40");
  nav_->MinusBtn->click();
  EXPECT_EQ(nav_->ScaleLabel->text(), "45");
  for (int i = 0; i < 12; ++i) nav_->PlusBtn->click();
  EXPECT_EQ(nav_->ScaleLabel->text(), "1");
  nav_->PlusBtn->click();
  nav_->PlusBtn->click();
  EXPECT_EQ(nav_->ScaleLabel->text(), "0.6");
  EXPECT_TRUE(nav_->PlusBtn->isEnabled());
}

TEST_F(NavFormTest, DashboardModeMirrorsBothImagesAndTheClickOpensTheRightAirport) {
  nav_->UpdateNavWindow();
  const QImage display = nav_->display();
  const QImage column = nav_->slotColumn();
  // Dash is enabled by hand, so the click acts whatever the fixture's links would enable.
  nav_->DashBtn->setEnabled(true);
  nav_->DashBtn->click();
  EXPECT_TRUE(main_.state().display.DashboardMode);
  EXPECT_EQ(nav_->display(), display.mirrored(false, true));
  EXPECT_EQ(nav_->slotColumn(), column.mirrored(false, true));
  // A click where SUS is seen in the mirror opens SUS.
  const Airports& sus = Airport("SUS");
  // The vertical mirror maps row y to height − 1 − y, so the click lands where SUS appears on the
  // mirrored display.
  nav_->MapImageMouseUp(QPoint(sus.screenX, display.height() - 1 - sus.screenY));
  ASSERT_EQ(opened_.size(), 1U);
  EXPECT_EQ(opened_[0], "SUS");
  // Ten pixels off still hits, eleven misses.
  nav_->MapImageMouseUp(QPoint(sus.screenX + 10, display.height() - 1 - sus.screenY));
  EXPECT_EQ(opened_.size(), 2U);
  nav_->DashBtn->click();
  // Dash is now off, so rows are no longer mirrored. Eleven pixels right of SUS lies outside the
  // ten-pixel reach, and no airport opens.
  nav_->MapImageMouseUp(QPoint(sus.screenX + 11, sus.screenY + 30));
  EXPECT_EQ(opened_.size(), 2U);
}

TEST_F(NavFormTest, DashButtonFollowsTheFixAndTheChart) {
  // Each case sets the four link answers and the Dash state that UpdateNavWindow must give them.
  const struct {
    bool statusPanel, simulating, chartVisible, chartLoaded, enabled;
  } cases[] = {{true, false, false, false, false},
               {false, false, false, false, true},
               {false, false, true, false, false},
               {true, true, true, true, true}};
  for (const auto& c : cases) {
    statusPanel_ = c.statusPanel;
    simulating_ = c.simulating;
    chartVisible_ = c.chartVisible;
    chartLoaded_ = c.chartLoaded;
    nav_->UpdateNavWindow();
    EXPECT_EQ(nav_->DashBtn->isEnabled(), c.enabled);
  }
}

TEST_F(NavFormTest, NightButtonRecoloursKestroAndTheSecondPressRestoresEveryColour) {
  // The whole day palette is kept, so each restore is checked against every colour, not only the
  // two set at night.
  const QPalette day = QApplication::palette();
  nav_->NightBtn->click();
  EXPECT_TRUE(main_.state().NightModeOn);
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(0x80, 0, 0));
  EXPECT_EQ(QApplication::palette().color(QPalette::ButtonText), QColor(0xFF, 0, 0));
  EXPECT_EQ(nav_->display().pixelColor(2, 2), QColor(0x80, 0, 0));
  nav_->NightBtn->click();
  EXPECT_FALSE(main_.state().NightModeOn);
  EXPECT_TRUE(QApplication::palette() == day);
  EXPECT_EQ(nav_->display().pixelColor(2, 2), day.color(QPalette::Button));
  // The scheme comes from the list: item 7 is DarkBlue.
  options_->NightColor->setCurrentIndex(7);
  nav_->NightBtn->click();
  EXPECT_EQ(main_.nightColor().NightColor, TNightType::ncDBlue);
  EXPECT_EQ(QApplication::palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
  // Closing the main window restores the day colours.
  main_.close();
  EXPECT_TRUE(QApplication::palette() == day);
}

}  // namespace
}  // namespace kestro
