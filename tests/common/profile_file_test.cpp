/*
 * ProfileFile parses INI-style text, looking up sections and keys without regard to case and
 * taking the first match. It writes values by changing only the affected line, or by adding a line
 * after the section's last key or a new section at the end. It remembers whether anything changed,
 * and Save writes the file only then, reporting failures as a message. ReadProfileString and
 * WriteProfileString do a load, read or write, and save in one call. These tests pin the parsing
 * rules, how line ends are kept, refused keys, failed saves, and saving through a symbolic link.
 */
#include "common/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text_file.h"
#include "support/temp_folder.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }

  [[nodiscard]] fs::path Write(const std::string& contents) const {
    temp_.Write("Test.ini", contents);
    return temp_ / "Test.ini";
  }
  static std::string Read(const fs::path& path) { return ReadWholeFile(path).value_or("<none>"); }

  testing::TempFolder temp_;
};

TEST_F(ProfileFileTest, ReadsWithTheWindowsRules) {
  const ProfileFile file(
      Write("Orphan=before any section\r\n"
            "[Options]\r\n"
            "  Speed =  115  \r\n"
            "speed=second key of the same name\r\n"
            "; Comment=not a key\r\n"
            "NoEquals\r\n"
            "Path=C:\\a=b;c\r\n"
            "Double=\"  padded  \"\r\n"
            "Single='x'\r\n"
            "Unbalanced=\"open\r\n"
            "Mixed=\"x'\r\n"
            "Empty=\r\n"
            "[ options ]\r\n"
            "Late=second section of the same name\r\n"
            "[Other]\r\n"
            "Only=here\n"));
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  // Spaces around keys and values are trimmed, and the value starts after the first '='. A
  // matching pair of the same quote is stripped, keeping the spaces inside, while unbalanced or
  // mixed quotes stay. Comment lines, lines without '=', keys before any section, and a later
  // section with a repeated name are never found.
  const Case cases[] = {
      {"OPTIONS", "SPEED", "115"},
      {"Options", "Path", "C:\\a=b;c"},
      {"Options", "Double", "  padded  "},
      {"Options", "Single", "x"},
      {"Options", "Unbalanced", "\"open"},
      {"Options", "Mixed", "\"x'"},
      {"Options", "Empty", ""},
      {"Options", "; Comment", "<default>"},
      {"Options", "NoEquals", "<default>"},
      {"Options", "Orphan", "<default>"},
      {"Options", "Late", "<default>"},
      {"Options", "Only", "<default>"},
      {"Other", "only", "here"},
      {"Missing", "Speed", "<default>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.ReadString(c.section, c.key, "<default>"), c.expected)
        << c.section << "/" << c.key;
  }
  // Eight keys: the duplicate speed line counts, while the comment, the line without '=', and the
  // repeated section's key do not.
  EXPECT_EQ(file.KeyCount("options"), 8);
  EXPECT_EQ(file.KeyCount("Other"), 1);
  EXPECT_EQ(file.KeyCount("Missing"), 0);
}

TEST_F(ProfileFileTest, WriteChangesOnlyItsOwnLineAndKeepsTheLineEnds) {
  const std::string before =
      "; settings\n"
      "[Options]\n"
      "Speed = 115\n"
      "LogGPS=0\r\n"
      "\n"
      "; trailing comment\n"
      "[Other]\n"
      "Key=1";
  ProfileFile file(Write(before));
  // Writing the value already stored leaves the file unmodified, even though the key is spelled in
  // another case.
  ASSERT_TRUE(file.WriteString("options", "SPEED", "115"));
  EXPECT_FALSE(file.modified()) << "an unchanged value keeps its line";
  // The existing line keeps its own key spelling and its CR LF end; only the value changes.
  ASSERT_TRUE(file.WriteString("Options", "loggps", "1"));
  // A new key goes right after the section's last key line, ahead of the blank line and the
  // comment.
  ASSERT_TRUE(file.WriteString("Options", "NightColor", "Red"));
  // Key=1 had no line end, so one is added before the new line.
  ASSERT_TRUE(file.WriteString("Other", "Added", "2"));
  // An unknown section is appended at the end of the file.
  ASSERT_TRUE(file.WriteString("New", "First", "3"));
  ASSERT_TRUE(file.Save().empty());
  EXPECT_EQ(Read(file.path()),
            "; settings\n"
            "[Options]\n"
            "Speed = 115\n"
            "LogGPS=1\r\n"
            "NightColor=Red\n"
            "\n"
            "; trailing comment\n"
            "[Other]\n"
            "Key=1\n"
            "Added=2\n"
            "[New]\n"
            "First=3\n");
}

TEST_F(ProfileFileTest, NewFileIsWrittenWithCrLfOnlyWhenSomethingChanged) {
  const fs::path path = temp_ / "New.ini";
  ProfileFile file(path);
  // Nothing has been written yet, so Save succeeds without creating the file.
  ASSERT_TRUE(file.Save().empty());
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(file.WriteString("MapInfo", "MapScale", "0.0157"));
  ASSERT_TRUE(file.WriteString("MapInfo", "MapRotate", "2"));
  ASSERT_TRUE(file.Save().empty());
  EXPECT_EQ(Read(path), "[MapInfo]\r\nMapScale=0.0157\r\nMapRotate=2\r\n");
}

// Each value must read back exactly, despite the trimming and quote stripping applied on read,
// including one far longer than 255 characters and an empty one.
TEST_F(ProfileFileTest, AwkwardValuesComeBackExactly) {
  const std::string values[] = {
      "  leading and trailing  ",
      "\"quoted\"",
      "'single'",
      "\"",
      "\"\"",
      "a=b ; not a comment",
      std::string(1000, 'x') + "end",  // far beyond the 255 characters of the Windows layer
      "",
  };
  const fs::path path = temp_ / "Values.ini";
  {
    ProfileFile file(path);
    int i = 0;
    for (const std::string& value : values) {
      ASSERT_TRUE(file.WriteString("S", "K" + std::to_string(i++), value));
    }
    ASSERT_TRUE(file.Save().empty());
  }
  const ProfileFile file(path);
  int i = 0;
  for (const std::string& value : values) {
    EXPECT_EQ(file.ReadString("S", "K" + std::to_string(i++), "<default>"), value);
  }
}

TEST_F(ProfileFileTest, NothingCanAddLinesOrKeysThatCannotBeFoundAgain) {
  const std::string before = "[S]\r\nA=1\r\n";
  ProfileFile file(Write(before));
  // Each refused key or section would either split into another key, become a section header or
  // comment, or never match again. Refusal returns false and leaves the text untouched.
  EXPECT_FALSE(file.WriteString("S", "Item=x", "1"));
  EXPECT_FALSE(file.WriteString("S", "[T]", "1"));
  EXPECT_FALSE(file.WriteString("S", ";x", "1"));
  EXPECT_FALSE(file.WriteString("S", "  ", "1"));
  EXPECT_FALSE(file.WriteString("S]x", "A", "1"));
  EXPECT_FALSE(file.WriteString("", "A", "1"));
  EXPECT_FALSE(file.WriteString("S", "A\nB", "1"));
  EXPECT_EQ(file.Contents(), before);

  // Every CR and LF in a value becomes a space. CR LF becomes two spaces and a lone LF one, so the
  // value cannot open a new section or key.
  ASSERT_TRUE(file.WriteString("S", "A", "one\r\n[T]\nB=2"));
  EXPECT_EQ(file.Contents(), "[S]\r\nA=one  [T] B=2\r\n");
  EXPECT_EQ(file.KeyCount("S"), 1);
  EXPECT_EQ(file.KeyCount("T"), 0);
}

// Writing only changes memory, so the missing folder is reported by Save rather than by
// WriteString.
TEST_F(ProfileFileTest, FailedWritesAreReportedAndUnreadableFilesKept) {
  ProfileFile missingFolder(temp_ / "no" / "such" / "folder" / "Kestro.ini");
  ASSERT_TRUE(missingFolder.WriteString("Options", "Speed", "115"));
  EXPECT_NE(missingFolder.Save(), "");

  // A folder in the file's place cannot be read; it must not be replaced.
  const fs::path taken = temp_ / "Taken.ini";
  fs::create_directories(taken / "inside");
  ProfileFile unreadable(taken);
  ASSERT_TRUE(unreadable.WriteString("Options", "Speed", "115"));
  // Save must report that the existing path could not be read rather than write over it.
  EXPECT_NE(unreadable.Save().find("could not be read"), std::string::npos);
  EXPECT_TRUE(fs::exists(taken / "inside"));
}

TEST_F(ProfileFileTest, SingleCallsLoadAndSaveTheFile) {
  const fs::path path = Write("[MapConfig]\nScale=1\n");
  EXPECT_EQ(WriteProfileString(path, "Series North", "Scale", "0.0157"), "");
  // The section and key are found whatever their case.
  EXPECT_EQ(ReadProfileString(path, "series north", "scale", "0"), "0.0157");
  EXPECT_EQ(ReadProfileString(path, "Series South", "Scale", "0"), "0");
  EXPECT_NE(WriteProfileString(path, "Series North", "Bad=Key", "1"), "");
  // The refused Bad=Key write left the file as the first call saved it.
  EXPECT_EQ(Read(path), "[MapConfig]\nScale=1\n[Series North]\nScale=0.0157\n");
}

TEST_F(ProfileFileTest, TextGivenInMemoryReadsAsTheSameFileWouldAndSavesToItsPath) {
  // The text mixes CR LF, LF and a lone CR and has no final line end. It must parse the same as it
  // would from a file.
  const std::string text = "[Options]\r\nSpeed=115\nGPH = \"10\"\r[Other]";
  ProfileFile file(temp_ / "Memory.ini", text);
  EXPECT_EQ(file.Contents(), text);
  EXPECT_EQ(file.ReadString("options", "gph", ""), "10");
  EXPECT_EQ(file.Save(), "");
  EXPECT_FALSE(fs::exists(temp_ / "Memory.ini")) << "nothing changed, nothing to write";
  ASSERT_TRUE(file.WriteString("Options", "FOB", "50"));
  EXPECT_EQ(file.Save(), "");
  // Only the new FOB line is added, before [Other]. The other line ends are kept as they were.
  EXPECT_EQ(Read(temp_ / "Memory.ini"), "[Options]\r\nSpeed=115\nGPH = \"10\"\rFOB=50\r\n[Other]");
}

// Kestro.ini kept in a synced folder and linked from the program's folder stays a link.
TEST_F(ProfileFileTest, SavingThroughALinkUpdatesTheLinkedFile) {
  fs::create_directories(temp_ / "synced");
  temp_.Write("synced/Kestro.ini", "[Options]\r\nSpeed=115\r\n");
  fs::create_symlink("synced/Kestro.ini", temp_ / "Kestro.ini");
  // The write goes through the link to the file it points at.
  EXPECT_EQ(WriteProfileString(temp_ / "Kestro.ini", "Options", "Speed", "140"), "");
  EXPECT_TRUE(fs::is_symlink(temp_ / "Kestro.ini"));
  EXPECT_EQ(Read(temp_ / "synced" / "Kestro.ini"), "[Options]\r\nSpeed=140\r\n");
}

}  // namespace
}  // namespace kestro
