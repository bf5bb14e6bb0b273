/*
 * Checks the file that stores named report templates, against bytes put together by hand from
 * small helpers. The decoder turns bytes into a list of templates plus an error, and each template
 * body is decoded on its own into ReportOptions, where values out of range are corrected.
 * TemplateFile adds reading and saving on disk, including what happens to a damaged file and to a
 * save that fails halfway. Expected bytes and option values are compared in both directions.
 */
#include "catalog/report/ReportTemplate.h"

#include <gtest/gtest.h>

#include "FaultyFileSystem.h"
#include "TempDir.h"

using catalog::decodeReportTemplate;
using catalog::encodeReportTemplate;
using catalog::kReportTemplateFormat;
using catalog::TemplateFile;
using catalog::TemplateFileError;
using catalog::TemplateList;

namespace {

// Little-endian pieces of a hand-made data.rpt.
std::string u16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string words(std::initializer_list<unsigned> values) {
  std::string s;
  for (unsigned v : values) s += u16(v);
  return s;
}
// The field is 32 bytes whatever the name: a shorter one is filled up with zeros, and one of
// exactly 32 has no zero at its end, which a test below makes use of.
std::string face(std::string_view name) {
  std::string s(name);
  s.resize(32, '\0');
  return s;
}
// The mask keeps the low 16 bits, so a negative height would be stored in two's complement. The
// eight single bytes are given as a list because a string literal would end at its first zero.
// Together with the face this makes 50 bytes.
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
// Fourteen field words come first, then separate pages, field names, portrait, landscape, columns
// and rows.
const std::string kRowsAllFields = words({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1});
const std::string kColumnsLandscape = words({1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0});
const std::string kTimes = font(40, 0, "Times New Roman");

// The file the dialog writes for two templates, "Authors" grouped by author and "plain".
const std::string kTwoTemplates = u16(2) + u16(2) + u16(1) + entry("Authors", kColumnsLandscape, 1, 1, kTimes) +
                                  entry("plain", kRowsAllFields, 255, 0, kTimes) + std::string(1, '\0');

// The span does not own the bytes, so the string has to live for as long as the span is used.
std::span<const std::uint8_t> asBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

catalog::DecodedTemplateFile decoded(const std::string& bytes) {
  return catalog::decodeTemplateFile(asBytes(bytes), kReportTemplateFormat);
}

std::string encoded(const TemplateList& list) {
  platform::MemorySink sink;
  {
    platform::ByteWriter writer(sink);
    catalog::encodeTemplateFile(list, kReportTemplateFormat, writer);
    // The bytes are read from the sink after the writer has been flushed and destroyed, so nothing
    // can still be waiting in it.
    EXPECT_TRUE(writer.flush());
  }
  return {sink.bytes().begin(), sink.bytes().end()};
}

catalog::ReportOptions optionsOf(const TemplateList& list, int index) { return decodeReportTemplate(list[index].body); }

}  // namespace

TEST(ReportTemplates, ReadTheStoredFormAndWriteItBack) {
  const auto file = decoded(kTwoTemplates);
  ASSERT_EQ(file.error, TemplateFileError::None);
  ASSERT_EQ(file.list.names(), (std::vector<std::string>{"Authors", "plain"}));
  const catalog::ReportOptions grouped = optionsOf(file.list, 0);
  EXPECT_EQ(grouped.groupBy, 1);
  EXPECT_EQ(grouped.orderBy, 1);
  EXPECT_TRUE(grouped.inColumns());
  EXPECT_TRUE(grouped.isSet(catalog::kLandscapeWord));
  EXPECT_EQ(grouped.font.height, 40);
  EXPECT_STREQ(grouped.font.faceName, "Times New Roman");
  const catalog::ReportOptions plain = optionsOf(file.list, 1);
  EXPECT_EQ(plain.groupBy, catalog::kNoGrouping) << "255 is no grouping";

  TemplateList again;
  // The templates go in the other way round from the file, yet the bytes must match, so the list
  // puts the names in order itself.
  ASSERT_TRUE(again.insert({"plain", encodeReportTemplate(plain)}));
  ASSERT_TRUE(again.insert({"Authors", encodeReportTemplate(grouped)}));
  // The six bytes left out are the three header words. From there on, both templates and the
  // closing byte have to agree.
  EXPECT_EQ(encoded(again).substr(6), kTwoTemplates.substr(6)) << "options come back to the same bytes";
}

TEST(ReportTemplates, BodiesOutOfRangeAreNormalised) {
  const std::string odd = words({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1});
  // Tag, name length and the three letters of "odd" take 2 + 2 + 3 = 7 bytes, and cutting them off
  // leaves the body. For the one-letter name "f" below, the cut is at 5.
  const std::string body = entry("odd", odd, 7, 3, font(30000, 900, "Arial")).substr(7);
  const catalog::ReportOptions o = decodeReportTemplate(asBytes(body));
  EXPECT_EQ(o.words[0], 1);
  EXPECT_EQ(o.words[catalog::kSeparatePagesWord], 1);
  EXPECT_EQ(o.words[catalog::kPortraitWord], 0) << "landscape wins when both are set";
  EXPECT_EQ(o.words[catalog::kColumnsWord], 0) << "rows win when both are set";
  EXPECT_EQ(o.groupBy, catalog::kNoGrouping);
  EXPECT_EQ(o.orderBy, 0);
  EXPECT_EQ(o.font.escapement, 0) << "no rotated text";
  EXPECT_EQ(o.font.height, catalog::kMaxFontHeight);
  EXPECT_STREQ(o.font.faceName, "Arial");

  // The first name fills all 32 bytes without a closing zero, and the second has a control
  // character in it. Either way the whole name is replaced, not repaired.
  for (const std::string& badFace : {std::string(32, 'T'), std::string("Ti\x01mes")}) {
    const std::string damaged = entry("f", kRowsAllFields, 255, 0, font(40, 0, badFace)).substr(5);
    EXPECT_STREQ(decodeReportTemplate(asBytes(damaged)).font.faceName, "Times New Roman");
  }
}

