// The cleaners on cell texts as odd pages give them (line breaks as CR LF).
#include "web/cell_cleaners.h"

#include <gtest/gtest.h>

#include "web/html_alt.h"
#include "web/page_document.h"

namespace kestro {
namespace {

const DateTime kToday = EncodeDate(2024, 5, 17);

TEST(CellCleanersTest, NameFromTextOrFromTheLogosAlternativeText) {
  struct Case {
    const char* text;
    const char* html;
    const char* name;
  } cases[] = {
      {" Joe's Air \r\n", "", "Joe's Air"},
      // A name set on two lines stays on one.
      {"Sky Harbor\r\nAviation", "", "Sky Harbor Aviation"},
      {"", R"(<a href="/x"><img src="logo.gif" width=80 alt="Acme  Aviation"></a>)",
       "Acme Aviation"},
      // data-alt is no alternative text; entities are decoded; unquoted and single-quoted values.
      {"", R"(<img data-alt="wrong" alt="Smith &amp; Sons &quot;FBO&quot;">)",
       "Smith & Sons \"FBO\""},
      {"", "<IMG SRC=x ALT='Big &#39;A&#x27; Air'>", "Big 'A' Air"},
      {"", "<img alt=Solo>", "Solo"},
      {"", R"(<img src="a.gif"><img alt="Second">)", "Second"},
      {"", R"(<imgx alt="no"><span>no picture</span>)", ""},
      {"", R"(<img alt="unterminated)", "unterminated"},
      // A logo with a line break or a blank beside it: the text holds no name.
      {"\r\n", R"(<img alt="Logo Two"><br>)", "Logo Two"},
      {" ", R"(&nbsp;<img alt="Logo Three">)", "Logo Three"},
  };
  for (const Case& c : cases) EXPECT_EQ(CellName(c.text, c.html), c.name) << c.html;
}

TEST(CellCleanersTest, ContactCommentAndPrice) {
  struct Case {
    std::string (*cleaner)(std::string_view);
    const char* text;
    const char* value;
  } cases[] = {
      {CellContact, "314-555-0101\r\n[web site]", "314-555-0101,"},
      {CellContact, "Unicom 122.95\r\nhttp://example.test", "Unicom 122.95, http://example.test"},
      {CellComment, "Friendly staff,\r\ncourtesy car. More info about Joe's Air",
       "Friendly staff, courtesy car."},
      {CellComment, "Hangars. More info and photos of Joe's Air", "Hangars."},
      {CellComment, "No information available More info about X", "No info"},
      // Each pair of blanks becomes one, in one pass: three blanks leave two.
      {CellComment, "  lots   of    room  ", "lots  of  room"},
      {CellComment, "a \r\nb", "a b"},
      {CellPrice, "$5.99 $5.49", "$5.49"},
      {CellPrice, "\r\n$5.99\r\n$5.49\r\n", "$5.49"},
      {CellPrice, "self serve", ""},
      {CellPrice, "$12.49", "$12.49"},
      {CellPrice, "$4.25", "$4.25"},
      {CellPrice, "$ $6", "$6.00"},
      {CellPrice, "$1,250.00", ""},
      {CellPrice, "$abc $5.1.2", "$5.10"},
      {CellPrice, "$4.255", "$4.25"},
      {CellPrice, "FS $ 5.79", "$5.79"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.cleaner(c.text), c.value) << c.text;
}

TEST(CellCleanersTest, FuelCellSplitsIntoServicePricesAndDate) {
  struct Case {
    const char* text;
    FuelCellParts parts;
  } cases[] = {
      {"100LL $5.99 FS\r\nJet A $4.50\r\nUpdated 01/03/2006",
       {"FS", "$5.99 FS", "$4.50", "", "01/03/2006"}},
      {"100LL $5.99 FS\r\nJet A $4.50\r\nUpdated 03-Jan-2006",
       {"FS", "$5.99 FS", "$4.50", "", "01/03/2006"}},
      {"100LL $6.10 SS Mogas $5.20 GUARANTEED by the FBO",
       {"SS", "$6.10 SS", "", "$5.20", "05/17/2024"}},
      {"Jet A $7.35 AS Updated 2024-02-29", {"AS", "", "$7.35 AS", "", "02/29/2024"}},
      // Without a date word the date follows 12 characters after the first fuel label.
      {"100LL $5.99 1/3/2006", {"", "$5.99", "", "", "01/03/2006"}},
  };
  for (const Case& c : cases) {
    const FuelCellParts parts = SplitFuelCell(c.text, kToday);
    EXPECT_EQ(parts.service, c.parts.service) << c.text;
    EXPECT_EQ(parts.text100LL, c.parts.text100LL) << c.text;
    EXPECT_EQ(parts.textJetA, c.parts.textJetA) << c.text;
    EXPECT_EQ(parts.textMogas, c.parts.textMogas) << c.text;
    EXPECT_EQ(parts.date, c.parts.date) << c.text;
  }
  for (const char* text : {"100LL $5.99 Updated soon", "", "Updated 02/30/2024"}) {
    EXPECT_THROW((void)SplitFuelCell(text, kToday), PageLayoutError) << text;
  }
}

TEST(CellCleanersTest, BrowserTextGetsCrLfLineBreaksAndPlainBlanks) {
  EXPECT_EQ(FromBrowserText("a\nb\r\nc\xA0"
                            "d"),
            "a\r\nb\r\nc d");
  EXPECT_EQ(DecodeCharacterReferences("&amp;&bogus;&#8217;&#0;&"), "&&bogus;??&");
}

}  // namespace
}  // namespace kestro
