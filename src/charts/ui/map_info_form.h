#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "app/shared_state.h"
#include "charts/calibration_anchor.h"
#include "charts/calibration_fit.h"
#include "charts/chart_file.h"
#include "charts/map_config.h"
#include "charts/ui/chart_calibration_link.h"
#include "common/user_messages.h"

namespace kestro {

class TMapForm;

// The calibration window "Map Info": shows and edits the calibration boxes of the chart on show
// (SharedState::chartFile, whose saved state is the chart file), imports the projection from the
// chart's metadata page, keeps values per chart series in MapConfig.ini, and fits Scale and
// Rotate by scroll bars or by clicks on the chart window.
class TMapInfo : public QWidget, public ChartCalibrationLink {
  Q_OBJECT

 public:
  TMapInfo(SharedState& state, UserMessages& messages, QWidget* parent = nullptr);
  ~TMapInfo() override;
  TMapInfo(const TMapInfo&) = delete;
  TMapInfo& operator=(const TMapInfo&) = delete;

  // The chart window it calibrates on; created after this window.
  void setChart(TMapForm* chart) noexcept { chart_ = chart; }
  // Under the main window, at the right edge of the screen.
  void placeUnder(const QRect& mainFrame);

  // What the chart window asks of it.
  [[nodiscard]] bool calibrationVisible() const override;
  [[nodiscard]] bool ownsNextClick() const override;
  void calibrationClick(std::int32_t chartX, std::int32_t chartY, double lat, double lon) override;
  [[nodiscard]] bool autoScaleRunning() const override { return AutoScaleActive; }
  void fittingClick(std::int32_t chartX, std::int32_t chartY) override;
  void showCursorPixel(std::int32_t x, std::int32_t yUp) override;
  void chartOpened(const std::string& name) override;
  void chartValuesShown() override;

  // The handlers, as the buttons run them.
  // Save: false when a box does not convert (it is named and selected, nothing is written).
  bool SaveBtnClick();
  void LoadBtnClick();
  void ConfigLoad(SeriesValues which);
  // A Quick step's load: refused, with a message, when MapConfig.ini lacks the values.
  bool QuickConfigLoad(SeriesValues which);
  // Names the box in a warning and selects it on its page.
  void pointAtBox(ChartKey key, const std::string& message);
  void ConfigSave(SeriesValues which);
  void AutoScaleBtnClick();
  void ASSkipBtnClick();
  bool ExtentsBtnClick();
  void CornerBtnClick(int tag);
  void QuickPGBtnClick();
  void QuickScaleBtnClick();
  void QuickBEBtnClick();
  void ListNonConfiguredCharts();
  void NonConfiguredMapListDblClick(const QString& entry);

  // A box of the chart file.
  [[nodiscard]] QLineEdit* box(ChartKey key) const { return boxes_[static_cast<std::size_t>(key)]; }
  // The target of the auto-scale run.
  [[nodiscard]] const GeoPosition& autoScaleTarget() const noexcept { return target_; }

  bool AutoScaleActive = false;
  AutoScaleMeans means;

  QLineEdit* MapFileName = nullptr;
  QTabWidget* PageControl = nullptr;
  QLineEdit* MapDate = nullptr;
  QLineEdit* MapHeight = nullptr;
  QLineEdit* MapWidth = nullptr;
  QLineEdit* MapSTP1 = nullptr;
  QLineEdit* MapSTP2 = nullptr;
  QLineEdit* MapCMer = nullptr;
  QLineEdit* MapLOPO = nullptr;
  QPushButton* LoadBtn = nullptr;
  QLineEdit* MapLatBottom = nullptr;
  QLineEdit* MapLonLeft = nullptr;
  QLineEdit* MapLatTop = nullptr;
  QLineEdit* MapLonRight = nullptr;
  QLineEdit* GridIncrement = nullptr;
  QPushButton* GridLoadBtn = nullptr;
  QPushButton* GridSaveBtn = nullptr;
  QCheckBox* LLCheck = nullptr;
  QLineEdit* MapYBottom = nullptr;
  QLineEdit* MapXLeft = nullptr;
  QLineEdit* MapYTop = nullptr;
  QLineEdit* MapXRight = nullptr;
  QLineEdit* MapScale = nullptr;
  QScrollBar* MapScaleScroll = nullptr;
  QLineEdit* MapRotate = nullptr;
  QScrollBar* MapRotateScroll = nullptr;
  QPushButton* ScRotLoadBtn = nullptr;
  QPushButton* ScRotSaveBtn = nullptr;
  QPushButton* AutoScaleBtn = nullptr;
  QPushButton* ASSkipBtn = nullptr;
  QLabel* Label40 = nullptr;
  QCheckBox* LLExtentCheck = nullptr;
  QCheckBox* URExtentCheck = nullptr;
  QPushButton* ExtentsBtn = nullptr;
  QPushButton* BoundsLoadBtn = nullptr;
  QPushButton* BoundsSaveBtn = nullptr;
  QPushButton* QuickPGBtn = nullptr;
  QCheckBox* QuickLLCheck = nullptr;
  QLabel* LLGridLabel = nullptr;
  QPushButton* LSaveBtn = nullptr;
  QPushButton* QuickScaleBtn = nullptr;
  QPushButton* QuickAutoScaleBtn = nullptr;
  QPushButton* QuickASSkipBtn = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QScrollBar* ScrollBar2 = nullptr;
  QPushButton* ASaveBtn = nullptr;
  QPushButton* QuickBEBtn = nullptr;
  std::array<QPushButton*, 4> CornerBtns{};  // tags 1 to 4: upper left, upper right, lower left,
                                             // lower right
  QLabel* XYLabel = nullptr;
  QListWidget* NonConfiguredMapList = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* CloseBtn = nullptr;

  static constexpr int kQuickPage = 6;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildControls();
  QWidget* buildMapPage();
  QWidget* buildProjectionPage();
  QWidget* buildGridPage();
  QWidget* buildExtentsPage();
  QWidget* buildScalePage();
  QWidget* buildBoundsPage();
  QWidget* buildQuickPage();
  QLineEdit* makeBox(ChartKey key, QWidget* parent);
  QScrollBar* makeBar(const char* name, QWidget* parent);
  void connectHandlers();

  // Sets a box and its text in the model, then runs its change handler as typing would.
  void setBox(ChartKey key, const std::string& text);
  // Sets a box and its text in the model without its change handler; Save takes it over.
  void setBoxQuietly(ChartKey key, const std::string& text);
  void boxChanged(ChartKey key);
  void refreshBoxes();
  void scrollBarMoved(QScrollBar* bar, int position);
  void resetBar(QScrollBar* bar, int position);
  void fitTo(double clickX, double clickYFromTop);
  void showTarget();
  void moveAnchorBoxes(const AnchorMove& anchor);
  [[nodiscard]] double boxNumber(ChartKey key) const;
  [[nodiscard]] const std::string& dataFolder() const;

  SharedState& state_;
  UserMessages& messages_;
  TMapForm* chart_ = nullptr;
  std::array<QLineEdit*, kChartKeyCount> boxes_{};
  std::array<int, 4> barPositions_{50, 50, 50, 50};  // the last position of each scroll bar
  GeoPosition target_;
};

}  // namespace kestro
