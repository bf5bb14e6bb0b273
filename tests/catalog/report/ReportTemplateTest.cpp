#include "catalog/report/ReportTemplate.h"

#include <gtest/gtest.h>

#include <cstring>

#include "catalog/report/ReportTemplateFile.h"
#include "FaultyFileSystem.h"
#include "TempDir.h"

using catalog::decodeTemplateFile;
using catalog::ReportTemplate;
using catalog::ReportTemplateFile;
using catalog::ReportTemplateList;
using catalog::TemplateFileError;

namespace {

// Little-endian pieces of a hand-made data.rpt.
std::string u16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string words(std::initializer_list<unsigned> values) {
  std::string s;
  for (unsigned v : values) s += u16(v);
  return s;
}
std::string face(std::string_view name) {
  std::string s(name);
  s.resize(32, '\0');
  return s;
}
std::string font(int height, int escapement, std::string_view faceName) {
  return words({static_cast<unsigned>(height) & 0xFFFF, 0, static_cast<unsigned>(escapement), 0, 400}) +
         std::string{0, 0, 0, 0, 7, 2, 2, 2} + face(faceName);
}
// One template: tag, counted name, twenty words, group and order codes, font.
std::string entry(std::string_view name, const std::string& optionWords, unsigned group, unsigned order,
                  const std::string& logFont) {
  return u16(8990) + u16(static_cast<unsigned>(name.size())) + std::string(name) + optionWords + u16(group) +
         u16(order) + logFont;
}
const std::string kRowsAllFields = words({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1});
const std::string kColumnsLandscape = words({1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0});
const std::string kTimes = font(40, 0, "Times New Roman");

// The file the dialog writes for two templates, "Authors" grouped by author and "plain".
const std::string kTwoTemplates = u16(2) + u16(2) + u16(1) + entry("Authors", kColumnsLandscape, 1, 1, kTimes) +
                                  entry("plain", kRowsAllFields, 255, 0, kTimes) + std::string(1, '\0');

std::span<const std::uint8_t> asBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string encoded(const ReportTemplateList& list) {
  platform::MemorySink sink;
  {
    platform::ByteWriter writer(sink);
    catalog::encodeTemplateFile(list, writer);
    EXPECT_TRUE(writer.flush());
  }
  return {sink.bytes().begin(), sink.bytes().end()};
}

std::vector<std::string> namesOf(const ReportTemplateList& list) {
  std::vector<std::string> names;
  for (const ReportTemplate& t : list.templates()) names.push_back(t.name);
  return names;
}

}  // namespace

TEST(ReportTemplateFile, ReadsTheStoredFormAndWritesItBack) {
  const auto decoded = decodeTemplateFile(asBytes(kTwoTemplates));
  ASSERT_EQ(decoded.error, TemplateFileError::None);
  ASSERT_EQ(namesOf(decoded.list), (std::vector<std::string>{"Authors", "plain"}));
  const catalog::ReportOptions& grouped = decoded.list.templates()[0].options;
  EXPECT_EQ(grouped.groupBy, 1);
  EXPECT_EQ(grouped.orderBy, 1);
  EXPECT_TRUE(grouped.inColumns());
  EXPECT_TRUE(grouped.isSet(catalog::kLandscapeWord));
  EXPECT_EQ(grouped.font.height, 40);
  EXPECT_STREQ(grouped.font.faceName, "Times New Roman");
  EXPECT_EQ(decoded.list.templates()[1].options.groupBy, catalog::kNoGrouping) << "255 is no grouping";
  EXPECT_EQ(encoded(decoded.list), kTwoTemplates);
}

TEST(ReportTemplateFile, NamesAreOrderedAndFoundWithoutCase) {
  ReportTemplateList list;
  for (const char* name : {"zeta", "Beta", "alpha"}) ASSERT_TRUE(list.insert({name, {}}));
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"alpha", "Beta", "zeta"}));
  EXPECT_EQ(list.find("BETA"), 1);
  EXPECT_EQ(list.find("gamma"), -1);
  EXPECT_FALSE(list.insert({"ALPHA", {}})) << "a name that differs only in case is taken";
}

TEST(ReportTemplateFile, WordsOutOfRangeAreNormalised) {
  const std::string odd = words({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1});
  const std::string bytes =
      u16(1) + u16(1) + u16(1) + entry("odd", odd, 7, 3, font(30000, 900, "Arial")) + std::string(1, '\0');
  const auto decoded = decodeTemplateFile(asBytes(bytes));
  ASSERT_EQ(decoded.error, TemplateFileError::None);
  const catalog::ReportOptions& o = decoded.list.templates()[0].options;
  EXPECT_EQ(o.words[0], 1);
  EXPECT_EQ(o.words[catalog::kSeparatePagesWord], 1);
  EXPECT_EQ(o.words[catalog::kPortraitWord], 0) << "landscape wins when both are set";
  EXPECT_EQ(o.words[catalog::kColumnsWord], 0) << "rows win when both are set";
  EXPECT_EQ(o.groupBy, catalog::kNoGrouping);
  EXPECT_EQ(o.orderBy, 0);
  EXPECT_EQ(o.font.escapement, 0) << "no rotated text";
  EXPECT_EQ(o.font.height, catalog::kMaxFontHeight);
}

