/*
 * Tests SaveFormState and LoadFormState, which store a window's named child controls as keys in an
 * INI section named after the window's object name and read them back. TestWindow builds the
 * controls, and SampleKeys gives the key lines that SetSample's values should produce.
 * FormStateTest gives each test a temporary folder with a Kestro.ini path in it. The tests cover
 * key order and spelling, text the save must not touch, round trips, the defaults each rule set
 * applies, how check and combo values are matched, memo line counts, and a non-integer value that
 * throws DataError part way through the load.
 */
#include "app/widgets/form_state.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>
#include <filesystem>
#include <string>

#include "common/data_error.h"
#include "common/profile_file.h"
#include "common/text_file.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

// One control of every kind, in a fixed creation order, plus widgets that must never be stored:
// an unnamed edit, a kind that is not kept (with Qt's named inner line edit) and a label.
struct TestWindow {
  // The object name becomes the section name: "[Options]" and "[MapInfo]" in the save test, "[W]"
  // in the missing-keys test.
  explicit TestWindow(const char* name) {
    window.setObjectName(name);
    speed = Make<QSpinBox>("Speed");
    // Qt's default maximum of 99 would clip SetSample's 115.
    speed->setRange(0, 999);
    dataPath = Make<QLineEdit>("DataPath");
    nightColor = Make<QComboBox>("NightColor");
    nightColor->addItems({"Red", "Green", "Blue"});
    logGPS = Make<QCheckBox>("LogGPS");
    // With this negative tag the chart calibration rules leave the control out: SampleKeys drops
    // LogGPS for them, and a load under them leaves it unchecked even when the file has LogGPS=1.
    logGPS->setProperty("tag", -1);
    shiftTime = Make<QRadioButton>("ShiftTime");
    // The group box has no name and gets no key, yet its named child is stored as "Nested", so
    // stored controls are found below nested widgets too.
    auto* group = new QGroupBox(&window);
    nested = new QCheckBox(group);
    nested->setObjectName("Nested");
    layers = Make<QListWidget>("Layers");
    // Only this item gets a check state, and only "CheckList:Layers:Airports" appears in the keys,
    // so "Heading" yields no key.
    auto* airports = new QListWidgetItem("Airports", layers);
    airports->setCheckState(Qt::Unchecked);
    new QListWidgetItem("Heading", layers);
    notes = Make<QPlainTextEdit>("Notes");
    // An unnamed edit must yield no key.
    new QLineEdit(&window);
    // Neither "Ratio" nor its spin box's inner line edit appears in SampleKeys.
    Make<QDoubleSpinBox>("Ratio");
    Make<QLabel>("Caption");
    units = Make<QComboBox>("Units");
    // Editable, so a stored text that matches no item clears the edit text (see the combo test).
    // Units is created last, and the non-integer test relies on that.
    units->setEditable(true);
    units->addItems({"NM", "SM"});
  }

  // Each control is parented to window on creation, so child order is creation order, and Save
  // writes keys in that order.
  template <typename T>
  T* Make(const char* name) {
    auto* control = new T(&window);
    control->setObjectName(name);
    return control;
  }

  void SetSample() {
    speed->setValue(115);
    dataPath->setText("/data/");
    nightColor->setCurrentIndex(1);
    logGPS->setChecked(true);
    // Set false so the sample also holds a check control stored as 0.
    shiftTime->setChecked(false);
    nested->setChecked(true);
    layers->item(0)->setCheckState(Qt::Checked);
    notes->setPlainText("one\ntwo");
    units->setCurrentIndex(1);
  }

  QWidget window;
  QSpinBox* speed;
  QLineEdit* dataPath;
  QComboBox* nightColor;
  QCheckBox* logGPS;
  QRadioButton* shiftTime;
  QCheckBox* nested;
  QListWidget* layers;
  QPlainTextEdit* notes;
  QComboBox* units;
};

