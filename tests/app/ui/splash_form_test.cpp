// The splash and the about box: their timers (triggered here, never waited for), the hidden
// label that unlocks the calibration entry, and the link.
#include "app/ui/splash_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "app/ui/window_fixture.h"

namespace kestro {
namespace {

class SplashTest : public testing::WindowTest {
 protected:
  // Lets the deferred deletes and the main window's queued message run.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(SplashTest, TheSplashHasNoCloseButtonAndGoesWhenItsTimerFires) {
  QPointer<TSplashForm> splash = main_.ShowSplash();
  ASSERT_TRUE(splash);
  EXPECT_FALSE(splash->CloseBtn->isVisible());
  EXPECT_FALSE(splash->VersionLabel->isVisible());
  EXPECT_EQ(splash->SplashTimer->interval(), 3000);
  // Started when shown, whether or not the window ever becomes active.
  EXPECT_TRUE(splash->SplashTimer->isActive());
  EXPECT_EQ(splash->size(), QSize(314, 215));
  splash->SplashTimerTimer();
  Settle();
  EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, TheAboutBoxShowsTheVersionAndItsHiddenLabelUnlocksTheMapEntry) {
  QPointer<TSplashForm> about = main_.ShowAbout();
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->CloseBtn->isVisible());
  EXPECT_TRUE(about->VersionLabel1->isVisible());
  EXPECT_EQ(about->VersionLabel->text(), "1.3");
  EXPECT_EQ(about->SplashTimer->interval(), 10000);
  EXPECT_FALSE(main_.state().ChartMenuUnlocked);

  about->EggLabelClick();
  // The about box closing by its timer does not take the message away: it is the main window's.
  about->SplashTimerTimer();
  Settle();
  EXPECT_TRUE(about.isNull());
  ASSERT_EQ(messages_.messages.size(), 1U);
  EXPECT_EQ(messages_.messages[0].text, "Kestro\nVersion: 1.3");
  EXPECT_TRUE(main_.state().ChartMenuUnlocked);

  main_.ConfigBtn->click();
  QStringList entries;
  for (const QAction* action : main_.currentConfigMenu()->actions()) entries << action->text();
  main_.currentConfigMenu()->hide();
  EXPECT_EQ(entries, QStringList({"Options", "Map", "", "About"}));
}

TEST_F(SplashTest, TheSplashsHiddenLabelUnlocksTooAndTheLinkOpensTheWebSite) {
  QUrl opened;
  TSplashForm::Links links;
  links.egg = [this](const QString& version) { main_.EggLabelClick(version); };
  links.openAddress = [&opened](const QUrl& address) { opened = address; };
  auto* splash = TSplashForm::ShowSplash(links, &main_);
  splash->EggLabelClick();
  Settle();
  EXPECT_TRUE(main_.state().ChartMenuUnlocked);
  splash->LinkLabelClick();
  EXPECT_EQ(opened, TSplashForm::ProductAddress());
  EXPECT_EQ(splash->LinkLabel->text(), TSplashForm::ProductAddress().host());
  splash->CloseBtn->click();
}

}  // namespace
}  // namespace kestro
