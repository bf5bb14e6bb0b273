/*
 * Checks the deletion of a page's focused entry against a fake page, which supplies the answers
 * and records marks, questions and refreshes. The entry is looked up in the catalogue's current
 * letter, so each test sets the letter before calling deleteEntry.
 */
#include "catalog/details/EntryDeletion.h"

#include "DetailsTesting.h"
#include "catalog/details/DetailsMessages.h"

using catalog::EntryMark;
using catalogtest::titlesOf;
using detailstest::FakePage;

namespace {

class EntryDeletionTest : public detailstest::ProgramState {
 protected:
  using Marks = std::vector<std::pair<int, EntryMark>>;
  FakePage page{open};
};

}  // namespace

TEST_F(EntryDeletionTest, NoFocusedEntryOrAnEmptyOneDoesNothing) {
  fill({"Bob", "Bill"});
  catalog.setLetter('B');
  EXPECT_FALSE(catalog::deleteEntry(page));
  // 'B' holds records 0 and 1, so entry 2 lies behind the last one.
  page.focusedEntry = 2;
  EXPECT_FALSE(catalog::deleteEntry(page));
  // With the page starting at record 12, even its entry 0 is past the two records.
  page.first = 12;
  page.focusedEntry = 0;
  EXPECT_FALSE(catalog::deleteEntry(page));
  EXPECT_TRUE(page.asked.empty());
  EXPECT_TRUE(page.marks.empty());
  EXPECT_EQ(catalog.letter('B').count(), 2);
}

TEST_F(EntryDeletionTest, TheConfirmedEntryIsDeletedWhileNoKeepsIt) {
  fill({"Bill", "Bob", "Cat"});
  catalog.setLetter('B');
  page.focusedEntry = 1;
  // Used up in order: the first call gets No, the second Yes.
  page.answers = {false, true};
  EXPECT_FALSE(catalog::deleteEntry(page));
  EXPECT_EQ(page.asked, std::vector<catalog::Question>{catalog::deleteQuestion()});
  EXPECT_TRUE(page.refreshed.empty());
  EXPECT_TRUE(catalog::deleteEntry(page));
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bill"});
  EXPECT_EQ(page.refreshed.size(), 1u);
  // Each call highlights the entry while asking and resets it afterwards, whatever the answer, so
  // two calls leave four marks.
  EXPECT_EQ(page.marks, (Marks{{1, EntryMark::Highlighted}, {1, EntryMark::Normal},
                               {1, EntryMark::Highlighted}, {1, EntryMark::Normal}}));

  // The only record of its letter leaves the letter empty.
  catalog.setLetter('C');
  page.focusedEntry = 0;
  page.answers = {true};
  EXPECT_TRUE(catalog::deleteEntry(page));
  EXPECT_TRUE(catalog.letter('C').empty());
}

TEST_F(EntryDeletionTest, AFailedCommitDeletesNothingButRedrawsThePage) {
  fill({"Bob"});
  catalog.setLetter('B');
  page.focusedEntry = 0;
  // The failure comes after a Yes, so the record must stay although its deletion was confirmed.
  page.commitSucceeds = false;
  page.answers = {true};
  EXPECT_FALSE(catalog::deleteEntry(page));
  EXPECT_EQ(catalog.letter('B').count(), 1);
  EXPECT_EQ(page.refreshed.size(), 1u);
  EXPECT_EQ(page.marks.back(), (std::pair<int, EntryMark>{0, EntryMark::Normal}));
}
