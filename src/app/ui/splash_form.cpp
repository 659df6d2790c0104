/*
 * Builds one borderless window that serves as both splash and about box, then lets each entry
 * point adjust it before it is shown. The constructor lays out the labels and Close button and
 * prepares a single-shot timer set to the about interval. ShowSplash shortens the interval and
 * hides Close, while ShowAbout reveals the version. The timer starts on the first show and closes
 * the window. Clicks on the link and "e." labels arrive through the event filter.
 */
#include "app/ui/splash_form.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace kestro {

QUrl TSplashForm::ProductAddress() {
  return QUrl(QStringLiteral("https://kestro.example.org/"));
}

TSplashForm::TSplashForm(Links links, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), links_(std::move(links)) {
  setObjectName(QStringLiteral("SplashForm"));
  // Every close, whether from the button, the timer or the system, deletes the widget, so a
  // pointer returned by ShowSplash or ShowAbout must not be used after the window closes.
  setAttribute(Qt::WA_DeleteOnClose);
  // The size is fixed here so that rect() already has its final extent when the window is centred
  // at the end of the constructor.
  setFixedSize(314, 215);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  outer->addWidget(panel);

  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(6, 6, 6, 6);
  PictureLabel = new QLabel(panel);
  PictureLabel->setObjectName(QStringLiteral("PictureLabel"));
  PictureLabel->setFixedSize(186, 174);
  PictureLabel->setAlignment(Qt::AlignCenter);
  PictureLabel->setPixmap(QIcon(QStringLiteral(":/icons/kestro.svg")).pixmap(150, 150));
  layout->addWidget(PictureLabel, 0, Qt::AlignTop);

  auto* column = new QVBoxLayout();
  ProductLabel = new QLabel(QStringLiteral("Kestro"), panel);
  QFont large = ProductLabel->font();
  large.setPointSize(20);
  large.setBold(true);
  ProductLabel->setFont(large);
  ProductLabel->setAlignment(Qt::AlignRight);
  column->addWidget(ProductLabel);
  auto* versionRow = new QHBoxLayout();
  VersionLabel1 = new QLabel(QStringLiteral("Version"), panel);
  VersionLabel = new QLabel(QStringLiteral("1.3"), panel);
  VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
  versionRow->addStretch(1);
  versionRow->addWidget(VersionLabel1);
  versionRow->addWidget(VersionLabel);
  // The version stays hidden by default; only ShowAbout shows these two labels.
  VersionLabel1->hide();
  VersionLabel->hide();
  column->addLayout(versionRow);
  NoteLabel = new QLabel(QStringLiteral("Not for primary navigation"), panel);
  NoteLabel->setAlignment(Qt::AlignCenter);
  NoteLabel->setWordWrap(true);
  column->addWidget(NoteLabel);
  auto* visit = new QLabel(QStringLiteral("Visit"), panel);
  // The label shows only the host part of the address, but a click opens the full address.
  LinkLabel = new QLabel(ProductAddress().host(), panel);
  LinkLabel->setObjectName(QStringLiteral("LinkLabel"));
  LinkLabel->setStyleSheet(QStringLiteral("color: blue;"));
  LinkLabel->setCursor(Qt::PointingHandCursor);
  // QLabel has no clicked signal, so left-button releases on this label and on EggLabel are turned
  // into clicks by eventFilter.
  LinkLabel->installEventFilter(this);
  auto* after = new QLabel(QStringLiteral("for updates, downloads and mor"), panel);
  after->setWordWrap(true);
  column->addWidget(visit);
  column->addWidget(LinkLabel);
  column->addWidget(after);
  column->addStretch(1);
  auto* bottom = new QHBoxLayout();
  CloseBtn = new QPushButton(QStringLiteral("Close"), panel);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  EggLabel = new QLabel(QStringLiteral("e."), panel);
  EggLabel->setObjectName(QStringLiteral("EggLabel"));
  EggLabel->installEventFilter(this);
  bottom->addWidget(CloseBtn);
  bottom->addStretch(1);
  bottom->addWidget(EggLabel, 0, Qt::AlignBottom);
  column->addLayout(bottom);
  layout->addLayout(column, 1);

  SplashTimer = new QTimer(this);
  SplashTimer->setObjectName(QStringLiteral("SplashTimer"));
  // The about interval is the default. The timer does not run yet, so ShowSplash can still replace
  // it before showing.
  SplashTimer->setInterval(kAboutMs);
  SplashTimer->setSingleShot(true);
  connect(SplashTimer, &QTimer::timeout, this, &TSplashForm::SplashTimerTimer);
  connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The window is centred on the primary screen; with no screen it keeps its default position.
    move(screen->geometry().center() - rect().center());
  }
}

TSplashForm* TSplashForm::ShowSplash(Links links, QWidget* owner) {
  auto* splash = new TSplashForm(std::move(links), owner);
  // This has to come before show(), because showEvent starts the timer with whatever interval is
  // set at that moment.
  splash->SplashTimer->setInterval(kSplashMs);
  splash->CloseBtn->hide();
  // The first-run messages and the options window keep the focus.
  splash->setAttribute(Qt::WA_ShowWithoutActivating);
  splash->show();
  return splash;
}

TSplashForm* TSplashForm::ShowAbout(Links links, QWidget* owner) {
  auto* about = new TSplashForm(std::move(links), owner);
  about->VersionLabel1->show();
  about->VersionLabel->show();
  about->show();
  return about;
}

// The timer runs from the first showing: a window that never gets the focus still goes away.
void TSplashForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The guard keeps a later re-show from restarting the countdown, so a splash shown twice still
  // closes on its first schedule.
  if (!timerStarted_) {
    timerStarted_ = true;
    SplashTimer->start();
  }
}

void TSplashForm::SplashTimerTimer() {
  SplashTimer->stop();
  close();
}

void TSplashForm::LinkLabelClick() {
  if (links_.openAddress) {
    links_.openAddress(ProductAddress());
  } else {
    QDesktopServices::openUrl(ProductAddress());
  }
}

void TSplashForm::EggLabelClick() {
  // The egg hook gets the version text even from the splash, where the label is hidden.
  if (links_.egg) links_.egg(VersionLabel->text());
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == LinkLabel) LinkLabelClick();
    if (watched == EggLabel) EggLabelClick();
  }
  // The release is still passed to the base handler and not consumed, so the labels keep their
  // normal mouse handling.
  return QWidget::eventFilter(watched, event);
}

}  // namespace kestro
