/*
 * Checks the template list at two levels: the decoder and encoder on byte arrays, and TemplateFile
 * on a real file in a temporary directory. Decoding returns an error together with the templates
 * read before the damage, so a caller can go on with a partial list. TemplateFile builds on that:
 * the tests read, change the list and write it with the same object, and a file that did not read
 * whole is kept under another name before it is replaced.
 */
#include "catalog/templates/TemplateList.h"

#include <gtest/gtest.h>

#include <string>

#include "FaultyFileSystem.h"
#include "TempDir.h"
#include "catalog/templates/TemplateFile.h"

namespace catalog {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

// A kind with a two-byte body, so fixtures stay short.
constexpr TemplateFormat kFormat{4242, 2};

// count 2, capacity 3, step 1; "Dusk" with body 01 02; "bright" with body 03 04; dup byte.
const Bytes kTwoTemplates = {2, 0, 3, 0, 1, 0,                                       //
                             0x92, 0x10, 4, 0, 'D', 'u', 's', 'k', 1, 2,             //
                             0x92, 0x10, 6, 0, 'b', 'r', 'i', 'g', 'h', 't', 3, 4,   //
                             0};

// Encodes into memory. The flush comes before the sink is read, so that no byte is still held by
// the writer, and its result tells whether the writing worked.
Bytes encode(const TemplateList& list) {
  platform::MemorySink sink;
  {
    platform::ByteWriter writer(sink);
    encodeTemplateFile(list, kFormat, writer);
    EXPECT_TRUE(writer.flush());
  }
  return sink.bytes();
}

TEST(TemplateListTest, ReadsTheStoredFormAndWritesItBackSortedByFoldedName) {
  const DecodedTemplateFile decoded = decodeTemplateFile(kTwoTemplates, kFormat);
  ASSERT_EQ(decoded.error, TemplateFileError::None);
  // The bytes hold Dusk before bright; decoding sorts them, and each body moves with its name.
  EXPECT_EQ(decoded.list.names(), (Names{"bright", "Dusk"}));
  EXPECT_EQ(decoded.list[0].body, (Bytes{3, 4}));
  // Capacity comes from the header, not from the two templates held, and is written back unchanged
  // below.
  EXPECT_EQ(decoded.list.capacity(), 3);

  const Bytes written = encode(decoded.list);
  const Bytes want = {2, 0, 3, 0, 1, 0,                                       //
                      0x92, 0x10, 6, 0, 'b', 'r', 'i', 'g', 'h', 't', 3, 4,   //
                      0x92, 0x10, 4, 0, 'D', 'u', 's', 'k', 1, 2,             //
                      0};
  EXPECT_EQ(written, want);
}

TEST(TemplateListTest, NamesEqualButForCaseAreOneName) {
  TemplateList list;
  ASSERT_TRUE(list.insert({"Evening", {0, 0}}));
  EXPECT_EQ(list.indexOf("EVENING"), 0);
  // A second insert under an equal name is refused and changes nothing; replacing is left to the
  // caller.
  EXPECT_FALSE(list.insert({"evening", {1, 1}}));
  ASSERT_TRUE(list.insert({"Autumn", {2, 2}}));
  EXPECT_EQ(list.names(), (Names{"Autumn", "Evening"}));
  list.removeAt(0);
  EXPECT_EQ(list.indexOf("autumn"), -1);
}

// Each case pairs damaged bytes with the error expected and the names that were complete before
// the damage.
TEST(TemplateListTest, DamagedFilesKeepWhatWasReadWhole) {
  struct Case {
    const char* name;
    Bytes bytes;
    TemplateFileError error;
    Names names;
  };
  // Twenty bytes are the header (6), all of Dusk (2 + 2 + 4 + 2 = 10), and the tag and length of
  // the second template (4), so its name is missing.
  Bytes cutInSecond(kTwoTemplates.begin(), kTwoTemplates.begin() + 20);
  Bytes noDuplicatesByte(kTwoTemplates.begin(), kTwoTemplates.end() - 1);
  Bytes badTag = kTwoTemplates;
  // Offset 16 is the low byte of the second template's tag; 0x93 0x10 reads as 4243 where kFormat
  // has 4242.
  badTag[16] = 0x93;
  Bytes negativeCount = kTwoTemplates;
  // Byte 1 is the high byte of the count: 02 80 is 0x8002, which is -32766 as a signed 16-bit
  // number.
  negativeCount[1] = 0x80;
  // The 80 bytes of the name and the body are all present, so the length alone causes the error.
  Bytes longName = {2, 0, 2, 0, 1, 0, 0x92, 0x10, 80, 0};
  longName.insert(longName.end(), 80, 'n');
  longName.insert(longName.end(), {1, 2, 0});
  // "a" and "A" are one name, so the second is refused and the first stays in the list.
  Bytes repeated = {2, 0, 2, 0, 1, 0, 0x92, 0x10, 1, 0, 'a', 1, 2, 0x92, 0x10, 1, 0, 'A', 3, 4, 0};
  Bytes shortCount = kTwoTemplates;
  // The header now counts one template where two follow; the counted one is kept.
  shortCount[0] = 1;
  // In the last case FF 7F is a count of 32767, which is within range, so the error comes from the
  // bytes running out.
  const Case cases[] = {
      {"empty file", {}, TemplateFileError::Truncated, {}},
      {"header cut", {2, 0, 3}, TemplateFileError::Truncated, {}},
      {"cut inside the second", cutInSecond, TemplateFileError::Truncated, {"Dusk"}},
      {"no duplicates byte", noDuplicatesByte, TemplateFileError::Truncated, {"bright", "Dusk"}},
      {"wrong type tag", badTag, TemplateFileError::BadTypeTag, {"Dusk"}},
      {"negative count", negativeCount, TemplateFileError::CountOutOfRange, {}},
      {"a name longer than can be typed", longName, TemplateFileError::NameTooLong, {}},
      {"a name repeated in another case", repeated, TemplateFileError::DuplicateName, {"a"}},
      {"a count short of the templates", shortCount, TemplateFileError::CountMismatch, {"Dusk"}},
      {"huge count, few bytes", {0xFF, 0x7F, 1, 0, 1, 0}, TemplateFileError::Truncated, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedTemplateFile decoded = decodeTemplateFile(c.bytes, kFormat);
    EXPECT_EQ(decoded.error, c.error);
    EXPECT_EQ(decoded.list.names(), c.names);
  }
}

class TemplateFileTest : public testing::Test {
 protected:
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
};

TEST_F(TemplateFileTest, AMissingFileIsAnEmptyListAndIsCreatedByTheFirstWrite) {
  TemplateFile file("t.lst", kFormat);
  TemplateList list = file.read();
  EXPECT_TRUE(list.empty());
  ASSERT_TRUE(list.insert({"Dusk", {1, 2}}));
  ASSERT_TRUE(file.write(list));
  EXPECT_EQ(TemplateFile("t.lst", kFormat).read().names(), (Names{"Dusk"}));
  // One entry means that the write left no working file beside the list.
  EXPECT_EQ(dir.entries(), (Names{"t.lst"}));
}

TEST_F(TemplateFileTest, ADamagedFileIsKeptAsideBeforeItIsReplaced) {
  // The length is passed explicitly because the bytes contain zeros, where a C string would end.
  const std::string damaged(reinterpret_cast<const char*>(kTwoTemplates.data()), 20);
  testsupport::writeFile("t.lst", damaged);
  TemplateFile file("t.lst", kFormat);
  TemplateList list = file.read();
  ASSERT_TRUE(list.insert({"Night", {5, 6}}));
  ASSERT_TRUE(file.write(list));
  const Names entries = dir.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], "t.lst");
  // rfind with position 0 matches only at the start, so this checks the prefix and leaves the rest
  // of the name open.
  EXPECT_EQ(entries[1].rfind("t.lst.unread-", 0), 0u);
  EXPECT_EQ(testsupport::readFile(entries[1]), damaged);
  EXPECT_EQ(TemplateFile("t.lst", kFormat).read().names(), (Names{"Dusk", "Night"}));
}

