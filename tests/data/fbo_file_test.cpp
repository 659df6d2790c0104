/*
 * Checks how FBO price records in KSFBO.CSV are loaded, saved, removed, looked up and merged from
 * a captured page, with FBOPriceFile holding the lines, the data folder used for saving and the
 * message sink. Loading drops empty lines, sorts the records and sets comment lines aside so a
 * save writes them back first. A save rewrites the whole file with CR LF ends and refreshes the
 * chart's airport summaries. ScriptedMessages stands in for the user: it answers confirmations as
 * told and records each message so the tests can check what was reported.
 */
#include "data/fbo_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/user_messages.h"
#include "data/fbo_fields.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Answers confirmations as told and records every message.
class ScriptedMessages : public UserMessages {
 public:
  // The value every ConfirmOkCancel call returns; RemoveAirportFBOs is the caller that asks.
  bool answer = true;
  Lines questions, information, warnings, errors;

  void Information(const std::string& text) override { information.push_back(text); }
  void Warning(const std::string& text) override { warnings.push_back(text); }
  void Error(const std::string& text) override { errors.push_back(text); }
  bool ConfirmOkCancel(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
};

// Read in binary so the CR LF ends written by a save are compared byte for byte.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FBOFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops before any path is built if the temporary folder could not be made.
    ASSERT_FALSE(temp_.path().empty());
    folder_ = temp_.DataFolder();
    // Loading takes its folder as an argument (folder_), while saving uses store_.dataFolder.
    // Tests that change one of them leave the other as set here.
    store_.dataFolder = folder_;
    store_.messages = &messages_;
  }

  // The name in this exact case is what the tests look for after loads and saves.
  [[nodiscard]] fs::path FilePath() const { return temp_ / "KSFBO.CSV"; }

  testing::TempFolder temp_;
  std::string folder_;
  FBOPriceFile store_;
  ChartAirports chart_;
  ScriptedMessages messages_;
};

TEST_F(FBOFileTest, LoadDropsEmptyLinesSortsAndKeepsCommentsForTheSave) {
  // This content mixes CR LF, lone LF and lone CR endings, a blank line and a last line without an
  // end. Lines starting with "//" are comments, while " /not a comment" starts with a blank and
  // stays a record.
  temp_.Write("KSFBO.CSV",
              "// prices by hand\r\nSFO,b,,,,$5.00\r\n\r\nabc,x,,,,$4.00\nOAK,c\r//x\r\n"
              "ABC,x,,,,$4.10\n /not a comment\nABC,y");
  store_.FBOLines = {"stale"};
  LoadFBOFile(store_, folder_);
  // The sort folds case and puts a blank before letters. "abc,x,,,,$4.00" precedes
  // "ABC,x,,,,$4.10" because the folded lines first differ at the price. The stale line is gone.
  const Lines expected = {" /not a comment", "abc,x,,,,$4.00", "ABC,x,,,,$4.10",
                          "ABC,y",           "OAK,c",          "SFO,b,,,,$5.00"};
  EXPECT_EQ(store_.FBOLines, expected);
  EXPECT_TRUE(messages_.errors.empty());

  ASSERT_TRUE(SaveFBOFile(store_, chart_));
  // Comments come first, in the order read, followed by the records, each line ended by CR LF.
  EXPECT_EQ(ReadFile(FilePath()),
            "// prices by hand\r\n//x\r\n /not a "
            "comment\r\nabc,x,,,,$4.00\r\nABC,x,,,,$4.10\r\nABC,y\r\nOAK,c\r\n"
            "SFO,b,,,,$5.00\r\n");
}

TEST_F(FBOFileTest, LoadFindsAFileNamedInAnotherCase) {
  // Only a lower-case file exists. It is read, and loading does not create the upper-case name
  // beside it.
  temp_.Write("ksfbo.csv", "SFO,a\n");
  LoadFBOFile(store_, folder_);
  EXPECT_EQ(store_.FBOLines, Lines{"SFO,a"});
  EXPECT_FALSE(fs::exists(FilePath()));
}

TEST_F(FBOFileTest, MissingFileGivesEmptyListAndEmptyFile) {
  store_.FBOLines = {"stale"};
  LoadFBOFile(store_, folder_);
  EXPECT_TRUE(store_.FBOLines.empty());
  // A missing file is created empty, so a later save has a file to replace.
  ASSERT_TRUE(fs::is_regular_file(FilePath()));
  EXPECT_EQ(fs::file_size(FilePath()), 0U);
  EXPECT_TRUE(messages_.errors.empty());
}

