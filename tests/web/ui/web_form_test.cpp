// The web window end to end: pages served on 127.0.0.1 load in the real browser engine (off
// screen), their FBO tables are captured into the grid and saved into KSFBO.CSV.
#include "web/ui/web_form.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QUrlQuery>
#include <memory>

#include "common/text_file.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"
#include "web/ui/page_scripts.h"
#include "web/ui/page_server.h"

namespace kestro {
namespace {

using Rows = std::vector<std::vector<std::string>>;
constexpr int kLoadTimeoutMs = 20000;

QByteArray Page(const char* name) {
  QFile file(QStringLiteral(KESTRO_WEB_PAGES) + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing fixture");
}

class WebFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("KSFBO.CSV", "ZZV,Last,,,FS,$9.00,,,01/01/2020\r\n");
    LoadFBOFile(state_.fbos, folder_.DataFolder());
    state_.fbos.messages = &messages_;
    state_.fbos.clock = [] { return EncodeDate(2024, 5, 17) + 0.5; };
    // The index knows SFO by three letters, so the page at /airport/KSFO is stored under SFO.
    state_.airports.NameIndex = std::vector<std::string>{"SFO=0", "SUS=100"};
    state_.settings.AirNavAddress = server_.Address().toStdString();
    Airports sfo;
    sfo.identifier = "SFO";
    state_.chart.airports.AirportTable = {sfo};
    state_.chart.airports.AirportCount = 1;
    form_ = std::make_unique<TWebForm>(state_, messages_);
  }

  // What the server answers: the pages under test, by path and query.
  testing::PageServer::Answer Serve(const QString& target) {
    const QUrl url(target);
    const QString path = url.path();
    if (path == "/airport/KSFO" || path == "/airport/SUS" || path == "/airport/HELD") {
      return {200, Page("airport.html"), {}, path == "/airport/HELD"};
    }
    if (path == "/airport/MOVED") return {302, {}, "/airport/SUS?from=redirect#fbo", false};
    if (path == "/fuel/local.html") {
      const QString search = QUrlQuery(url).queryItemValue("s", QUrl::FullyDecoded);
      if (search.isEmpty() || search == "NONE") return {200, Page("local_form.html"), {}, false};
      return {200, Page("local_results.html"), {}, false};
    }
    return {200, "<html><body><table><tr><td>Other</td></tr></table></body></html>", {}, false};
  }

  // Waits until the window has dealt with the next load.
  void WaitForDocument(QSignalSpy& handled, int count = 1) {
    while (handled.count() < count) ASSERT_TRUE(handled.wait(kLoadTimeoutMs)) << handled.count();
  }

  void Open(const QString& identifier) {
    QSignalSpy handled(form_.get(), &TWebForm::documentHandled);
    form_->ShowAirNavPage(identifier);
    WaitForDocument(handled);
  }

  [[nodiscard]] std::vector<std::string> FileLines() const {
    return ReadTextLines(folder_ / "KSFBO.CSV").value_or(std::vector<std::string>{});
  }

