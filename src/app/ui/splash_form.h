#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace kestro {

// The small borderless window that serves as the splash at start and as the about box: product
// name, picture, "Not for primary navigation", the link to the product's web site and, in the
// about box, the version. Each window releases itself when its button or its timer closes it.
class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  // What the window asks of the program: the version message of the hidden "e." label (which
  // also unlocks the calibration entry) belongs to the main window, so closing the splash cannot
  // take it away; opening the web site goes to the system browser.
  struct Links {
    std::function<void(const QString& version)> egg;
    std::function<void(const QUrl& address)> openAddress;
  };

  static constexpr int kSplashMs = 3000;
  static constexpr int kAboutMs = 10000;

  TSplashForm(Links links, QWidget* owner);

  // The splash at start: no Close button, gone 3 seconds after it is shown; it never takes the
  // focus from the windows that start after it.
  static TSplashForm* ShowSplash(Links links, QWidget* owner);
  // The about box: the version shown, gone after 10 seconds unless closed earlier.
  static TSplashForm* ShowAbout(Links links, QWidget* owner);

  void SplashTimerTimer();
  void LinkLabelClick();
  void EggLabelClick();

  QLabel* PictureLabel = nullptr;
  QLabel* ProductLabel = nullptr;
  QLabel* VersionLabel1 = nullptr;
  QLabel* VersionLabel = nullptr;
  QLabel* NoteLabel = nullptr;
  QLabel* LinkLabel = nullptr;
  QLabel* EggLabel = nullptr;
  QPushButton* CloseBtn = nullptr;
  QTimer* SplashTimer = nullptr;

  // The product's web site, shown by the link and opened by it.
  static QUrl ProductAddress();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Links links_;
  bool timerStarted_ = false;
};

}  // namespace kestro
