#pragma once

#include <QCheckBox>
#include <QListWidget>
#include <QSplitter>
#include <QWidget>
#include <string>

#include "common/user_messages.h"
#include "data/airport_database.h"
#include "data/fbo_file.h"

namespace kestro {

// The airport information window: the airport's facts, a runway selector with the selected
// runway's details and an FBO selector with the selected FBO's details.
class TApInfoForm : public QWidget {
  Q_OBJECT

 public:
  TApInfoForm(AirportDatabase& airports, FBOPriceFile& fbos, UserMessages& messages,
              QWidget* parent = nullptr);

  // Fills all three parts for the airport. False, after saying why, when the runways file could
  // not be read: the window is then not to be shown.
  bool ShowAirport(const std::string& identifier);
  // ShowAirport, then the window is shown and brought to the front.
  void ShowAndRaise(const std::string& identifier);

  QSplitter* Splitter = nullptr;
  QListWidget* APInfoList = nullptr;
  QCheckBox* FullReportCheck = nullptr;
  QListWidget* RWSelectorList = nullptr;
  QListWidget* RWListBox = nullptr;
  QListWidget* FBOSelectorList = nullptr;
  QListWidget* FBOListBox = nullptr;

 private:
  void buildControls();
  void showRunway(const RunwayFields& fields);
  void showFBO(const FBOFields& fields);
  void RWSelectorListClick();
  void FBOSelectorListClick();

  AirportDatabase& airports_;
  FBOPriceFile& fbos_;
  UserMessages& messages_;
  std::string identifier_;
  std::string siteNumber_;
  bool placed_ = false;
};

}  // namespace kestro
