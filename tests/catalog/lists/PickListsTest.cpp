/*
 * Loads, changes and saves the pick lists through real list files in a temporary working
 * directory. Loading gives each kind its items and a selection equal to them, adding and replacing
 * change those in memory, and saving writes one file per kind. Expected files are compared byte
 * for byte, so the stored order and capacity are checked along with the texts. Damaged files,
 * failing writes and lists at their maximum size test that stored texts are not lost on the way.
 */
#include "catalog/lists/PickLists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FaultyFileSystem.h"
#include "ListFileBytes.h"
#include "TempDir.h"

using catalog::ListKind;
using catalog::SortedTextList;
using listtest::listFile;
using listtest::listHeaderAndTexts;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
using Texts = std::vector<std::string>;

namespace {

// The names are in alphabetical order because they are compared with the directory's entries as a
// whole vector. In the tests author.cmb holds Authors, book.cmb Categories, location.cmb Location
// and publish.cmb Publishers.
const Texts kListFiles = {"author.cmb", "book.cmb", "location.cmb", "publish.cmb"};


// The names in the directory that keep an unread list file aside.
Texts asideNames(const TempDir& dir) {
  Texts names;
  for (const std::string& name : dir.entries())
    if (name.find(".unread-") != std::string::npos) names.push_back(name);
  return names;
}

// "Unknown" when asked for, then texts "t00000", "t00001", ...: n texts in list order.
enum class WithUnknown { No, Yes };
// Padding to five digits makes byte order agree with numeric order, which holds for n up to
// 100000. With Unknown the numbers start at 1, because Unknown takes the first place: n = 3 gives
// Unknown, t00001, t00002.
Texts numberedTexts(int n, WithUnknown unknown) {
  Texts texts;
  if (unknown == WithUnknown::Yes) texts.push_back("Unknown");
  for (int i = static_cast<int>(texts.size()); i < n; ++i) {
    std::string digits = std::to_string(i);
    texts.push_back("t" + std::string(5 - digits.size(), '0') + digits);
  }
  return texts;
}

class PickListsTest : public testing::Test {
 protected:
  Texts items(ListKind kind) const { return lists.list(kind).items.texts(); }
  Texts selected(ListKind kind) const { return lists.list(kind).selected.texts(); }

  // Declared first, so that the directory is entered before any list is loaded or saved. The tests
  // then use plain relative file names.
  TempDir dir{TempDir::Enter::Yes};
  catalog::PickLists lists;
};

}  // namespace

TEST_F(PickListsTest, WithoutFilesEveryListHoldsOnlyUnknownAndAllFourAreWrittenAtTheEnd) {
  lists.load();
  for (const ListKind kind : catalog::kListKinds) {
    SCOPED_TRACE(catalog::nameOf(kind));
    EXPECT_EQ(items(kind), Texts{"Unknown"});
    EXPECT_EQ(selected(kind), Texts{"Unknown"});
  }
  // Saving writes a file for each list, including those that had none to load.
  lists.save();
  EXPECT_EQ(dir.entries(), kListFiles);
  for (const std::string& name : kListFiles) EXPECT_EQ(readFile(name), listFile({"Unknown"}, 1)) << name;
}

TEST_F(PickListsTest, FileHoldsTheTextsInByteOrderAndReadsBack) {
  lists.load();
  EXPECT_TRUE(lists.add(ListKind::Categories, "Science"));
  EXPECT_TRUE(lists.add(ListKind::Categories, "Fiction"));
  lists.save();
  // The capacity is 3 because Unknown took the first place and each of the two added texts made
  // the list grow by one.
  EXPECT_EQ(readFile("book.cmb"), listFile({"Fiction", "Science", "Unknown"}, 3));

  // Loading into the same object replaces what it held. A file written by save must count as
  // whole, so nothing may be kept aside.
  lists.load();
  EXPECT_EQ(items(ListKind::Categories), (Texts{"Fiction", "Science", "Unknown"}));
  EXPECT_EQ(selected(ListKind::Categories), (Texts{"Fiction", "Science", "Unknown"}));
  EXPECT_TRUE(asideNames(dir).empty());
}

