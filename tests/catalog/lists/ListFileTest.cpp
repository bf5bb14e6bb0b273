/*
 * Checks the decoding and encoding of list files against bytes built by hand. Sound files must
 * come back byte for byte, while files out of order are brought into list order without an error.
 * Damaged files give an error together with the texts that could be read whole, and the resulting
 * list still has a usable capacity.
 */
#include "catalog/lists/ListFile.h"

#include <gtest/gtest.h>

#include "ListFileBytes.h"

using catalog::decodeListFile;
using catalog::ListFileError;
using catalog::SortedTextList;
using listtest::asBytes;
using listtest::listFile;
using listtest::listHeaderAndTexts;

namespace {

std::string encoded(const SortedTextList& list) {
  platform::MemorySink sink;
  {
    // The writer is flushed and gone before the sink's bytes are read, so nothing is left waiting
    // in it.
    platform::ByteWriter writer(sink);
    catalog::encodeListFile(list, writer);
    EXPECT_TRUE(writer.flush());
  }
  return {sink.bytes().begin(), sink.bytes().end()};
}

}  // namespace

TEST(ListFile, ReadsAndWritesBackTheStoredForm) {
  const std::string bytes = listFile({"Fiction", "Science", "Unknown"}, 40, 10);
  const auto decoded = decodeListFile(asBytes(bytes));
  EXPECT_EQ(decoded.error, ListFileError::None);
  EXPECT_EQ(decoded.list.texts(), (std::vector<std::string>{"Fiction", "Science", "Unknown"}));
  EXPECT_EQ(decoded.list.capacity(), 40);
  EXPECT_EQ(decoded.list.growthStep(), 10);
  // Capacity and growth step are part of the stored form, so both must survive for the bytes to
  // match.
  EXPECT_EQ(encoded(decoded.list), bytes);
}

TEST(ListFile, TextsKeepEveryByte) {
  // Already in list order, which goes by unsigned bytes: the empty text first, the one starting
  // with 0x81 last. Otherwise decoding would reorder them and the comparison would fail.
  const std::vector<std::string> texts = {std::string(), std::string("a\0b", 3), "line\r\nbreak", "tab\there",
                                          "\x81\x8D\x8F\x90\x9D\xFF"};
  const std::string bytes = listFile(texts, 5);
  const auto decoded = decodeListFile(asBytes(bytes));
  EXPECT_EQ(decoded.error, ListFileError::None);
  EXPECT_EQ(decoded.list.texts(), texts);
  EXPECT_EQ(encoded(decoded.list), bytes);
}

TEST(ListFile, PutsForeignFilesInListOrder) {
  // Out of order, a text twice, a capacity no list has, duplicates allowed by the flag.
  std::string bytes = listHeaderAndTexts(4, 30000, 2, {"b", "a", "b", "C"}) + "\x01";
  const auto decoded = decodeListFile(asBytes(bytes));
  EXPECT_EQ(decoded.error, ListFileError::None);
  // Four stored texts become three: the second "b" is dropped in spite of the flag, and "C" sorts
  // before "a" because capitals have lower byte values.
  EXPECT_EQ(decoded.list.texts(), (std::vector<std::string>{"C", "a", "b"}));
  EXPECT_EQ(decoded.list.capacity(), SortedTextList::kMaxTexts);
}

TEST(ListFile, DamagedFilesKeepTheTextsReadWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    ListFileError error;
    std::vector<std::string> texts;
  };
  // Six header bytes, then 7 for Alpha and 6 for Beta, with no closing duplicates byte. Cutting at
  // 5 splits the header, at 6 leaves only the header, and one byte off the end leaves "Bet", which
  // is not kept.
  const std::string two = listHeaderAndTexts(2, 2, 1, {"Alpha", "Beta"});
  const Case cases[] = {
      {"empty file", "", ListFileError::Truncated, {}},
      {"header cut", two.substr(0, 5), ListFileError::Truncated, {}},
      {"no texts", two.substr(0, 6), ListFileError::Truncated, {}},
      {"second text cut", two.substr(0, two.size() - 1), ListFileError::Truncated, {"Alpha"}},
      {"no duplicates byte", two, ListFileError::Truncated, {"Alpha", "Beta"}},
      {"length past the end", listHeaderAndTexts(1, 1, 1, {}) + "\xFF\xFF" + "abc\0", ListFileError::Truncated, {}},
      {"negative count", listFile({}, 1).replace(0, 2, "\xFF\xFF"), ListFileError::CountOutOfRange, {}},
      {"count past the limit", listHeaderAndTexts(16381, 16381, 1, {"a"}) + std::string(1, '\0'),
       ListFileError::CountOutOfRange, {}},
      {"capacity below count", listHeaderAndTexts(2, 1, 1, {"Alpha", "Beta"}) + std::string(1, '\0'),
       ListFileError::CapacityBelowCount, {"Alpha", "Beta"}},
      {"negative capacity", listHeaderAndTexts(1, -5, 1, {"Alpha"}) + std::string(1, '\0'),
       ListFileError::CapacityBelowCount, {"Alpha"}},
      {"texts after a count of 0", listHeaderAndTexts(0, 2, 1, {"Alpha", "Beta"}) + std::string(1, '\0'),
       ListFileError::TrailingBytes, {}},
      {"bytes after the end", listFile({"Alpha"}, 1) + "trailing", ListFileError::TrailingBytes, {"Alpha"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = decodeListFile(asBytes(c.bytes));
    EXPECT_EQ(decoded.error, c.error);
    EXPECT_EQ(decoded.list.texts(), c.texts);
    // Holds for the damaged files too: a stored capacity of 1 with two texts, or of -5 with one,
    // comes out no smaller than the count.
    EXPECT_GE(decoded.list.capacity(), decoded.list.count());
    EXPECT_LE(decoded.list.capacity(), SortedTextList::kMaxTexts);
  }
}
