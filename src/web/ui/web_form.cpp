#include "web/ui/web_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <algorithm>
#include <array>
#include <span>

#include "app/widgets/qt_messages.h"
#include "web/grid_save.h"
#include "web/loaded_page_capture.h"
#include "web/service_address.h"
#include "web/ui/page_scripts.h"

// The window's pictures live in this library's resources, which a static library must load.
static void LoadWebIcons() {
  Q_INIT_RESOURCE(web_icons);
}

namespace kestro {
namespace {

constexpr const char* kNoPage = "No page available.";
constexpr const char* kCaption = "Web";
constexpr const char* kLoadingCaption = "Web: Loading...";

QPushButton* PictureButton(QWidget* parent, const char* name, const char* caption,
                           const char* picture, int left) {
  auto* button =
      new QPushButton(QIcon(QString::fromLatin1(picture)), QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIconSize(QSize(24, 24));
  button->setGeometry(left, 7, 84, 40);
  return button;
}

}  // namespace

TWebForm::TWebForm(SharedState& state, UserMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), messages_(messages) {
  setObjectName(QStringLiteral("WebForm"));
  setWindowTitle(QString::fromLatin1(kCaption));
  // Closing the main window ends the program even while this window is on screen.
  setAttribute(Qt::WA_QuitOnClose, false);
  LoadWebIcons();
  buildControls();
  // A little wider than the design's 630 pixels, so that a captured grid shows its dates whole.
  resize(660, 470);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  resetGrid();
}

TWebForm::~TWebForm() {
  // The browser answers the scripts still pending while it is destroyed. It goes first, while
  // the window's members are whole, and its answers then belong to no load and are dropped.
  ++load_;
  disconnect(WebBrowser1, nullptr, this, nullptr);
  delete WebBrowser1;
  WebBrowser1 = nullptr;
}

void TWebForm::buildControls() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(0);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(55);
  BackBtn = PictureButton(Panel1, "BackBtn", "Back", ":/web/back.svg", 10);
  ForwardBtn = PictureButton(Panel1, "ForwardBtn", "Forward", ":/web/forward.svg", 95);
  StopBtn = PictureButton(Panel1, "StopBtn", "Stop", ":/web/stop.svg", 180);
  RefreshBtn = PictureButton(Panel1, "RefreshBtn", "Reload", ":/web/reload.svg", 265);
  PrintBtn = PictureButton(Panel1, "PrintBtn", "Print", ":/web/print.svg", 350);
  CloseBtn = PictureButton(Panel1, "CloseBtn", "Close", ":/web/close.svg", 435);
  StopBtn->setEnabled(false);
  PrintBtn->setEnabled(false);
  RefreshBtn->setEnabled(false);
  column->addWidget(Panel1);

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);
  WebBrowser1 = new QWebEngineView(Splitter1);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  Splitter1->addWidget(WebBrowser1);

  Panel2 = new QFrame(Splitter1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* bottom = new QHBoxLayout(Panel2);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(2);
  StringGrid1 = new QTableWidget(Panel2);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  // A compact font, as the grid's design widths were made for one.
  QFont gridFont = StringGrid1->font();
  gridFont.setPixelSize(11);
  StringGrid1->setFont(gridFont);
  StringGrid1->horizontalHeader()->setFont(gridFont);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1->verticalHeader()->setMinimumSectionSize(16);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  StringGrid1->horizontalHeader()->setHighlightSections(false);
  StringGrid1->setShowGrid(true);
  StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  bottom->addWidget(StringGrid1, 1);
  Panel3 = new QFrame(Panel2);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFixedWidth(30);
  auto* saveColumn = new QVBoxLayout(Panel3);
  saveColumn->setContentsMargins(2, 2, 2, 2);
  SaveBtn = new QToolButton(Panel3);
  SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
  // The disabled picture is the greyed form of the same icon.
  SaveBtn->setIcon(QIcon(QStringLiteral(":/web/save.svg")));
  SaveBtn->setIconSize(QSize(17, 17));
  SaveBtn->setFixedSize(25, 21);
  SaveBtn->setToolTip(QStringLiteral("Save/Add these FBOs to the file"));
  SaveBtn->setEnabled(false);
  SaveBtn->setFocusPolicy(Qt::StrongFocus);
  saveColumn->addWidget(SaveBtn);
  saveColumn->addStretch(1);
  bottom->addWidget(Panel3);
  Splitter1->addWidget(Panel2);
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);
  Splitter1->setSizes({470 - 55 - 79, 79});
  column->addWidget(Splitter1, 1);

