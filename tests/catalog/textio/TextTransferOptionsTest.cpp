// The options the dialog's choices stand for.
#include "catalog/textio/TextTransferOptions.h"

#include <gtest/gtest.h>

namespace {

using catalog::DelimiterChoice;
using catalog::SeparatorChoice;
using catalog::TextTransferChoices;

// optionsFrom turns each choice into one byte, with delimiter 0 meaning that fields are not
// delimited. The text of a box counts only when its choice is Other: the "x" and "y" of the second
// row must not displace 44 and 34.
TEST(TextTransferOptionsTest, ChoicesGiveTheirBytes) {
  struct Case {
    const char* name;
    TextTransferChoices choices;
    std::uint8_t separator;
    std::uint8_t delimiter;
  };
  const Case cases[] = {
      {"defaults", {}, 9, 0},
      {"commas and quotes", {SeparatorChoice::Commas, "x", DelimiterChoice::Quotes, "y"}, 44, 34},
      {"other boxes give their first byte", {SeparatorChoice::Other, ";", DelimiterChoice::Other, "\xA7"}, ';', 0xA7},
      {"empty other separator is byte 0", {SeparatorChoice::Other, "", DelimiterChoice::Nothing, "'"}, 0, 0},
      {"empty other delimiter is none", {SeparatorChoice::Tabs, "", DelimiterChoice::Other, ""}, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const catalog::TextTransferOptions options = catalog::optionsFrom(c.choices);
    EXPECT_EQ(options.separator, c.separator);
    EXPECT_EQ(options.delimiter, c.delimiter);
  }
  // Clearing the flags first leaves only index 12 set, and the whole array is compared, so a flag
  // moved to a neighbouring field would show.
  TextTransferChoices some;
  some.fields.fill(false);
  some.fields[12] = true;
  EXPECT_EQ(catalog::optionsFrom(some).included, some.fields);
}

// The clash is judged on the resulting bytes, not on the choices: Commas and a typed "," both
// become 44. Two zero bytes do not clash, since delimiter 0 means there is none.
TEST(TextTransferOptionsTest, TheSameSeparatorAndDelimiterAreRefused) {
  struct Case {
    const char* name;
    TextTransferChoices choices;
    bool refused;
  };
  const Case cases[] = {
      {"commas and quotes", {SeparatorChoice::Commas, "", DelimiterChoice::Quotes, ""}, false},
      {"a typed comma delimiting comma-separated fields", {SeparatorChoice::Commas, "", DelimiterChoice::Other, ","}, true},
      {"a typed quote separating quoted fields", {SeparatorChoice::Other, "\"", DelimiterChoice::Quotes, ""}, true},
      {"the same typed character", {SeparatorChoice::Other, ";", DelimiterChoice::Other, ";"}, true},
      {"separator byte 0 without a delimiter", {SeparatorChoice::Other, "", DelimiterChoice::Other, ""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!catalog::optionsProblem(catalog::optionsFrom(c.choices)).empty(), c.refused);
  }
  // Column names must read back: "Catalog #" cannot be separated by '#' without delimiters.
  TextTransferChoices names{SeparatorChoice::Other, "#", DelimiterChoice::Nothing, ""};
  names.columnNames = true;
  EXPECT_EQ(catalog::optionsProblem(catalog::optionsFrom(names)),
            "The column name \"Catalog #\" holds the separator: choose a delimiter or another separator.");
  // Index 10 is the field named "Catalog #". Left out, its name is not written, so '#' is free to
  // separate the others.
  names.fields[10] = false;
  EXPECT_EQ(catalog::optionsProblem(catalog::optionsFrom(names)), "");
  names.fields[10] = true;
  // With the field back in, quotes around the name let its '#' be read as text.
  names.delimiter = DelimiterChoice::Quotes;
  EXPECT_EQ(catalog::optionsProblem(catalog::optionsFrom(names)), "");
}

}  // namespace