TEST_F(FBOFileTest, MissingFolderIsIgnoredOnLoad) {
  // The trailing "/" follows the form of the data folder strings; the folder itself is never
  // created by the load.
  folder_ = (temp_ / "nowhere").string() + "/";
  store_.FBOLines = {"stale"};
  LoadFBOFile(store_, folder_);
  EXPECT_TRUE(store_.FBOLines.empty());
  EXPECT_TRUE(messages_.errors.empty());
  EXPECT_FALSE(fs::exists(temp_ / "nowhere"));
}

TEST_F(FBOFileTest, UnreadableFileIsReportedAndNotReplaced) {
  // A directory at the file's path makes the file unreadable. The load clears the list and reports
  // one error naming KSFBO.CSV.
  fs::create_directory(FilePath());  // exists, but is no file
  store_.FBOLines = {"stale"};
  LoadFBOFile(store_, folder_);
  EXPECT_TRUE(store_.FBOLines.empty());
  ASSERT_EQ(messages_.errors.size(), 1U);
  EXPECT_NE(messages_.errors[0].find("KSFBO.CSV"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(FilePath()));
  // A capture saved afterwards would replace every record of the file with its own few.
  store_.FBOLines = {"SUS,New,,,FS,$5.00,,,01/02/2026"};
  // After a failed read, saving is refused with "The FBOs were not saved" and the directory is
  // left in place.
  EXPECT_FALSE(SaveFBOFile(store_, chart_));
  ASSERT_EQ(messages_.errors.size(), 2U);
  EXPECT_NE(messages_.errors[1].find("The FBOs were not saved"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(FilePath()));
  // A load that reads the file again lifts the guard.
  fs::remove(FilePath());
  // This load finds no file and so creates an empty one. A read that succeeds again allows saving.
  LoadFBOFile(store_, folder_);
  store_.FBOLines = {"SUS,New,,,FS,$5.00,,,01/02/2026"};
  EXPECT_TRUE(SaveFBOFile(store_, chart_));
}

TEST_F(FBOFileTest, RemoveAsksThenRemovesOnlyThatAirport) {
  const Lines lines = {"AB,a", "abc,b", "ABC,c", "ABCD,d", "XYZ,e"};
  struct Case {
    const char* identifier;
    bool answer;
    Lines remaining;
    bool informed;
  };
  // Removal always asks "Remove all FBOs at <id>?". On yes it drops the lines whose location
  // equals the identifier ignoring case: "ABC" removes "abc,b" and "ABC,c" but keeps "AB" and
  // "ABCD". A no, or an identifier with no lines, leaves the list as it was and reports nothing.
  const std::vector<Case> cases = {
      {"ABC", false, lines, false},
      {"ABC", true, {"AB,a", "ABCD,d", "XYZ,e"}, true},
      {"xyz", true, {"AB,a", "abc,b", "ABC,c", "ABCD,d"}, true},
      {"AB", true, {"abc,b", "ABC,c", "ABCD,d", "XYZ,e"}, true},
      {"ABCDE", true, lines, false},
  };
  for (const auto& c : cases) {
    ScriptedMessages messages;
    messages.answer = c.answer;
    store_.messages = &messages;
    store_.FBOLines = lines;
    RemoveAirportFBOs(store_, c.identifier);
    const std::string id = c.identifier;
    EXPECT_EQ(store_.FBOLines, c.remaining) << id;
    EXPECT_EQ(messages.questions, Lines{"Remove all FBOs at " + id + "?"}) << id;
    EXPECT_EQ(messages.information,
              c.informed ? Lines{"All FBOs at " + id + " have been removed"} : Lines{})
        << id;
  }
}

TEST_F(FBOFileTest, RemoveWithoutMessagesProceedsAndLeavesFileAndSummaries) {
  temp_.Write("KSFBO.CSV", "ABC,a,,,,$4.00,,,01/02/2024\r\nXYZ,b\r\n");
  LoadFBOFile(store_, folder_);
  chart_.AirportTable.resize(1);
  chart_.AirportTable[0].identifier = "ABC";
  chart_.AirportCount = 1;
  RefreshFBOSummaries(store_, chart_);
  // Without a message sink, removal goes ahead without asking. Only the list in memory changes:
  // the file and the chart summary (fboName still "a") wait for a save.
  store_.messages = nullptr;
  RemoveAirportFBOs(store_, "ABC");
  EXPECT_EQ(store_.FBOLines, Lines{"XYZ,b"});
  EXPECT_EQ(chart_.AirportTable[0].fboName, "a");
  EXPECT_EQ(ReadFile(FilePath()), "ABC,a,,,,$4.00,,,01/02/2024\r\nXYZ,b\r\n");
}

TEST_F(FBOFileTest, FindRecordMatchesExactlyAndKeepsDollars) {
  // Location and name must match exactly, case included. The first match wins, so "Air" finds
  // index 1, not 3, and prices keep their dollar sign. The empty line at index 0 is passed over.
  store_.FBOLines = {"", "SFO,Air,,,FS,$5.00", "SFO,air,,,AS,$4.00", "SFO,Air,,,SS,$3.00"};
  const FoundFBORecord first = FindFBORecord(store_, "SFO", "Air");
  EXPECT_EQ(first.index, 1);
  EXPECT_EQ(first.fields[kFBOService], "FS");
  EXPECT_EQ(first.fields[kFBO100LL], "$5.00");
  EXPECT_EQ(FindFBORecord(store_, "SFO", "air").index, 2);
  const FoundFBORecord none = FindFBORecord(store_, "sfo", "Air");
  EXPECT_EQ(none.index, -1);
  // Without a match, index is -1 and the fields are kFBOFieldCount empty strings, for an empty
  // list as well.
  EXPECT_EQ(none.fields, Lines(kFBOFieldCount));
  store_.FBOLines.clear();
  const FoundFBORecord empty = FindFBORecord(store_, "", "");
  EXPECT_EQ(empty.index, -1);
  EXPECT_EQ(empty.fields, Lines(kFBOFieldCount));
}

// Fixed JetA price and date, so the expected lines differ only in service, 100LL price and the
// fields a test sets.
CapturedFBO Captured(const char* service, const char* price) {
  CapturedFBO captured;
  captured.service = service;
  captured.price100LL = price;
  captured.priceJetA = "$6.00";
  captured.date = "02/03/2024";
  return captured;
}

TEST_F(FBOFileTest, MergeAddsNewRecordsAtTheEnd) {
  store_.FBOLines = {"ZZZ,z"};
  CapturedFBO captured = Captured("FS", "$5.25");
  captured.contact = "555-1212, www.joe.example";
  captured.comment = "Say \"hi\"";
  MergeFBORecord(store_, "ABC", "Joe Air", captured);
  // A new record is appended at the end, not sorted in. Fields with a blank, a comma or quotes are
  // quoted, with inner quotes doubled, and the empty Mogas stays an empty field.
  const Lines expected = {
      "ZZZ,z",
      R"(ABC,"Joe Air","555-1212, www.joe.example","Say ""hi""",FS,$5.25,$6.00,,02/03/2024)"};
  EXPECT_EQ(store_.FBOLines, expected);
}

TEST_F(FBOFileTest, MergeReplacesTheFirstExactRecordKeepingServiceContactComment) {
  store_.FBOLines = {"ABC,Air,phone,quiet,FS,$4.00,,$3.00,01/01/2024", "ABC,Air,second,,SS",
                     "abc,Air,lower,,AS", "ABC,Other,,,PS"};
  MergeFBORecord(store_, "ABC", "Air", Captured("RA", "$4.50"));
  // The first record with exactly the same location and name is taken out and a new one appended.
  // Service FS, contact "phone" and comment "quiet" come from the old record rather than the
  // capture's RA. The prices and date come from the capture, so the old Mogas $3.00 is dropped.
  const Lines afterLocal = {"ABC,Air,second,,SS", "abc,Air,lower,,AS", "ABC,Other,,,PS",
                            "ABC,Air,phone,quiet,FS,$4.50,$6.00,,02/03/2024"};
  EXPECT_EQ(store_.FBOLines, afterLocal);

  CapturedFBO page = Captured("RA", "");
  page.contact = "";
  page.comment = "No info";
  // "abc" matches only the lower-case record, whose service AS is kept. The captured empty contact
  // and "No info" comment end up in the new line, and the list still holds 4 records.
  MergeFBORecord(store_, "abc", "Air", page);
  EXPECT_EQ(store_.FBOLines.back(), R"(abc,Air,,"No info",AS,,$6.00,,02/03/2024)");
  EXPECT_EQ(store_.FBOLines.size(), 4U);
}

TEST_F(FBOFileTest, MergeOfLowerCaseLocationAddsARecord) {
  store_.FBOLines = {"SFO,Air,,,FS,$4.00"};
  // Location case counts when merging, so "sfo" adds a second record beside "SFO".
  MergeFBORecord(store_, "sfo", "Air", Captured("AS", "$5.00"));
  EXPECT_EQ(store_.FBOLines, (Lines{"SFO,Air,,,FS,$4.00", "sfo,Air,,,AS,$5.00,$6.00,,02/03/2024"}));
}

TEST_F(FBOFileTest, MergeKeepsCapturedLineBreaksOutOfTheFile) {
  CapturedFBO captured = Captured("FS", "$5.00");
  captured.contact = "555-1212\r\n[web site]";
  // Line breaks become blanks, one per character: "Air\nLine" becomes "Air Line". The second merge
  // therefore matches the first record and replaces it, which leaves a single line after the save
  // and reload.
  MergeFBORecord(store_, "ABC", "Air\nLine", captured);
  MergeFBORecord(store_, "ABC", "Air\nLine", captured);
  ASSERT_TRUE(SaveFBOFile(store_, chart_));
  LoadFBOFile(store_, folder_);
  ASSERT_EQ(store_.FBOLines.size(), 1U);
  FBOFields fields;
  SplitFBOLine(store_.FBOLines[0], fields);
  EXPECT_EQ(fields[kFBOName], "Air Line");
  EXPECT_EQ(fields[kFBOContact], "555-1212  [web site]");
}

TEST_F(FBOFileTest, SavingACaptureTwiceReplacesAndRefreshesSummaries) {
  temp_.Write("KSFBO.CSV", "// old\r\nXYZ,b,,,,$3.00\r\n");
  LoadFBOFile(store_, folder_);
  chart_.AirportTable.resize(2);
  chart_.AirportTable[0].identifier = "ABC";
  chart_.AirportTable[1].identifier = "XYZ";
  chart_.AirportCount = 2;
  // Two rounds of merge and save must leave one ABC record. The comment line stays first, and the
  // record lands in sorted place in the file.
  for (int round = 0; round < 2; ++round) {
    MergeFBORecord(store_, "ABC", "Joe Air", Captured("FS", "$5.25"));
    ASSERT_TRUE(SaveFBOFile(store_, chart_));
  }
  EXPECT_EQ(ReadFile(FilePath()),
            "// old\r\nABC,\"Joe Air\",,,FS,$5.25,$6.00,,02/03/2024\r\nXYZ,b,,,,$3.00\r\n");
  EXPECT_EQ(chart_.AirportTable[0].fboName, "Joe Air");
  // The summary holds the price parsed from "$5.25", and XYZ is refreshed as well.
  EXPECT_DOUBLE_EQ(chart_.AirportTable[0].price100LL, 5.25);
  EXPECT_DOUBLE_EQ(chart_.AirportTable[1].price100LL, 3.00);
  EXPECT_TRUE(messages_.errors.empty());
}

TEST_F(FBOFileTest, FailedSaveIsReportedAndKeepsTheMergedRecords) {
  // A folder that does not exist makes the save fail.
  store_.dataFolder = (temp_ / "gone").string() + "/";
  store_.FBOLines = {"XYZ,b"};
  chart_.AirportTable.resize(1);
  chart_.AirportTable[0].identifier = "ABC";
  chart_.AirportTable[0].fboName = "before";
  chart_.AirportCount = 1;
  MergeFBORecord(store_, "ABC", "Joe", Captured("FS", "$5.25"));
  EXPECT_FALSE(SaveFBOFile(store_, chart_));
  // The merged record stays in memory after the failure, so a later save can still write it.
  // Meanwhile the chart keeps its old summary and no folder is created.
  EXPECT_EQ(store_.FBOLines, (Lines{"ABC,Joe,,,FS,$5.25,$6.00,,02/03/2024", "XYZ,b"}));
  ASSERT_EQ(messages_.errors.size(), 1U);
  EXPECT_NE(messages_.errors[0].find("KSFBO.CSV"), std::string::npos) << messages_.errors[0];
  EXPECT_EQ(chart_.AirportTable[0].fboName, "before");
  EXPECT_FALSE(fs::exists(temp_ / "gone"));
}

TEST_F(FBOFileTest, RecordThatWouldReadBackAsACommentIsRefused) {
  store_.FBOLines = {"XYZ,b"};
  // A location starting with "//" would be read back as a comment, so it is refused with an error
  // naming it. The same text after a leading blank is accepted.
  EXPECT_FALSE(MergeFBORecord(store_, "//ABC", "Joe", Captured("FS", "$5.25")));
  EXPECT_EQ(store_.FBOLines, Lines{"XYZ,b"});
  ASSERT_EQ(messages_.errors.size(), 1U);
  EXPECT_NE(messages_.errors[0].find("//ABC"), std::string::npos) << messages_.errors[0];
  EXPECT_TRUE(MergeFBORecord(store_, " //ABC", "Joe", Captured("FS", "$5.25")));
}

TEST_F(FBOFileTest, NoDataFolderLoadsNothingAndCreatesNothing) {
  const fs::path before = fs::current_path();
  // The working directory becomes the temporary folder, so a file created from an empty folder
  // path would show up there.
  fs::current_path(temp_.path());
  store_.FBOLines = {"stale"};
  LoadFBOFile(store_, "");
  fs::current_path(before);
  EXPECT_TRUE(store_.FBOLines.empty());
  EXPECT_TRUE(fs::is_empty(temp_.path()));
}

}  // namespace
}  // namespace kestro