  testing::TempFolder folder_;
  testing::RecordingMessages messages_;
  SharedState state_;
  testing::PageServer server_{[this](const QString& target) { return Serve(target); }};
  std::unique_ptr<TWebForm> form_;
};

const Rows kAirportRows = {
    {"Joe's Air Center", "415-555-0101,", "Courtesy car, hangars.", "FS", "$6.99", "$5.89", "",
     "01/03/2024"},
    {"Bay & Sky Aviation", "415-555-0199", "No info", "SS", "$12.49", "", "", "05/17/2024"},
};

TEST_F(WebFormTest, AirportPageIsCapturedEditedAndSavedIntoTheSortedFile) {
  Open("KSFO");
  EXPECT_EQ(form_->windowTitle(), "Web");
  EXPECT_EQ(form_->WebAirportId(), "SFO");
  EXPECT_TRUE(form_->pageText().join("\n").startsWith("<body>"));
  EXPECT_FALSE(form_->StopBtn->isEnabled());
  EXPECT_TRUE(form_->PrintBtn->isEnabled());
  EXPECT_TRUE(form_->RefreshBtn->isEnabled());
  EXPECT_EQ(form_->StringGrid1->horizontalHeaderItem(2)->text(), "Comment");
  FBOGrid grid = form_->grid();
  EXPECT_EQ(grid.location, "SFO");
  EXPECT_EQ(grid.rows, kAirportRows);
  ASSERT_TRUE(form_->SaveBtn->isEnabled());

  // The pilot corrects a price and saves; the chart's airport shows it at once.
  form_->StringGrid1->item(1, 4)->setText("$11.99");
  form_->SaveBtn->click();
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_FALSE(form_->SaveBtn->isEnabled());
  const std::vector<std::string> expected = {
      "SFO,\"Bay & Sky Aviation\",415-555-0199,\"No info\",SS,$11.99,,,05/17/2024",
      "SFO,\"Joe's Air Center\",\"415-555-0101,\",\"Courtesy car, hangars.\",FS,$6.99,$5.89,,"
      "01/03/2024",
      "ZZV,Last,,,FS,$9.00,,,01/01/2020",
  };
  EXPECT_EQ(FileLines(), expected);
  EXPECT_DOUBLE_EQ(state_.chart.airports.AirportTable[0].price100LL, 6.99);

  // The same page captured and saved again replaces its records.
  QSignalSpy handled(form_.get(), &TWebForm::documentHandled);
  form_->RefreshBtn->click();
  WaitForDocument(handled);
  form_->SaveBtn->click();
  EXPECT_EQ(FileLines().size(), 3u);
  EXPECT_EQ(FileLines()[0],
            "SFO,\"Bay & Sky Aviation\",415-555-0199,\"No info\",SS,$12.49,,,05/17/2024");
}

TEST_F(WebFormTest, ARedirectWithQueryAndFragmentStillShowsTheAirportPage) {
  Open("MOVED");
  EXPECT_TRUE(form_->WebBrowser1->url().toString().endsWith("/airport/SUS?from=redirect#fbo"));
  EXPECT_EQ(form_->WebAirportId(), "SUS");
  EXPECT_EQ(form_->grid().rows, kAirportRows);
  EXPECT_TRUE(form_->SaveBtn->isEnabled());
}

TEST_F(WebFormTest, PagesWithoutTheTableAndFailedLoadsCaptureNothing) {
  Open("OTHER");
  EXPECT_EQ(form_->grid().rows, Rows{EmptyRow(GridLayout::AirportPage)});
  EXPECT_FALSE(form_->SaveBtn->isEnabled());
  EXPECT_EQ(form_->WebAirportId(), "OTHE");

  // Nothing listens at this address any more: the load fails.
  QString closed;
  {
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost, 0));
    closed = QStringLiteral("http://127.0.0.1:%1").arg(gone.serverPort());
  }
  state_.settings.AirNavAddress = closed.toStdString();
  Open("KSFO");
  EXPECT_EQ(form_->pageText(), QStringList{"No page available."});
  EXPECT_EQ(form_->windowTitle(), "Web");
  EXPECT_FALSE(form_->SaveBtn->isEnabled());
  EXPECT_EQ(form_->grid().rows, Rows{EmptyRow(GridLayout::AirportPage)});
}

TEST_F(WebFormTest, SaveDuringTheLoadOfAnotherAirportSavesNothing) {
  Open("KSFO");
  ASSERT_TRUE(form_->SaveBtn->isEnabled());
  const std::vector<std::string> before = FileLines();

  QSignalSpy started(form_->WebBrowser1, &QWebEngineView::loadStarted);
  form_->ShowAirNavPage("HELD");
  ASSERT_TRUE(started.wait(kLoadTimeoutMs));
  EXPECT_EQ(form_->windowTitle(), "Loading...");
  EXPECT_TRUE(form_->StopBtn->isEnabled());
  EXPECT_FALSE(form_->PrintBtn->isEnabled());
  EXPECT_FALSE(form_->RefreshBtn->isEnabled());
  EXPECT_FALSE(form_->SaveBtn->isEnabled());
  form_->SaveBtn->click();
  EXPECT_EQ(FileLines(), before);

  QSignalSpy handled(form_.get(), &TWebForm::documentHandled);
  server_.Release();
  WaitForDocument(handled);
  EXPECT_EQ(form_->WebAirportId(), "HELD");
  EXPECT_EQ(form_->grid().location, "HELD");
}

TEST_F(WebFormTest, ALoadOvertakenByAnotherLeavesTheWindowToTheNewerOne) {
  QSignalSpy started(form_->WebBrowser1, &QWebEngineView::loadStarted);
  form_->ShowAirNavPage("HELD");
  ASSERT_TRUE(started.wait(kLoadTimeoutMs));
  QSignalSpy handled(form_.get(), &TWebForm::documentHandled);
  form_->ShowAirNavPage("KSFO");
  WaitForDocument(handled);
  EXPECT_EQ(form_->windowTitle(), "Web");
  EXPECT_FALSE(form_->StopBtn->isEnabled());
  EXPECT_EQ(form_->grid().rows, kAirportRows);
  server_.Release();
}