// The keys SetSample gives, in creation order.
std::string SampleKeys(bool withLogGPS, const char* end) {
  std::string keys;
  for (const char* line :
       {"Speed=115", "DataPath=/data/", "NightColor=Green", "LogGPS=1", "ShiftTime=0", "Nested=1",
        "CheckList:Layers:Airports=1", "Memo:Notes:nLines=2", "Memo:Notes:0=one",
        "Memo:Notes:1=two", "Units=SM"}) {
    // Chart calibration rules skip LogGPS because of its negative tag.
    if (!withLogGPS && std::string(line) == "LogGPS=1") continue;
    keys += std::string(line) + end;
  }
  return keys;
}

class FormStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }

  void Write(const std::string& contents) const { temp_.Write("Kestro.ini", contents); }
  [[nodiscard]] std::string Read() const { return ReadWholeFile(path_).value_or("<none>"); }

  testing::TempFolder temp_;
  // Members initialize in declaration order, so temp_ exists before path_ is built from it.
  fs::path path_ = temp_ / "Kestro.ini";
};

TEST_F(FormStateTest, SaveWritesEveryControlInCreationOrder) {
  struct Case {
    FormStateRules rules;
    const char* window;
    bool withLogGPS;
  };
  for (const Case& c : {Case{FormStateRules::Options, "Options", true},
                        Case{FormStateRules::ChartCalibration, "MapInfo", false}}) {
    // Without the removal, the first case's [Options] section would still be in the file and the
    // second case's expected text would not match.
    fs::remove(path_);
    TestWindow w(c.window);
    w.SetSample();
    // An empty string means the save succeeded.
    ASSERT_EQ(SaveFormState(w.window, path_, c.rules), "");
    EXPECT_EQ(Read(), "[" + std::string(c.window) + "]\r\n" + SampleKeys(c.withLogGPS, "\r\n"));
  }
}

TEST_F(FormStateTest, SaveLeavesForeignKeysCommentsAndSectionsAlone) {
  // The section "[options]" and the key "speed = 90" differ in case and spacing from the control
  // names, yet they are matched. The comment, OldSetting and the other sections must survive
  // unchanged.
  Write("[Other]\nX=1\n[options]\n; kept comment\nOldSetting=7\nspeed = 90\n\n[Last]\nY=2\n");
  TestWindow w("Options");
  w.SetSample();
  ASSERT_EQ(SaveFormState(w.window, path_, FormStateRules::Options), "");
  std::string keys = SampleKeys(true, "\n");
  // The first sample line "Speed=115\n" becomes "speed=115\n". The remaining keys follow it, ahead
  // of the blank line before [Last].
  keys.replace(0, keys.find('\n') + 1, "speed=115\n");  // the key keeps its spelling in place
  EXPECT_EQ(Read(),
            "[Other]\nX=1\n[options]\n; kept comment\nOldSetting=7\n" + keys + "\n[Last]\nY=2\n");
}