TEST(ReportTemplates, DamagedFilesKeepTheTemplatesReadWhole) {
  const std::string header = u16(2) + u16(2) + u16(1);
  const std::string good = entry("good", kRowsAllFields, 255, 0, kTimes);
  struct Case {
    const char* name;
    std::string bytes;
    TemplateFileError error;
    int kept;
  };
  // An error does not throw away what came before it: kept counts the templates that were
  // complete. In the third case the second template stops 8 bytes into its font, so one is kept.
  // In the last case both are whole and just the closing byte is absent, so two are kept although
  // the error is still Truncated.
  const Case cases[] = {
      {"empty file", "", TemplateFileError::Truncated, 0},
      {"negative count", u16(0xFFFF) + u16(1) + u16(1), TemplateFileError::CountOutOfRange, 0},
      {"second template cut in its font", header + good + good.substr(0, 60), TemplateFileError::Truncated, 1},
      {"colour template tag", header + good + u16(8995) + good.substr(2), TemplateFileError::BadTypeTag, 1},
      {"duplicates byte missing", header + good + entry("other", kRowsAllFields, 255, 0, kTimes),
       TemplateFileError::Truncated, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = decoded(c.bytes);
    EXPECT_EQ(file.error, c.error);
    EXPECT_EQ(file.list.count(), c.kept);
  }
}

TEST(ReportTemplates, DamagedFileIsKeptAsideBeforeItIsReplaced) {
  testsupport::TempDir dir;
  const std::string path = dir.file("data.rpt");
  // The 20 bytes are the closing byte and the last 19 of the second template's font, so "Authors"
  // stays whole and "plain" does not.
  const std::string damaged = kTwoTemplates.substr(0, kTwoTemplates.size() - 20);
  testsupport::writeFile(path, damaged);

  TemplateFile file(path, kReportTemplateFormat);
  TemplateList list = file.read();
  EXPECT_EQ(list.names(), (std::vector<std::string>{"Authors"}));
  ASSERT_TRUE(list.insert({"new", encodeReportTemplate(catalog::ReportOptions())}));
  // The same TemplateFile has to read before it writes, as the read is what finds the damage. The
  // old bytes then move to a side file, which matters because "plain" is missing from the new list
  // and would otherwise be lost.
  ASSERT_TRUE(file.write(list));

  std::string keptAside;
  for (const std::string& name : dir.entries()) {
    if (name.starts_with("data.rpt.unread-")) keptAside = name;
  }
  ASSERT_FALSE(keptAside.empty()) << "the damaged file was not kept";
  EXPECT_EQ(testsupport::readFile(dir.file(keptAside)), damaged);
  EXPECT_EQ(TemplateFile(path, kReportTemplateFormat).read().names(), (std::vector<std::string>{"Authors", "new"}));
}

TEST(ReportTemplates, FailedSaveLeavesThePreviousFile) {
  TemplateList list = decoded(kTwoTemplates).list;
  ASSERT_TRUE(list.insert({"third", encodeReportTemplate(catalog::ReportOptions())}));
  for (const auto mode : {testsupport::FaultMode::Transient, testsupport::FaultMode::Persistent}) {
    // The failing call moves on by one each round until a save gets through without meeting the
    // fault, so the number of file calls need not be known here.
    for (int failAt = 1;; ++failAt) {
      SCOPED_TRACE(testing::Message() << "call " << failAt << (mode == testsupport::FaultMode::Persistent ? " on" : ""));
      testsupport::TempDir dir;
      const std::string path = dir.file("data.rpt");
      testsupport::writeFile(path, kTwoTemplates);
      testsupport::FaultyFileSystem fs(failAt, mode);
      TemplateFile file(path, kReportTemplateFormat, fs);
      (void)file.read();
      // The list was prepared beforehand, and the result of the read is dropped. If the fault is
      // met during that read, the write is still expected to return false, even when later calls
      // would work.
      const bool written = file.write(list);
      if (!fs.failed()) {
        ASSERT_TRUE(written);
        EXPECT_EQ(testsupport::readFile(path), encoded(list));
        break;
      }
      EXPECT_FALSE(written);
      EXPECT_EQ(testsupport::readFile(path), kTwoTemplates);
      // An exact list of entries also rules out a side copy of the old file, which was not
      // damaged.
      EXPECT_EQ(dir.entries(), (std::vector<std::string>{"data.rpt"})) << "a temporary file was left";
    }
  }
}