TEST(ReportTemplateFile, DamagedFilesKeepTheTemplatesReadWhole) {
  const std::string header = u16(2) + u16(2) + u16(1);
  const std::string good = entry("good", kRowsAllFields, 255, 0, kTimes);
  struct Case {
    const char* name;
    std::string bytes;
    TemplateFileError error;
    std::size_t kept;
  };
  const Case cases[] = {
      {"empty file", "", TemplateFileError::Truncated, 0},
      {"header cut", u16(1) + u16(1), TemplateFileError::Truncated, 0},
      {"negative count", u16(0xFFFF) + u16(1) + u16(1), TemplateFileError::CountOutOfRange, 0},
      {"count beyond a list", u16(16381) + u16(1) + u16(1), TemplateFileError::CountOutOfRange, 0},
      {"second template cut", header + good + good.substr(0, 30), TemplateFileError::Truncated, 1},
      {"wrong type tag", header + good + u16(8995) + good.substr(2), TemplateFileError::BadTypeTag, 1},
      {"name too long", header + good + entry(std::string(80, 'n'), kRowsAllFields, 255, 0, kTimes),
       TemplateFileError::NameTooLong, 1},
      {"face without terminator", header + good + entry("f", kRowsAllFields, 255, 0, font(40, 0, std::string(32, 'T'))),
       TemplateFileError::BadFontFace, 1},
      {"control character in face", header + good + entry("f", kRowsAllFields, 255, 0, font(40, 0, "Ti\x01mes")),
       TemplateFileError::BadFontFace, 1},
      {"duplicates byte missing", header + good + entry("other", kRowsAllFields, 255, 0, kTimes),
       TemplateFileError::Truncated, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = decodeTemplateFile(asBytes(c.bytes));
    EXPECT_EQ(decoded.error, c.error);
    EXPECT_EQ(static_cast<std::size_t>(decoded.list.count()), c.kept);
  }
}

TEST(ReportTemplateFile, DamagedFileIsKeptAsideBeforeItIsReplaced) {
  testsupport::TempDir dir;
  const std::string path = dir.file("data.rpt");
  const std::string damaged = kTwoTemplates.substr(0, kTwoTemplates.size() - 20);
  testsupport::writeFile(path, damaged);

  ReportTemplateFile file(path);
  ReportTemplateList list = file.read();
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"Authors"}));
  ASSERT_TRUE(list.insert({"new", {}}));
  ASSERT_TRUE(file.write(list));

  std::string keptAside;
  for (const std::string& name : dir.entries()) {
    if (name.starts_with("data.rpt.unread-")) keptAside = name;
  }
  ASSERT_FALSE(keptAside.empty()) << "the damaged file was not kept";
  EXPECT_EQ(testsupport::readFile(dir.file(keptAside)), damaged);
  EXPECT_EQ(namesOf(ReportTemplateFile(path).read()), (std::vector<std::string>{"Authors", "new"}));
}

TEST(ReportTemplateFile, FailedSaveLeavesThePreviousFile) {
  ReportTemplateList list = decodeTemplateFile(asBytes(kTwoTemplates)).list;
  ASSERT_TRUE(list.insert({"third", {}}));
  for (const auto mode : {testsupport::FaultMode::Transient, testsupport::FaultMode::Persistent}) {
    for (int failAt = 1;; ++failAt) {
      SCOPED_TRACE(testing::Message() << "call " << failAt << (mode == testsupport::FaultMode::Persistent ? " on" : ""));
      testsupport::TempDir dir;
      const std::string path = dir.file("data.rpt");
      testsupport::writeFile(path, kTwoTemplates);
      testsupport::FaultyFileSystem fs(failAt, mode);
      ReportTemplateFile file(path, fs);
      (void)file.read();
      const bool written = file.write(list);
      if (!fs.failed()) {
        ASSERT_TRUE(written);
        EXPECT_EQ(testsupport::readFile(path), encoded(list));
        break;
      }
      EXPECT_FALSE(written);
      EXPECT_EQ(testsupport::readFile(path), kTwoTemplates);
      EXPECT_EQ(dir.entries(), (std::vector<std::string>{"data.rpt"})) << "a temporary file was left";
    }
  }
}

TEST(ReportTemplateFile, MissingFileIsAnEmptyList) {
  testsupport::TempDir dir;
  ReportTemplateFile file(dir.file("data.rpt"));
  EXPECT_EQ(file.read().count(), 0);
  ASSERT_TRUE(file.write(ReportTemplateList()));
  EXPECT_EQ(testsupport::readFile(dir.file("data.rpt")), u16(0) + u16(1) + u16(1) + std::string(1, '\0'));
}