  // Back, Forward and Reload with nothing to go to do nothing: their errors are ignored.
  connect(BackBtn, &QPushButton::clicked, WebBrowser1, &QWebEngineView::back);
  connect(ForwardBtn, &QPushButton::clicked, WebBrowser1, &QWebEngineView::forward);
  connect(StopBtn, &QPushButton::clicked, WebBrowser1, &QWebEngineView::stop);
  connect(RefreshBtn, &QPushButton::clicked, WebBrowser1, &QWebEngineView::reload);
  connect(PrintBtn, &QPushButton::clicked, this, &TWebForm::PrintBtnClick);
  connect(CloseBtn, &QPushButton::clicked, this, &QWidget::hide);
  connect(SaveBtn, &QToolButton::clicked, this, &TWebForm::SaveBtnClick);
  connect(WebBrowser1, &QWebEngineView::loadStarted, this, &TWebForm::BeforeNavigate2);
  connect(WebBrowser1, &QWebEngineView::loadFinished, this, &TWebForm::DocumentComplete);
  connect(WebBrowser1, &QWebEngineView::printFinished, this, [this](bool) { printer_.reset(); });
}

AirNavCommands TWebForm::commands() {
  return {[this](const QString& id) { ShowAirNavPage(id); },
          [this](const QString& id) { ShowAirNavLocalFuel(id); }};
}

void TWebForm::ShowAirNavPage(const QString& identifier) {
  setWindowTitle(QString::fromLatin1(kLoadingCaption));
  show();
  raise();
  activateWindow();
  searchFormPending_ = false;
  navigate(FromLatin(AirportPageAddress(state_.settings.AirNavAddress, ToLatin(identifier))));
}

void TWebForm::ShowAirNavLocalFuel(const QString& identifier) {
  setWindowTitle(QString::fromLatin1(kLoadingCaption));
  show();
  raise();
  activateWindow();
  WebAirportId_ = identifier;
  // Without an identifier there is nothing to search for; the form is only shown.
  searchFormPending_ = !identifier.trimmed().isEmpty();
  navigate(FromLatin(LocalFuelAddress(state_.settings.AirNavAddress)));
}

void TWebForm::navigate(const QString& address) {
  // From here on, answers to scripts asked by the page shown so far belong to no load.
  ++load_;
  resetGrid();
  WebBrowser1->load(QUrl(address));
}

void TWebForm::BeforeNavigate2() {
  ++load_;
  setWindowTitle(QStringLiteral("Loading..."));
  StopBtn->setEnabled(true);
  PrintBtn->setEnabled(false);
  RefreshBtn->setEnabled(PrintBtn->isEnabled());
  // Rows shown now belong to the page being left; Save must not store them under the next one.
  resetGrid();
}

void TWebForm::DocumentComplete(bool loaded) {
  pageText_.clear();
  setWindowTitle(QString::fromLatin1(kCaption));
  StopBtn->setEnabled(false);
  PrintBtn->setEnabled(true);
  RefreshBtn->setEnabled(PrintBtn->isEnabled());
  resetGrid();
  const QUrl address = WebBrowser1->url();
  if (!loaded || address.isEmpty()) {
    // Whatever address the view still holds, nothing loaded from it.
    pageText_ << QString::fromLatin1(kNoPage);
    emit documentHandled(address);
    return;
  }
  const quint64 load = load_;
  WebBrowser1->page()->runJavaScript(
      ReadDocumentScript(), QWebEngineScript::ApplicationWorld,
      [this, load, address](const QVariant& answer) { documentRead(load, address, answer); });
}

void TWebForm::documentRead(quint64 load, const QUrl& address, const QVariant& answer) {
  // An answer that arrives after another navigation began describes a page no longer shown.
  if (load != load_) return;
  const std::optional<PageDocument> page = DocumentFromAnswer(answer);
  if (!page) {
    pageText_ = QStringList{QString::fromLatin1(kNoPage)};
    emit documentHandled(address);
    return;
  }
  pageText_ = FromLatin(page->bodyHtml).split(QStringLiteral("\r\n"));
  dispatch(address, *page);
  emit documentHandled(address);
}

