/*
 * Builds and fills the airport information window. The window is a vertical splitter with three
 * parts: the airport's facts with a Full Report box, the runways, and the FBOs. Each part's lists
 * use a fixed-pitch font. ShowAirport is the entry point: it looks the airport up, fills the
 * airport list, then fills the runway and FBO selectors and the details of a preselected entry. It
 * keeps the identifier and site number so that the check box and the selector clicks can redo
 * their part later without a new lookup by the caller. ShowAndRaise adds a one-time placement and
 * brings the window to the front.
 */
#include "data/ui/ap_info_form.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <vector>

#include "app/widgets/qt_messages.h"
#include "data/airport_report.h"
#include "data/extract_columns.h"

namespace kestro {

namespace {

// Only the airport list is made bold. The fixed-pitch system font keeps the columns of the report
// lines aligned, and per-pixel horizontal scrolling lets wide lines be read in part.
QListWidget* FixedWidthList(QWidget* parent, const char* name, bool bold) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setBold(bold);
  list->setFont(font);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  return list;
}

QLabel* PartCaption(QWidget* parent, const char* text) {
  auto* caption = new QLabel(QString::fromLatin1(text), parent);
  caption->setAlignment(Qt::AlignCenter);
  QFont font = caption->font();
  font.setBold(true);
  caption->setFont(font);
  return caption;
}

// Replaces the whole list. Each line goes through FromLatin, the counterpart of the ToLatin used
// when a clicked item's text is looked up again.
void Fill(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(FromLatin(line));
}

}  // namespace

// The three references are stored, not owned, so the database, price file and message sink must
// outlive the window.
TApInfoForm::TApInfoForm(AirportDatabase& airports, FBOPriceFile& fbos, UserMessages& messages,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), airports_(airports), fbos_(fbos), messages_(messages) {
  // Closing the main window ends the program even while this window is on screen.
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(QStringLiteral("ApInfoForm"));
  setWindowTitle(QStringLiteral("Airport Info"));
  buildControls();
}

// The three parts are created on Splitter in the order airport, runways, FBOs, and the setSizes
// values further down apply in that order.
void TApInfoForm::buildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  Splitter = new QSplitter(Qt::Vertical, this);
  layout->addWidget(Splitter);

  auto* airportPart = new QWidget(Splitter);
  auto* airportLayout = new QVBoxLayout(airportPart);
  airportLayout->setContentsMargins(0, 0, 0, 0);
  auto* airportHead = new QHBoxLayout;
  FullReportCheck = new QCheckBox(QStringLiteral("Full Report"), airportPart);
  FullReportCheck->setObjectName(QStringLiteral("FullReportCheck"));
  airportHead->addStretch(1);
  airportHead->addWidget(PartCaption(airportPart, "AIRPORT"), 0);
  airportHead->addStretch(1);
  airportHead->addWidget(FullReportCheck);
  airportLayout->addLayout(airportHead);
  APInfoList = FixedWidthList(airportPart, "APInfoList", true);
  airportLayout->addWidget(APInfoList);

  auto* runwayPart = new QWidget(Splitter);
  auto* runwayLayout = new QVBoxLayout(runwayPart);
  runwayLayout->setContentsMargins(0, 0, 0, 0);
  runwayLayout->addWidget(PartCaption(runwayPart, "RUNWAYS"));
  auto* runwaySplitter = new QSplitter(Qt::Horizontal, runwayPart);
  RWSelectorList = FixedWidthList(runwaySplitter, "RWSelectorList", false);
  RWListBox = FixedWidthList(runwaySplitter, "RWListBox", false);
  // These are initial widths for the selector and the details list; the splitter rescales them in
  // proportion to the space it actually has.
  runwaySplitter->setSizes({137, 500});
  runwayLayout->addWidget(runwaySplitter);

  auto* fboPart = new QWidget(Splitter);
  auto* fboLayout = new QVBoxLayout(fboPart);
  fboLayout->setContentsMargins(0, 0, 0, 0);
  fboLayout->addWidget(PartCaption(fboPart, "FBOs"));
  auto* fboSplitter = new QSplitter(Qt::Horizontal, fboPart);
  FBOSelectorList = FixedWidthList(fboSplitter, "FBOSelectorList", false);
  FBOListBox = FixedWidthList(fboSplitter, "FBOListBox", false);
  fboSplitter->setSizes({237, 400});
  fboLayout->addWidget(fboSplitter);

  // The heights 200, 165 and 133 go to the airport, runway and FBO parts in the order they were
  // added.
  Splitter->setSizes({200, 165, 133});
  resize(660, 640);

  // Both the airport and the runway reports read the check box, so toggling it reruns the whole
  // ShowAirport for the stored identifier; its result is ignored here.
  connect(FullReportCheck, &QCheckBox::clicked, this, [this] { ShowAirport(identifier_); });
  connect(RWSelectorList, &QListWidget::itemClicked, this, &TApInfoForm::RWSelectorListClick);
  connect(FBOSelectorList, &QListWidget::itemClicked, this, &TApInfoForm::FBOSelectorListClick);
}