TEST_F(PickListsTest, AddedValuesAreSelectedAndCaseMakesADifferentValue) {
  lists.load();
  EXPECT_TRUE(lists.add(ListKind::Authors, "Smith"));
  EXPECT_TRUE(lists.add(ListKind::Authors, "smith"));
  // An empty text is accepted but adds no item, since Unknown already stands for it.
  EXPECT_TRUE(lists.add(ListKind::Authors, ""));
  EXPECT_EQ(items(ListKind::Authors), (Texts{"Smith", "Unknown", "smith"}));
  EXPECT_EQ(selected(ListKind::Authors), (Texts{"Smith", "Unknown", "smith"}));

  // A value the list already holds does not come back into a selection that dropped it.
  lists.list(ListKind::Authors).selected.remove("Smith");
  // The result is true because the list holds the value afterwards. Only a text that is really new
  // goes into the selection as well.
  EXPECT_TRUE(lists.add(ListKind::Authors, "Smith"));
  EXPECT_EQ(selected(ListKind::Authors), (Texts{"Unknown", "smith"}));
  EXPECT_EQ(items(ListKind::Publishers), Texts{"Unknown"});
}

TEST_F(PickListsTest, ReplacedItemsLeaveTheSelectionAlone) {
  lists.load();
  // The texts are handed over unsorted, and fromTexts puts them in order. The selection still
  // holds just the Unknown from the load.
  lists.replaceItems(ListKind::Location, SortedTextList::fromTexts({"Shelf 2", "Unknown", "Attic"}));
  EXPECT_EQ(items(ListKind::Location), (Texts{"Attic", "Shelf 2", "Unknown"}));
  EXPECT_EQ(selected(ListKind::Location), Texts{"Unknown"});
}