void TWebForm::dispatch(const QUrl& address, const PageDocument& page) {
  const AirportDatabase& airports = state_.airports;
  const LoadedPageCapture capture = CaptureLoadedPage(
      ToLatin(address.toString()), state_.settings.AirNavAddress, page, state_.fbos.Now(),
      [&airports](std::string_view id) { return airports.NameIndex.FirstLineOf(id).has_value(); });
  if (capture.searchForm) {
    if (searchFormPending_) {
      searchFormPending_ = false;
      submitSearchForm();
    }
    return;
  }
  if (capture.kind == PageKind::Other) return;
  if (capture.kind == PageKind::AirportPage) WebAirportId_ = FromLatin(capture.airportId);
  showGrid(capture.grid);
  // Browsing goes on; the reason a fuel list was read in part shows in the caption, not in a box.
  if (!capture.stopReason.empty()) {
    setWindowTitle(QStringLiteral("Web: the fuel list was read only in part (%1)")
                       .arg(FromLatin(capture.stopReason)));
  }
}

void TWebForm::submitSearchForm() {
  const quint64 load = load_;
  WebBrowser1->page()->runJavaScript(SubmitSearchFormScript(WebAirportId_),
                                     QWebEngineScript::ApplicationWorld,
                                     [this, load](const QVariant& submitted) {
                                       // When the result list has begun to load, its own caption
                                       // already shows.
                                       if (load == load_ && submitted.toBool()) {
                                         setWindowTitle(QString::fromLatin1(kLoadingCaption));
                                       }
                                     });
}

void TWebForm::resetGrid() {
  showGrid(EmptyGrid(shown_.layout));
}

void TWebForm::showGrid(const FBOGrid& grid) {
  shown_ = grid;
  const std::span<const GridColumn> columns = GridColumns(grid.layout);
  StringGrid1->clear();
  StringGrid1->setColumnCount(static_cast<int>(columns.size()));
  StringGrid1->setRowCount(static_cast<int>(grid.rows.size()));
  QStringList headers;
  for (const GridColumn& column : columns) headers << QString::fromLatin1(column.header);
  StringGrid1->setHorizontalHeaderLabels(headers);
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    for (std::size_t c = 0; c < grid.rows[r].size() && c < columns.size(); ++c) {
      StringGrid1->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(FromLatin(grid.rows[r][c])));
    }
  }
  // The design widths suit a small system font; a column widens to show its prices and dates
  // whole, up to three times its design width.
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const int design = columns[static_cast<std::size_t>(c)].width;
    StringGrid1->resizeColumnToContents(c);
    StringGrid1->setColumnWidth(c, std::clamp(StringGrid1->columnWidth(c), design, design * 3));
  }
  SaveBtn->setEnabled(grid.saveEnabled);
}

FBOGrid TWebForm::grid() const {
  FBOGrid grid = shown_;
  grid.rows.assign(static_cast<std::size_t>(StringGrid1->rowCount()), EmptyRow(grid.layout));
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    for (std::size_t c = 0; c < grid.rows[r].size(); ++c) {
      if (const QTableWidgetItem* item =
              StringGrid1->item(static_cast<int>(r), static_cast<int>(c))) {
        grid.rows[r][c] = ToLatin(item->text());
      }
    }
  }
  grid.saveEnabled = SaveBtn->isEnabled();
  return grid;
}

void TWebForm::SaveBtnClick() {
  // A cell still being edited counts with what it holds: taking the focus from its editor
  // commits it.
  SaveBtn->setFocus(Qt::OtherFocusReason);
  try {
    const GridSaveResult result = SaveGrid(state_.fbos, state_.chart.airports, grid());
    if (result.problem) {
      messages_.Warning(result.problem->message);
      StringGrid1->setCurrentCell(static_cast<int>(result.problem->row),
                                  static_cast<int>(result.problem->column));
      StringGrid1->setFocus(Qt::OtherFocusReason);
      return;
    }
    // A write that failed was reported; Save stays available to try again.
    if (!result.written) return;
  } catch (const std::exception& failure) {
    messages_.Error(failure.what());
  }
  SaveBtn->setEnabled(false);
  shown_.saveEnabled = false;
  emit fboFileSaved();
}

void TWebForm::PrintBtnClick() {
  if (printer_) return;  // the page is still being printed
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  printer_ = std::move(printer);
  WebBrowser1->print(printer_.get());
}

}  // namespace kestro
