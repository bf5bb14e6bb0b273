/*
 * Checks how the boxes of a print options form react to a layout, to All Fields and No Fields and
 * to a loaded template. The tests build the form from option words, call it and read the boxes
 * back with checked and enabled. For a long field the form keeps two states: what its box shows
 * now, and what comes back when rows return. The order of calls therefore matters, and the tests
 * mix layout changes with the other calls to tell the two states apart.
 */
#include "catalog/report/PrintOptionsForm.h"

#include <gtest/gtest.h>

using catalog::Layout;
using catalog::PrintOptionsForm;
using catalog::ReportOptions;

namespace {

// Indexes of the long fields, which are off and disabled in columns. The same index serves the
// option words and the form's boxes.
constexpr int kCoAuthors = 3, kNotes = 12, kCritics = 13;

}  // namespace

TEST(PrintOptionsForm, OpensWithNamesAndWithoutSeparatePages) {
  catalog::OptionWords words = ReportOptions::defaultWords();
  // Both words are the opposite of what the form must show, so the checks prove that the
  // constructor sets these two boxes itself. Loading a rows template, by contrast, takes both
  // over.
  words[catalog::kSeparatePagesWord] = 1;
  words[catalog::kFieldNamesWord] = 0;
  const PrintOptionsForm form(words, false);
  EXPECT_FALSE(form.checked(catalog::kSeparatePagesWord));
  EXPECT_TRUE(form.checked(catalog::kFieldNamesWord));
  EXPECT_TRUE(form.enabled(catalog::kSeparatePagesWord));
  EXPECT_FALSE(PrintOptionsForm(words, true).enabled(catalog::kSeparatePagesWord)) << "single-record mode";
}

TEST(PrintOptionsForm, ColumnsTakeTheLongFieldsAwayAndRowsGiveThemBack) {
  catalog::OptionWords words = ReportOptions::defaultWords();
  // One long field starts off, so a return to rows that simply checked all three would be noticed.
  words[kNotes] = 0;
  PrintOptionsForm form(words, false);
  form.applyLayout(Layout::Columns);
  for (int f : {kCoAuthors, kNotes, kCritics}) {
    EXPECT_FALSE(form.checked(f)) << f;
    EXPECT_FALSE(form.enabled(f)) << f;
  }
  EXPECT_FALSE(form.enabled(catalog::kFieldNamesWord));
  EXPECT_TRUE(form.checked(catalog::kColumnsWord));
  form.setChecked(kCritics, true);
  EXPECT_FALSE(form.checked(kCritics)) << "a disabled box does not change";
  form.applyLayout(Layout::Columns);  // pressed again: still remembers the rows states
  form.applyLayout(Layout::Rows);
  EXPECT_TRUE(form.checked(kCoAuthors));
  EXPECT_FALSE(form.checked(kNotes));
  EXPECT_TRUE(form.checked(kCritics));
  EXPECT_TRUE(form.enabled(kNotes));
}

TEST(PrintOptionsForm, AllAndNoFieldsKeepToTheLayout) {
  PrintOptionsForm form(ReportOptions::defaultWords(), false);
  form.noFields();
  form.applyLayout(Layout::Columns);
  form.allFields();
  EXPECT_TRUE(form.checked(0));
  EXPECT_FALSE(form.checked(kNotes)) << "no long fields in columns";
  form.applyLayout(Layout::Rows);
  EXPECT_TRUE(form.checked(kNotes)) << "All Fields also set what rows give back";
  form.noFields();
  for (int f = 0; f < catalog::kFieldCount; ++f) EXPECT_FALSE(form.checked(f)) << f;
}

TEST(PrintOptionsForm, ATemplateBringsItsLayoutAndPageWords) {
  PrintOptionsForm form(ReportOptions::defaultWords(), false);
  catalog::OptionWords rows = ReportOptions::defaultWords();
  rows[kNotes] = 0;
  rows[catalog::kSeparatePagesWord] = 1;
  rows[catalog::kFieldNamesWord] = 0;
  rows[catalog::kPortraitWord] = 0;
  rows[catalog::kLandscapeWord] = 1;
  form.loadTemplate(rows);
  EXPECT_FALSE(form.checked(kNotes));
  EXPECT_TRUE(form.checked(catalog::kSeparatePagesWord));
  EXPECT_FALSE(form.checked(catalog::kFieldNamesWord));
  EXPECT_TRUE(form.checked(catalog::kLandscapeWord));

  catalog::OptionWords columns = rows;
  columns[catalog::kRowsWord] = 0;
  columns[catalog::kColumnsWord] = 1;
  // The box cannot be on in columns, so this word can only go into the remembered state. The
  // copied words also still ask for separate pages, which the columns layout must turn off.
  columns[kCritics] = 1;
  form.loadTemplate(columns);
  EXPECT_EQ(form.layout(), Layout::Columns);
  EXPECT_FALSE(form.checked(kCritics));
  EXPECT_FALSE(form.checked(catalog::kSeparatePagesWord));
  form.applyLayout(Layout::Rows);
  EXPECT_TRUE(form.checked(kCritics)) << "remembered from the template";
}
