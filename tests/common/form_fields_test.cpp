/*
 * LoadFormField copies a stored form field's state from a profile file section into a FormField,
 * and SaveFormField writes it back. Check-list entries and memo lines use derived keys, as the
 * sample text shows: Name:List:item for each check, and Name:Memo:nLines followed by Name:Memo:0
 * and onward. FormStateRules decides what happens when a key is missing. Options keeps the field
 * as it is, while ChartCalibration gives each kind its own value.
 */
#include "common/form_fields.h"

#include <gtest/gtest.h>

#include "common/data_error.h"

namespace kestro {
namespace {

ProfileFile Settings() {
  return ProfileFile("settings.ini",
                     "[Form]\r\nSpin=7\r\nEdit=typed\r\nCombo=b\r\nCheck=1\r\n"
                     "CheckList:List:one=1\r\nMemo:Memo:nLines=2\r\nMemo:Memo:0=first\r\n"
                     "Memo:Memo:1=second\r\nBad=x\r\n");
}

std::vector<FormField> Fields() {
  // The fields in order: name, kind, text, checks as (item, checked) pairs, and memo lines.
  return {{"Spin", FieldKind::Integer, "5", {}, {}},
          {"Edit", FieldKind::Text, "default", {}, {}},
          {"Combo", FieldKind::Choice, "a", {}, {}},
          {"Check", FieldKind::Flag, "0", {}, {}},
          {"List", FieldKind::CheckList, "", {{"one", false}, {"two", true}}, {}},
          {"Memo", FieldKind::Memo, "", {}, {"old"}}};
}

TEST(FormFieldsTest, StoredValuesLoadUnderBothRules) {
  for (const FormStateRules rules : {FormStateRules::Options, FormStateRules::ChartCalibration}) {
    std::vector<FormField> fields = Fields();
    // The section is asked for as "form" while the file says [Form], so the section lookup must
    // ignore case.
    for (FormField& field : fields) LoadFormField(Settings(), "form", field, rules);
    EXPECT_EQ(fields[0].text, "7");
    EXPECT_EQ(fields[1].text, "typed");
    EXPECT_EQ(fields[2].text, "b");
    EXPECT_EQ(fields[3].text, "1");
    EXPECT_TRUE(fields[4].checks[0].second);
    // The two stored memo lines replace the default "old" line entirely.
    EXPECT_EQ(fields[5].lines, (std::vector<std::string>{"first", "second"}));
  }
}

// A key the file lacks: the options window keeps its default, the calibration window's rules give
// each kind its own default (and an edit keeps its text).
TEST(FormFieldsTest, MissingKeysFollowEachWindowsRules) {
  const ProfileFile empty = ProfileFile("empty.ini", "[Form]\r\nOther=1\r\n");
  std::vector<FormField> kept = Fields();
  for (FormField& field : kept) LoadFormField(empty, "Form", field, FormStateRules::Options);
  std::vector<FormField> reset = Fields();
  for (FormField& field : reset) {
    LoadFormField(empty, "Form", field, FormStateRules::ChartCalibration);
  }
  const std::vector<FormField> before = Fields();
  // Under Options, every field is unchanged: text, checks and lines alike.
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(kept[i].text, before[i].text) << i;
    EXPECT_EQ(kept[i].checks, before[i].checks) << i;
    EXPECT_EQ(kept[i].lines, before[i].lines) << i;
  }
  // Under ChartCalibration, an integer becomes "1", a choice "Entry", a flag "0", every check
  // false and a memo empty.
  EXPECT_EQ(reset[0].text, "1");
  EXPECT_EQ(reset[1].text, "default");
  EXPECT_EQ(reset[2].text, "Entry");
  EXPECT_EQ(reset[3].text, "0");
  EXPECT_FALSE(reset[4].checks[1].second);
  EXPECT_TRUE(reset[5].lines.empty());
}

TEST(FormFieldsTest, AnIntegerThatIsNoIntegerIsAnErrorAndChangesNothing) {
  // The file holds Bad=x, which does not parse as an integer.
  FormField field{"Bad", FieldKind::Integer, "3", {}, {}};
  EXPECT_THROW(LoadFormField(Settings(), "Form", field, FormStateRules::Options), DataError);
  EXPECT_EQ(field.text, "3");
}

TEST(FormFieldsTest, SavedFieldsLoadBackTheSame) {
  ProfileFile file = ProfileFile("new.ini", "");
  std::vector<FormField> fields = Fields();
  // An empty middle line checks that blank memo lines survive the nLines count and the indexed
  // keys.
  fields[5].lines = {"a", "", "c"};
  for (const FormField& field : fields) SaveFormField(file, "Form", field);
  std::vector<FormField> loaded = Fields();
  for (FormField& field : loaded) {
    // Clearing the text ensures the loaded value comes from the file. Under ChartCalibration a
    // missing edit key would otherwise keep its old text and hide a lost save.
    field.text.clear();
    LoadFormField(file, "Form", field, FormStateRules::ChartCalibration);
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(loaded[i].text, fields[i].text) << i;
    EXPECT_EQ(loaded[i].checks, fields[i].checks) << i;
    EXPECT_EQ(loaded[i].lines, fields[i].lines) << i;
  }
}

}  // namespace
}  // namespace kestro