TEST_F(FormStateTest, RoundTripRestoresEveryControl) {
  TestWindow saved("Options");
  saved.SetSample();
  // Leading and trailing blanks and backslashes must survive the round trip.
  saved.dataPath->setText("  C:\\Kestro Data\\  ");
  saved.notes->setPlainText("first\n\n  indented\n");
  ASSERT_EQ(SaveFormState(saved.window, path_, FormStateRules::Options), "");

  TestWindow loaded("Options");
  // Text present before the load must be replaced, not added to.
  loaded.notes->setPlainText("to be replaced");
  LoadFormState(loaded.window, path_, FormStateRules::Options);
  EXPECT_EQ(loaded.speed->value(), 115);
  EXPECT_EQ(loaded.dataPath->text(), "  C:\\Kestro Data\\  ");
  EXPECT_EQ(loaded.nightColor->currentText(), "Green");
  EXPECT_TRUE(loaded.logGPS->isChecked());
  EXPECT_FALSE(loaded.shiftTime->isChecked());
  EXPECT_TRUE(loaded.nested->isChecked());
  EXPECT_EQ(loaded.layers->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(loaded.notes->toPlainText(), "first\n\n  indented\n");
  EXPECT_EQ(loaded.units->currentText(), "SM");
}

TEST_F(FormStateTest, MissingKeysAndNegativeTagsFollowTheWindowsRules) {
  // The options window keeps its defaults for keys an older or hand-written file lacks; the chart
  // calibration window gives them the fixed defaults, except that an edit keeps its text.
  struct Case {
    FormStateRules rules;
    int speed;
    bool logGPS;  // stored as 1, tagged -1
    int nightColor;
    int units;
    const char* unitsText;
    const char* notes;
    Qt::CheckState airports;
  };
  // The second case shows the chart calibration defaults: spin box 1, both combos at no item (-1)
  // with Units' text empty, memo empty and the list item unchecked. LogGPS stays unchecked because
  // of its tag.
  for (const Case& c :
       {Case{FormStateRules::Options, 50, true, 2, 1, "SM", "old", Qt::Checked},
        Case{FormStateRules::ChartCalibration, 1, false, -1, -1, "", "", Qt::Unchecked}}) {
    // The file holds only LogGPS, so every other control takes the rule's handling of a missing
    // key.
    Write("[W]\r\nLogGPS=1\r\n");
    TestWindow w("W");
    w.speed->setValue(50);
    w.dataPath->setText("kept");
    w.nightColor->setCurrentIndex(2);
    w.units->setCurrentIndex(1);
    w.notes->setPlainText("old");
    w.layers->item(0)->setCheckState(Qt::Checked);
    LoadFormState(w.window, path_, c.rules);
    EXPECT_EQ(w.speed->value(), c.speed);
    EXPECT_EQ(w.dataPath->text(), "kept");
    EXPECT_EQ(w.logGPS->isChecked(), c.logGPS);
    EXPECT_EQ(w.nightColor->currentIndex(), c.nightColor);  // "Entry" is no item
    EXPECT_EQ(w.units->currentIndex(), c.units);
    EXPECT_EQ(w.units->currentText(), c.unitsText);
    EXPECT_EQ(w.notes->toPlainText(), c.notes);
    EXPECT_EQ(w.layers->item(0)->checkState(), c.airports);
  }
}

TEST_F(FormStateTest, OnlyTheValueOneChecks) {
  struct Case {
    const char* stored;  // as it stands in the file
    bool checked;
  };
  // A value checks only if, after blanks around it and one pair of quotes are removed, it is
  // exactly "1". Blanks inside the quotes stay, so "\"1 \"" does not check.
  const Case cases[] = {
      {"1", true},     {"  1 ", true},  // blanks around a value are no part of it
      {"\"1\"", true}, {"\"1 \"", false}, {"true", false}, {"01", false}, {"0", false}, {"", false},
  };
  for (const Case& c : cases) {
    Write(std::string("[Options]\nLogGPS=") + c.stored + "\nShiftTime=" + c.stored +
          "\nCheckList:Layers:Airports=" + c.stored + "\n");
    TestWindow w("Options");
    // Each control starts opposite the expected state, so the load has to set it both ways.
    w.logGPS->setChecked(!c.checked);
    w.shiftTime->setChecked(!c.checked);
    LoadFormState(w.window, path_, FormStateRules::Options);
    EXPECT_EQ(w.logGPS->isChecked(), c.checked) << c.stored;
    EXPECT_EQ(w.shiftTime->isChecked(), c.checked) << c.stored;
    EXPECT_EQ(w.layers->item(0)->checkState() == Qt::Checked, c.checked) << c.stored;
  }

  // A blank after the 1 written by the program itself stays part of the value.
  ASSERT_EQ(WriteProfileString(path_, "Options", "LogGPS", "1 "), "");
  TestWindow w("Options");
  // Starting checked means the false result below comes from the load.
  w.logGPS->setChecked(true);
  LoadFormState(w.window, path_, FormStateRules::Options);
  EXPECT_FALSE(w.logGPS->isChecked());
}

TEST_F(FormStateTest, ComboSelectsTheItemWithoutRegardToCase) {
  struct Case {
    const char* nightColor;
    const char* units;
    int nightIndex;
    int unitsIndex;
    const char* unitsText;
  };
  // Matching ignores case: "green" selects index 1 and "sm" selects "SM". "Purple" and "km" match
  // nothing, giving -1, and the editable combo's text becomes empty.
  const Case cases[] = {
      {"green", "sm", 1, 1, "SM"},
      {"BLUE", "NM", 2, 0, "NM"},  // the current item: the typed text goes
      {"Purple", "km", -1, -1, ""},
  };
  for (const Case& c : cases) {
    Write(std::string("[Options]\nNightColor=") + c.nightColor + "\nUnits=" + c.units + "\n");
    TestWindow w("Options");
    w.nightColor->setCurrentIndex(0);
    // When "NM" is already the current item (index 0), the load still replaces this typed text
    // with the item's text.
    w.units->setEditText("typed");
    LoadFormState(w.window, path_, FormStateRules::Options);
    EXPECT_EQ(w.nightColor->currentIndex(), c.nightIndex) << c.nightColor;
    EXPECT_EQ(w.units->currentIndex(), c.unitsIndex) << c.units;
    EXPECT_EQ(w.units->currentText(), c.unitsText) << c.units;
  }
}

// A shorter memo rewrites nLines and its own lines, but lines beyond the new count stay in the
// file. The count alone limits what is loaded.
TEST_F(FormStateTest, ShorterMemoLeavesOldLinesButLoadsOnlyItsOwn) {
  TestWindow w("Options");
  w.notes->setPlainText("a\nb\nc");
  ASSERT_EQ(SaveFormState(w.window, path_, FormStateRules::Options), "");
  w.notes->setPlainText("only");
  ASSERT_EQ(SaveFormState(w.window, path_, FormStateRules::Options), "");
  const std::string contents = Read();
  EXPECT_NE(contents.find("Memo:Notes:nLines=1\r\nMemo:Notes:0=only\r\nMemo:Notes:1=b\r\n"
                          "Memo:Notes:2=c\r\n"),
            std::string::npos)
      << contents;
  w.notes->setPlainText("changed");
  LoadFormState(w.window, path_, FormStateRules::Options);
  EXPECT_EQ(w.notes->toPlainText(), "only");
}

TEST_F(FormStateTest, DamagedMemoCountCannotBlowUpTheMemo) {
  Write("[Options]\nMemo:Notes:nLines=2000000000\nMemo:Notes:0=a\nMemo:Notes:1=b\n");
  TestWindow w("Options");
  LoadFormState(w.window, path_, FormStateRules::Options);
  EXPECT_EQ(w.notes->toPlainText(), "a\nb\n");  // cut to the 3 keys of the section
}

TEST_F(FormStateTest, NonIntegerStopsLoadingAtThatControl) {
  struct Case {
    const char* line;
    const char* message;
    const char* dataPathAfter;  // DataPath comes after Speed and before Notes
  };
  // Speed is created before DataPath, so a bad Speed stops the load before DataPath, which stays
  // "before". The memo comes after DataPath, which is loaded first.
  const Case cases[] = {
      {"Speed=abc", "'abc' is not a valid integer value", "before"},
      {"Speed=", "'' is not a valid integer value", "before"},
      {"Memo:Notes:nLines=2x", "'2x' is not a valid integer value", "loaded"},
  };
  for (const Case& c : cases) {
    // The file lists DataPath and Units before the bad line. The stop point still follows creation
    // order, not file order.
    Write(std::string("[Options]\nDataPath=loaded\nUnits=NM\n") + c.line + "\n");
    TestWindow w("Options");
    w.dataPath->setText("before");
    w.units->setCurrentIndex(1);
    try {
      LoadFormState(w.window, path_, FormStateRules::Options);
      // Reached only if the load returns without throwing.
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const DataError& error) {
      // The message quotes the raw value, empty quotes for an empty one.
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_EQ(w.dataPath->text(), c.dataPathAfter) << c.line;
    EXPECT_EQ(w.units->currentText(), "SM") << c.line;  // Units comes last
  }
}

}  // namespace
}  // namespace kestro