TEST_F(WebFormTest, AScriptAnswerArrivingAfterTheNextNavigationBeganIsDropped) {
  // As soon as the first page has loaded (and its document was asked for), the pilot opens
  // another airport: the first page's answer comes too late and must not fill the grid.
  bool moved = false;
  QObject::connect(form_->WebBrowser1, &QWebEngineView::loadFinished, form_.get(), [&] {
    if (moved) return;
    moved = true;
    form_->ShowAirNavPage("OTHER");
  });
  QSignalSpy handled(form_.get(), &TWebForm::documentHandled);
  form_->ShowAirNavPage("KSFO");
  WaitForDocument(handled);
  ASSERT_TRUE(moved);
  ASSERT_EQ(handled.count(), 1);
  EXPECT_TRUE(handled.at(0).at(0).toUrl().path().endsWith("/airport/OTHER"));
  EXPECT_EQ(form_->grid().rows, Rows{EmptyRow(GridLayout::AirportPage)});
  EXPECT_FALSE(form_->SaveBtn->isEnabled());
}

TEST_F(WebFormTest, LocalFuelFormIsFilledSafelySubmittedOnceAndItsResultsCaptured) {
  // An identifier with quotes and a script end tag reaches the form as the value, nothing more.
  const QString identifier = QStringLiteral("K\"X'</script>\\");
  QSignalSpy handled(form_.get(), &TWebForm::documentHandled);
  form_->ShowAirNavLocalFuel(identifier);
  EXPECT_EQ(form_->windowTitle(), "Web: Loading...");
  WaitForDocument(handled, 2);
  const QStringList pages = server_.Requests().filter("/fuel/local.html");
  ASSERT_EQ(pages.size(), 2) << pages.join(' ').toStdString();
  EXPECT_EQ(QUrlQuery(QUrl(pages[1])).queryItemValue("s", QUrl::FullyDecoded), identifier);
  const FBOGrid grid = form_->grid();
  EXPECT_EQ(grid.layout, GridLayout::LocalFuel);
  const Rows expected = {
      {"SUS", "River City FBO", "FS", "$5.79", "$5.10", "", "02/14/2024"},
      {"1H0", "Creve Flyers", "SS", "$5.25", "", "$4.75", "05/17/2024"},
  };
  EXPECT_EQ(grid.rows, expected);
  ASSERT_TRUE(form_->SaveBtn->isEnabled());
  form_->SaveBtn->click();
  EXPECT_EQ(FileLines().size(), 3u);

  // A search that finds nothing shows the form again: it is not submitted a second time.
  handled.clear();
  form_->ShowAirNavLocalFuel("NONE");
  WaitForDocument(handled, 2);
  form_->ShowAirNavPage("OTHER");
  WaitForDocument(handled, 3);
  const QStringList searches = server_.Requests().filter("/fuel/local.html?");
  EXPECT_EQ(searches.size(), 2) << searches.join(' ').toStdString();
  EXPECT_FALSE(form_->SaveBtn->isEnabled());
}

// The window is closed for good (the program ends) while the browser still reads the page it has
// just loaded. The browser answers that script while it is destroyed; the answer is dropped
// instead of landing in a window half taken down.
TEST_F(WebFormTest, DestroyingTheWindowWhileThePageIsReadDropsTheAnswer) {
  bool destroying = false;
  int handledWhileDestroying = 0;
  QObject::connect(form_.get(), &TWebForm::documentHandled,
                   [&] { handledWhileDestroying += destroying ? 1 : 0; });
  QSignalSpy loaded(form_->WebBrowser1, &QWebEngineView::loadFinished);
  form_->ShowAirNavPage("SUS");
  ASSERT_TRUE(loaded.wait(kLoadTimeoutMs));
  destroying = true;
  form_.reset();
  EXPECT_EQ(handledWhileDestroying, 0);
}

// The browser's text is Unicode; the grid and the fuel-price file hold Windows-1252, which has the
// typographic quotes and dashes that pages write.
TEST(PageScriptsTest, TypographicCharactersKeepTheirWindows1252Bytes) {
  const QString answer =
      QString::fromUtf8(R"({"body":"<p>Joe’s</p>","tables":[[[["Joe’s “Best” – FBO →"]]]]})");
  const std::optional<PageDocument> page = DocumentFromAnswer(answer);
  ASSERT_TRUE(page.has_value());
  ASSERT_EQ(page->tables.size(), 1u);
  EXPECT_EQ(page->tables[0][0][0].text,
            "Joe\x92s \x93"
            "Best\x94 \x96 FBO ?");
}

}  // namespace
}  // namespace kestro
