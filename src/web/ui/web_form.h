#pragma once

#include <QFrame>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>
#include <memory>

#include "app/shared_state.h"
#include "app/widgets/airnav_commands.h"
#include "common/user_messages.h"
#include "web/fbo_grid.h"
#include "web/page_document.h"

class QPrinter;

namespace kestro {

// The web window: a small browser for the AirNav service's airport and local fuel pages. When
// such a page has loaded, its FBO table is read into the grid under the browser; the user checks
// and edits the rows and saves them into KSFBO.CSV. Pages of other kinds are only shown.
class TWebForm : public QWidget {
  Q_OBJECT

 public:
  TWebForm(SharedState& state, UserMessages& messages, QWidget* parent = nullptr);
  ~TWebForm() override;

  // "AirNav Page": shows the window in front, loading the airport's page. The airport the rows
  // are saved under comes from the address that finally loads.
  void ShowAirNavPage(const QString& identifier);
  // "AirNav Local Fuel": shows the window in front, loading the local fuel page; its search form
  // is filled with the identifier and submitted once, and the result list captured.
  void ShowAirNavLocalFuel(const QString& identifier);
  // The two commands as the report and chart windows take them.
  [[nodiscard]] AirNavCommands commands();

  // The airport whose page is captured: set by "AirNav Local Fuel" and by every airport page.
  [[nodiscard]] const QString& WebAirportId() const noexcept { return WebAirportId_; }
  // The loaded page's body HTML in lines, or "No page available." when no page loaded.
  [[nodiscard]] const QStringList& pageText() const noexcept { return pageText_; }
  // The grid's layout and captured airport with the rows as they stand in the window now.
  [[nodiscard]] FBOGrid grid() const;

  QFrame* Panel1 = nullptr;
  QPushButton* BackBtn = nullptr;
  QPushButton* ForwardBtn = nullptr;
  QPushButton* StopBtn = nullptr;
  QPushButton* RefreshBtn = nullptr;
  QPushButton* PrintBtn = nullptr;
  QPushButton* CloseBtn = nullptr;
  QSplitter* Splitter1 = nullptr;
  QWebEngineView* WebBrowser1 = nullptr;
  QFrame* Panel2 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QFrame* Panel3 = nullptr;
  QToolButton* SaveBtn = nullptr;

 signals:
  // A load has been dealt with: the page text set and, for the service's pages, the capture done
  // (or the search form submitted). Not sent for a load that another navigation overtook.
  void documentHandled(const QUrl& address);
  // Save has written KSFBO.CSV and refreshed the summaries of the chart's airports.
  void fboFileSaved();

 private:
  void buildControls();
  void navigate(const QString& address);
  void BeforeNavigate2();
  void DocumentComplete(bool loaded);
  void documentRead(quint64 load, const QUrl& address, const QVariant& answer);
  void dispatch(const QUrl& address, const PageDocument& page);
  void submitSearchForm();
  void showGrid(const FBOGrid& grid);
  void resetGrid();
  void SaveBtnClick();
  void PrintBtnClick();

  SharedState& state_;
  UserMessages& messages_;
  QString WebAirportId_;
  QStringList pageText_;
  // Layout and captured airport of the rows the grid shows.
  FBOGrid shown_;
  // Counts navigations; a script's answer belongs to the navigation it was asked in.
  quint64 load_ = 0;
  // "AirNav Local Fuel" submits the search form once.
  bool searchFormPending_ = false;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace kestro