bool TApInfoForm::ShowAirport(const std::string& identifier) {
  // The identifier is stored before any lookup, so a later Full Report or FBO click uses it even
  // when this lookup fails.
  identifier_ = identifier;
  const bool full = FullReportCheck->isChecked();
  AirportFields fields;
  try {
    // A missing airport or a thrown lookup leaves the fields empty. The error is reported, but the
    // list is still refilled from the empty fields instead of keeping the previous airport.
    fields = LookupAirport(airports_, identifier).value_or(AirportFields{});
  } catch (const std::exception& failure) {
    messages_.Error(failure.what());
  }
  Fill(APInfoList, AirportReportLines(fields, full));
  // With no fields the site number becomes empty, and the runway calls below then run with that
  // empty value.
  siteNumber_ = fields.empty() ? std::string() : fields[kFacSiteNumber];
  try {
    const RunwaySummary runways = SummarizeRunways(airports_, siteNumber_);
    showRunway(runways.fields);
    const std::vector<std::string> identifiers = RunwayIdentifiersOf(airports_, siteNumber_);
    RWSelectorList->clear();
    for (const std::string& id : identifiers) RWSelectorList->addItem(FromLatin(id));
    // This picks the row to select. With more than one runway and a known longest, it is the
    // longest's offset from the first runway record: first 40 and longest 42 give row 2. Otherwise
    // it is the last row, or -1 for an empty list, which selects nothing.
    const long selected = runways.count > 1 && runways.longest >= 0
                              ? runways.longest - runways.first
                              : static_cast<long>(identifiers.size()) - 1;
    if (selected >= 0) RWSelectorList->setCurrentRow(static_cast<int>(selected));
  } catch (const std::exception& failure) {
    messages_.Error(failure.what());
    // Only a runway failure stops the fill. The FBO part then keeps its previous contents, and
    // false keeps ShowAndRaise from showing the window.
    return false;
  }
  const AirportFBOs found = GetAirportFBOs(fbos_, identifier);
  showFBO(found.fields);
  Fill(FBOSelectorList, FBONames(fbos_, found.first, found.count));
  // best and first are line indexes in the price file, so the row is their difference. Nothing is
  // selected when the airport has no FBO lines (first negative) or best lies before first.
  if (found.best >= found.first && found.first >= 0) {
    FBOSelectorList->setCurrentRow(static_cast<int>(found.best - found.first));
  }
  return true;
}

void TApInfoForm::ShowAndRaise(const std::string& identifier) {
  if (!ShowAirport(identifier)) return;
  // Only the first successful show moves the window; later calls leave it where the user put it.
  if (!placed_) {
    // First shown at the screen's right edge, clear of the main and chart windows.
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
      const QRect area = display->availableGeometry();
      // frameGeometry includes the window frame, so the frame's right edge meets the right edge of
      // the available area.
      move(area.right() - frameGeometry().width(), area.top() + 1);
    }
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void TApInfoForm::showRunway(const RunwayFields& fields) {
  Fill(RWListBox, RunwayReportLines(fields, FullReportCheck->isChecked()));
}

void TApInfoForm::showFBO(const FBOFields& fields) {
  Fill(FBOListBox, FBODetailLines(fields));
}

// The runway is found by its shown identifier under the site number of the last ShowAirport. When
// nothing matches, the details keep what they showed.
void TApInfoForm::RWSelectorListClick() {
  const QListWidgetItem* item = RWSelectorList->currentItem();
  if (item == nullptr) return;
  try {
    const FoundRunway found = FindRunway(airports_, siteNumber_, ToLatin(item->text()));
    if (found.fields) showRunway(*found.fields);
  } catch (const std::exception& failure) {
    messages_.Error(failure.what());
  }
}

void TApInfoForm::FBOSelectorListClick() {
  const QListWidgetItem* item = FBOSelectorList->currentItem();
  if (item == nullptr) return;
  // The price list may have changed since the window was filled (an FBO removed or captured
  // elsewhere): the airport's lines are found again and the FBO taken by its name.
  const AirportFBOs found = GetAirportFBOs(fbos_, identifier_);
  const std::vector<std::string> names = FBONames(fbos_, found.first, found.count);
  const auto at = std::find(names.begin(), names.end(), ToLatin(item->text()));
  if (at == names.end()) {
    FBOListBox->clear();
    return;
  }
  // at - names.begin() is the row among the airport's lines, and adding first gives the line in
  // the file: first 120 and the third name give 122.
  showFBO(FBOFieldsAt(fbos_, found.first + (at - names.begin())));
}

}  // namespace kestro
