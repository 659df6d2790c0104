/*
 * Tests CsvReader, which walks a text one record per Next call, and CsvColumns, which finds fields
 * by header name. Next fills a field vector and returns kRecord, kMalformed (with problem() saying
 * why) or kEnd. recordLine and recordOffset tell where the last record began. A reader built from
 * that offset and line number carries on from there with the same numbering.
 */
#include "nasr/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nasr/csv_columns.h"

namespace kestro {
namespace {

using Status = CsvReader::Status;
using Fields = std::vector<std::string>;

// Collects what a whole read gives: the good records, the line each began on, and how many were
// malformed.
struct Read {
  std::vector<Fields> records;
  std::vector<std::int64_t> lines;
  int malformed = 0;
};

Read ReadAll(std::string_view text) {
  CsvReader reader(text);
  Read read;
  Fields fields;
  // Reads until kEnd. A malformed record is counted and skipped, so the records after it are still
  // read.
  for (Status status = reader.Next(fields); status != Status::kEnd; status = reader.Next(fields)) {
    if (status == Status::kMalformed) {
      ++read.malformed;
      EXPECT_FALSE(reader.problem().empty());
      continue;
    }
    read.records.push_back(fields);
    read.lines.push_back(reader.recordLine());
  }
  return read;
}

struct Case {
  const char* name;
  std::string text;
  std::vector<Fields> records;
};

TEST(CsvReaderTest, ReadsRecordsAsTheFaaWritesThem) {
  // Each case must read with no malformed record. Trailing blanks inside quotes are kept, a byte
  // order mark before the first quote is skipped, and a line end inside quotes stays in the field.
  const std::vector<Case> cases = {
      {"quoted text, bare numbers, empty number, blanks kept",
       "\"2026/08/06\",\"AAALL\",42,7,12.68,\"N\",,\"WP   \"\r\n",
       {{"2026/08/06", "AAALL", "42", "7", "12.68", "N", "", "WP   "}}},
      {"commas and doubled quotes inside quotes",
       "\"100LL,A+\",\"SAY \"\"HI\"\"\",\"\"\r\n",
       {{"100LL,A+", "SAY \"HI\"", ""}}},
      {"a line end inside quotes", "\"A\r\nB\",1\r\n\"C\",2\r\n", {{"A\r\nB", "1"}, {"C", "2"}}},
      {"LF, lone CR and no final line end", "a,b\nc,d\re,f", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
      {"a byte order mark before the first quote",
       "\xEF\xBB\xBF\"EFF_DATE\",\"SITE_NO\"\r\n",
       {{"EFF_DATE", "SITE_NO"}}},
      {"empty lines skipped", "\r\n\r\na\r\n\r\nb\r\n", {{"a"}, {"b"}}},
      {"a comma at the end gives an empty last field", "a,\r\n\"b\",", {{"a", ""}, {"b", ""}}},
      {"a quote inside a bare field is a character", "12\"3,x\r\n", {{"12\"3", "x"}}},
      {"Latin-1 bytes pass unchanged",
       "\"MAYAG\xDC"
       "EZ\",\"CAF\xC9\"\r\n",
       {{"MAYAG\xDC"
         "EZ",
         "CAF\xC9"}}},
  };
  for (const Case& test : cases) {
    const Read read = ReadAll(test.text);
    EXPECT_EQ(read.malformed, 0) << test.name;
    EXPECT_EQ(read.records, test.records) << test.name;
  }
}

TEST(CsvReaderTest, AMalformedRecordCostsOnlyItsOwnLine) {
  const Read stray = ReadAll("\"a\",1\r\n\"b\"x,2\r\n\"c\",3\r\n");
  EXPECT_EQ(stray.malformed, 1);
  EXPECT_EQ(stray.records, (std::vector<Fields>{{"a", "1"}, {"c", "3"}}));
  EXPECT_EQ(stray.lines, (std::vector<std::int64_t>{1, 3}));

  // A quote never closed would swallow the rest of the file; the reader goes on on the next line.
  const Read unclosed = ReadAll("\"a\",1\r\n\"b,2\r\n\"c\",3\r\n");
  EXPECT_EQ(unclosed.malformed, 1);
  EXPECT_EQ(unclosed.records, (std::vector<Fields>{{"a", "1"}, {"c", "3"}}));
  // The record after the unclosed quote is still counted at its real line, 3.
  EXPECT_EQ(unclosed.lines.back(), 3);
}

TEST(CsvReaderTest, LinesCountLineEndsInsideQuotesAndRestartsAtAnOffset) {
  const std::string text = "h\r\n\"x\r\ny\",1\r\n\"z\",2\r\n";
  CsvReader reader(text);
  Fields fields;
  ASSERT_EQ(reader.Next(fields), Status::kRecord);
  ASSERT_EQ(reader.Next(fields), Status::kRecord);
  EXPECT_EQ(reader.recordLine(), 2);
  ASSERT_EQ(reader.Next(fields), Status::kRecord);
  EXPECT_EQ(reader.recordLine(), 4);
  const std::size_t offset = reader.recordOffset();

  // The second reader is given the offset and the line number 4, so it reads only the last record
  // and reports the same line.
  CsvReader again(text, offset, 4);
  ASSERT_EQ(again.Next(fields), Status::kRecord);
  EXPECT_EQ(fields, (Fields{"z", "2"}));
  EXPECT_EQ(again.recordLine(), 4);
}

TEST(CsvColumnsTest, FindsColumnsByNameWhateverTheirOrder) {
  // Header names match without surrounding blanks or case, so " elev " is ELEV, and values come
  // back trimmed. CTA is absent, so Has is false, Get returns empty and Missing lists it. A record
  // too short for a column also gives empty.
  constexpr std::array<std::string_view, 3> kWanted{"ARPT_ID", "ELEV", "CTA"};
  const CsvColumns columns({"EFF_DATE", " elev ", "NEW_COLUMN", "ARPT_ID"}, kWanted);
  const Fields record{"2026/08/06", " 468.3 ", "x", "  STL  "};
  EXPECT_EQ(columns.Get(record, 0), "STL");
  EXPECT_EQ(columns.Get(record, 1), "468.3");
  EXPECT_FALSE(columns.Has(2));
  EXPECT_EQ(columns.Get(record, 2), "");
  EXPECT_EQ(columns.Missing(), (std::vector<std::string_view>{"CTA"}));
  EXPECT_EQ(columns.Get(Fields{"only one"}, 0), "");
}

}  // namespace
}  // namespace kestro