// Names out of order are read whole and sorted; a file with a name twice is kept aside
// before the first write, so the second template is not lost with it.
TEST_F(TemplateFileTest, NamesOutOfOrderAreAllKeptAndARepeatedNameKeepsTheFileAside) {
  const Bytes outOfOrder = {2, 0, 2, 0, 1, 0, 0x92, 0x10, 2, 0, 'Z', 'z', 1, 2, 0x92, 0x10, 3, 0, 'A', 'B', 'C', 3, 4, 0};
  testsupport::writeFile("t.lst", std::string(outOfOrder.begin(), outOfOrder.end()));
  TemplateFile file("t.lst", kFormat);
  TemplateList list = file.read();
  EXPECT_EQ(list.names(), (Names{"ABC", "Zz"}));
  ASSERT_TRUE(file.write(list));
  EXPECT_EQ(TemplateFile("t.lst", kFormat).read().names(), (Names{"ABC", "Zz"}));
  // Being out of order is not damage, so no copy is kept aside here, unlike with the repeated name
  // below.
  EXPECT_EQ(dir.entries(), (Names{"t.lst"}));

  const Bytes repeated = {2, 0, 2, 0, 1, 0, 0x92, 0x10, 5, 0, 'A', 'L', 'P', 'H', 'A', 1, 2,
                          0x92, 0x10, 5, 0, 'a', 'l', 'p', 'h', 'a', 3, 4, 0};
  const std::string stored(repeated.begin(), repeated.end());
  testsupport::writeFile("t.lst", stored);
  TemplateFile again("t.lst", kFormat);
  list = again.read();
  EXPECT_EQ(list.names(), (Names{"ALPHA"}));
  // The list has only the first template, so this write would lose the body 3, 4 if the old file
  // were not kept.
  ASSERT_TRUE(again.write(list));
  const Names entries = dir.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(testsupport::readFile(entries[1]), stored);
}

TEST_F(TemplateFileTest, AFailedWriteLeavesTheFileAsItWas) {
  const std::string good(kTwoTemplates.begin(), kTwoTemplates.end());
  testsupport::writeFile("t.lst", good);
  // The fault moves through the first five file calls of a write; at each of them the old bytes
  // must survive and no extra file may remain.
  for (int failAt = 1; failAt <= 5; ++failAt) {
    SCOPED_TRACE(failAt);
    testsupport::FaultyFileSystem fs(failAt, testsupport::FaultMode::Persistent);
    TemplateFile file("t.lst", kFormat, fs);
    TemplateList list = file.read();
    list.removeAt(0);
    EXPECT_FALSE(file.write(list));
    EXPECT_EQ(testsupport::readFile("t.lst"), good);
    EXPECT_EQ(dir.entries(), (Names{"t.lst"}));
  }
}

}  // namespace
}  // namespace catalog