TEST_F(PickListsTest, DamagedFileIsKeptAsideAndTheListKeepsWhatWasReadWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    Texts items;
    int capacity;  // of the list written back
  };
  // The first two arguments are the stored count and the stored capacity, which the cases below
  // make disagree with the texts.
  const std::string twoTexts = listHeaderAndTexts(2, 2, 1, {"Alpha", "Beta"});
  // In the first case the cut leaves Beta incomplete, so Alpha alone is kept and Unknown joins it:
  // two items, capacity 2. A count of -3 yields no texts and the stored capacity is dropped,
  // leaving 1. A capacity below the count still gives both texts, and Unknown raises it to 3. A
  // count of 0 means that the texts after it are not taken over, though the capacity of 2 is kept.
  const Case cases[] = {
      {"ends inside a text", twoTexts.substr(0, twoTexts.size() - 2), {"Alpha", "Unknown"}, 2},
      {"absurd count", listHeaderAndTexts(-3, 4, 1, {"Alpha"}), {"Unknown"}, 1},
      {"capacity below count", listHeaderAndTexts(2, 1, 1, {"Alpha", "Beta"}) + std::string(1, '\0'),
       {"Alpha", "Beta", "Unknown"}, 3},
      {"empty file", "", {"Unknown"}, 1},
      {"texts after a count of 0", listHeaderAndTexts(0, 2, 1, {"Alpha", "Beta"}) + std::string(1, '\0'),
       {"Unknown"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case enters a new directory of its own, so files kept aside in an earlier case can't be
    // counted here.
    TempDir run(TempDir::Enter::Yes);
    writeFile("publish.cmb", c.bytes);
    lists.load();
    EXPECT_EQ(items(ListKind::Publishers), c.items);
    EXPECT_EQ(selected(ListKind::Publishers), c.items);

    const Texts aside = asideNames(run);
    ASSERT_EQ(aside.size(), 1u);
    // Searching backwards from position 0 finds the text only at the very start of the name, so
    // this tests the prefix.
    EXPECT_EQ(aside[0].rfind("publish.cmb.unread-", 0), 0u);
    lists.save();
    // Read after the save: the copy kept aside must hold the damaged bytes unchanged, although
    // publish.cmb has been rewritten.
    EXPECT_EQ(readFile(aside[0]), c.bytes);
    EXPECT_EQ(readFile("publish.cmb"), listFile(c.items, c.capacity));

    // The next run reads the rewritten file and keeps nothing more aside.
    lists.load();
    lists.save();
    EXPECT_EQ(asideNames(run), aside);
  }
}

TEST_F(PickListsTest, FileThatCanNeitherBeReadNorKeptAsideIsLeftAlone) {
  // A directory under the list's name can't be read as a list file. Loading falls back to Unknown,
  // and saving must leave that name alone while it still writes the other three files.
  std::filesystem::create_directory("author.cmb");
  lists.load();
  EXPECT_EQ(items(ListKind::Authors), Texts{"Unknown"});
  lists.save();
  EXPECT_TRUE(std::filesystem::is_directory("author.cmb"));
  for (const char* name : {"book.cmb", "publish.cmb", "location.cmb"})
    EXPECT_EQ(readFile(name), listFile({"Unknown"}, 1)) << name;
}

TEST_F(PickListsTest, ListFileThatCannotBeWrittenIsSkippedAndTheOthersAreStillWritten) {
  for (const std::string& name : kListFiles) writeFile(name, listFile({"Old", "Unknown"}, 2));
  lists.load();
  for (const ListKind kind : catalog::kListKinds) ASSERT_TRUE(lists.add(kind, "New"));
  const std::string oldBytes = listFile({"Old", "Unknown"}, 2);
  const std::string newBytes = listFile({"New", "Old", "Unknown"}, 3);

  // Each failing call of the save, once or from then on, leaves the files it reaches as they were.
  for (const auto mode : {testsupport::FaultMode::Transient, testsupport::FaultMode::Persistent}) {
    // failAt moves the failure one call further in each round. The loop has no upper bound of its
    // own: it ends when a save finishes before reaching the failing call.
    for (int failAt = 1;; ++failAt) {
      SCOPED_TRACE(testing::Message() << "call " << failAt << (mode == testsupport::FaultMode::Transient ? " once" : " on"));
      // Earlier rounds may have left new contents in some files, so each round starts again from
      // the old bytes. The lists in memory keep New throughout.
      for (const std::string& name : kListFiles) writeFile(name, oldBytes);
      testsupport::FaultyFileSystem fs(failAt, mode);
      lists.save({}, fs);
      if (!fs.failed()) break;
      EXPECT_EQ(dir.entries(), kListFiles);  // no temporary file is left behind
      int old = 0;
      for (const std::string& name : kListFiles) {
        const std::string bytes = readFile(name);
        // Each file must be wholly old or wholly new, even when the failure comes in the middle of
        // writing it.
        EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << name;
        old += bytes == oldBytes;
      }
      // One failing call costs exactly the file being written at that moment. When the calls go on
      // failing, later files may keep their old bytes too, so the count is at least one.
      if (mode == testsupport::FaultMode::Transient) EXPECT_EQ(old, 1);
      else EXPECT_GE(old, 1);
    }
  }
}

TEST_F(PickListsTest, FullListRefusesNewValuesAndKeepsEveryStoredOne) {
  const Texts texts = numberedTexts(SortedTextList::kMaxTexts, WithUnknown::Yes);
  const std::string bytes = listFile(texts, SortedTextList::kMaxTexts);
  writeFile("author.cmb", bytes);
  lists.load();
  EXPECT_TRUE(items(ListKind::Authors) == texts);
  EXPECT_FALSE(lists.add(ListKind::Authors, "Newcomer"));
  // A text that the list already holds needs no place, so adding it succeeds even when the list is
  // full.
  EXPECT_TRUE(lists.add(ListKind::Authors, texts[17]));
  EXPECT_TRUE(items(ListKind::Authors) == texts);
  EXPECT_TRUE(selected(ListKind::Authors) == texts);
  lists.save();
  // A full list must pass through load and save without changing a byte, and the file must not be
  // taken for a damaged one.
  EXPECT_TRUE(readFile("author.cmb") == bytes);
  EXPECT_TRUE(asideNames(dir).empty());

  const platform::Notice notice = catalog::listFullNotice(ListKind::Authors);
  EXPECT_EQ(notice.text, "The Authors list is full: it holds 16380 items.\rNo more items can be added to it.");
  EXPECT_EQ(notice.caption, "WARNING");
}

TEST_F(PickListsTest, FullFileWithoutUnknownMakesRoomForItAndIsKeptAside) {
  const Texts texts = numberedTexts(SortedTextList::kMaxTexts, WithUnknown::No);
  const std::string bytes = listFile(texts, SortedTextList::kMaxTexts);
  writeFile("location.cmb", bytes);
  lists.load();
  // Unknown has to be in the list, but the file already fills it. The last text in order gives
  // way, so the expected items are Unknown and the first kMaxTexts - 1 texts.
  Texts expected = {"Unknown"};
  expected.insert(expected.end(), texts.begin(), texts.end() - 1);
  EXPECT_TRUE(items(ListKind::Location) == expected);
  const Texts aside = asideNames(dir);
  ASSERT_EQ(aside.size(), 1u);
  // The copy kept aside still has the text that was dropped from the list.
  EXPECT_EQ(readFile(aside[0]), bytes);
}
