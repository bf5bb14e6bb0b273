/*
 * Tests the sorted list of different texts on its own: byte order, growth of the capacity by a
 * fixed step, and the limit of kMaxTexts texts. Batches are compared with single insertions of the
 * same texts, so insertAll must lead to the same contents and capacity as repeated calls of
 * insert. Near the limit the tests check which texts are taken, which are refused and that stored
 * ones stay.
 */
#include "catalog/lists/SortedTextList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using catalog::SortedTextList;
using Insertion = SortedTextList::Insertion;

namespace {

// Starting at 100000 keeps each number at six digits, so the texts are already in byte order and
// list[0] is "item 100000".
SortedTextList fullList() {
  std::vector<std::string> texts;
  for (int i = 0; i < SortedTextList::kMaxTexts; ++i) texts.push_back("item " + std::to_string(100000 + i));
  return SortedTextList::fromTexts(std::move(texts), SortedTextList::kMaxTexts, 1);
}

}  // namespace

TEST(SortedTextList, KeepsByteOrderWithCaseAndNoDuplicates) {
  SortedTextList list;
  for (const char* t : {"science", "Science", "Fiction", "Unknown", "apple", "\xD6lfarben", "Zebra", " Zebra", "ab", "a"})
    EXPECT_EQ(list.insert(t), Insertion::Added) << t;
  EXPECT_EQ(list.insert("Science"), Insertion::AlreadyThere);
  // The space sorts before the letters, capitals before small letters, and a before ab because it
  // is its prefix. The text starting with the byte D6 comes last, which requires bytes to be
  // compared as unsigned.
  EXPECT_EQ(list.texts(), (std::vector<std::string>{" Zebra", "Fiction", "Science", "Unknown", "Zebra", "a", "ab",
                                                    "apple", "science", "\xD6lfarben"}));
  EXPECT_TRUE(list.contains("science"));
  EXPECT_FALSE(list.contains("SCIENCE"));
  EXPECT_TRUE(list.remove("Science"));
  EXPECT_FALSE(list.remove("Science"));
  EXPECT_TRUE(list.contains("science"));
}

TEST(SortedTextList, CapacityGrowsByTheStoredStepAndSurvivesClearing) {
  SortedTextList fresh;
  for (const char* t : {"c", "a", "b"}) fresh.insert(t);
  // A default list grows by one place at a time, so three texts give a capacity of 3.
  EXPECT_EQ(fresh.capacity(), 3);

  // The first four texts fit the starting capacity of 4. The fifth adds one step of 5, which makes
  // 9.
  SortedTextList stored(4, 5);
  for (const char* t : {"a", "b", "c", "d", "e"}) stored.insert(t);
  EXPECT_EQ(stored.capacity(), 9);
  stored.clear();
  EXPECT_EQ(stored.capacity(), 9);
  EXPECT_EQ(stored.growthStep(), 5);
}

TEST(SortedTextList, BatchInsertMatchesInsertingOneByOne) {
  const std::vector<std::string_view> batch = {"Poe", "Austen", "poe", "Poe", "Bront\xEB", "Austen", "Zola", "Dickens", ""};
  // Two texts fill the starting capacity of 2. The six new ones then need two steps of 3, from 2
  // to 5 to 8, whichever way they are inserted.
  SortedTextList batched(2, 3), single(2, 3);
  for (SortedTextList* list : {&batched, &single})
    for (const char* t : {"Dickens", "Unknown"}) list->insert(t);

  const auto outcome = batched.insertAll(batch);
  for (const std::string_view t : batch) single.insert(t);

  // The six are Poe, Austen, poe, the text ending in the byte EB, Zola and the empty text, which
  // this list stores like any other.
  EXPECT_EQ(outcome.added, 6u);  // all but the repeats and Dickens
  EXPECT_EQ(outcome.refused, 0u);
  EXPECT_EQ(batched, single);
  EXPECT_EQ(batched.capacity(), single.capacity());
}

TEST(SortedTextList, FullListRefusesNewTextsAndKeepsEveryStoredOne) {
  SortedTextList list = fullList();
  const std::vector<std::string> before = list.texts();
  EXPECT_EQ(list.insert("new"), Insertion::Full);
  EXPECT_EQ(list.insert(before[7]), Insertion::AlreadyThere);
  const std::vector<std::string_view> batch = {"new", "newer", "new", before[0]};
  const auto outcome = list.insertAll(batch);
  EXPECT_EQ(outcome.added, 0u);
  // Refused texts are counted once each: new occurs twice in the batch but counts once, together
  // with newer. The text already stored is neither added nor refused.
  EXPECT_EQ(outcome.refused, 2u);
  EXPECT_EQ(list.texts(), before);
  EXPECT_EQ(list.capacity(), SortedTextList::kMaxTexts);
}

TEST(SortedTextList, BatchGivesTheLastRoomToTheFirstNewTexts) {
  SortedTextList list = fullList();
  // After the first removal the next text moves to index 0, so these two lines remove two
  // different texts and free two places.
  ASSERT_TRUE(list.remove(list[0]));
  ASSERT_TRUE(list.remove(list[0]));
  const std::vector<std::string_view> batch = {"zeta", list[5], "alpha", "zeta", "mu"};
  const auto outcome = list.insertAll(batch);
  // The places go by batch order, not by sorted order: zeta and alpha take them, list[5] and the
  // repeated zeta need none, and mu is refused.
  EXPECT_EQ(outcome.added, 2u);
  EXPECT_EQ(outcome.refused, 1u);
  EXPECT_TRUE(list.contains("zeta"));
  EXPECT_TRUE(list.contains("alpha"));
  EXPECT_FALSE(list.contains("mu"));
  EXPECT_EQ(list.count(), SortedTextList::kMaxTexts);
}
