/*
 * Checks the file of named colour templates, color_t.lst, against bytes assembled by hand. The
 * small helpers build the numbers and entries, a TemplateFile reads them into a TemplateList, and
 * schemeOfColorTemplate and colorTemplateBody convert between a template's body and a ColorScheme.
 * The tests cover the exact stored form in both directions, indices outside the palette, and
 * damaged files, whose original bytes must survive the next write.
 */
#include "catalog/colors/ColorTemplates.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace catalog {
namespace {

using Bytes = std::string;

// Little-endian pieces of a hand-made color_t.lst.
Bytes u16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
Bytes i32(std::int32_t v) {
  Bytes b;
  for (int i = 0; i < 4; ++i) b += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  return b;
}
// An entry is its tag, the name's length, the name without a terminator, and twenty indices.
// "Night" therefore takes 2 + 2 + 5 + 80 = 89 bytes.
Bytes entry(std::uint16_t tag, const std::string& name, const std::array<std::int32_t, kColorElementCount>& indices) {
  Bytes b = u16(tag) + u16(static_cast<int>(name.size())) + name;
  for (const std::int32_t index : indices) b += i32(index);
  return b;
}

// The first sixteen elements use every palette index once, so two of them swapped in reading or
// writing would show.
constexpr std::array<std::int32_t, kColorElementCount> kNight = {0, 15, 2, 12, 3, 4, 5, 6, 7, 8,
                                                                9, 10, 11, 13, 14, 1, 0, 15, 2, 3};

class ColorTemplatesTest : public testing::Test {
 protected:
  TemplateList readBack() { return colorTemplateFile().read(); }
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
};

TEST_F(ColorTemplatesTest, ReadsAndWritesTheStoredForm) {
  // The first number is the count of entries, and a zero byte closes the file. With two templates
  // below, the first two numbers become 2 while the third stays 1.
  const Bytes file = u16(1) + u16(1) + u16(1) + entry(8995, "Night", kNight) + '\0';
  testsupport::writeFile("color_t.lst", file);
  TemplateFile templates = colorTemplateFile();
  TemplateList list = templates.read();
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list[0].name, "Night");
  const ColorScheme night = schemeOfColorTemplate(list[0].body);
  EXPECT_TRUE(std::equal(night.begin(), night.end(), kNight.begin()));

  ColorScheme dawn = night;
  std::reverse(dawn.begin(), dawn.end());
  ASSERT_TRUE(list.insert({"dawn", colorTemplateBody(dawn)}));
  ASSERT_TRUE(templates.write(list));
  std::array<std::int32_t, kColorElementCount> dawnIndices{};
  std::copy(dawn.begin(), dawn.end(), dawnIndices.begin());
  // "dawn" was inserted second but is written first, so the order ignores case: by byte value, 'N'
  // would come before 'd'.
  EXPECT_EQ(testsupport::readFile("color_t.lst"),
            u16(2) + u16(2) + u16(1) + entry(8995, "dawn", dawnIndices) + entry(8995, "Night", kNight) + '\0');
}

TEST_F(ColorTemplatesTest, IndicesOutsideThePaletteBecomeTheElementsDefault) {
  std::array<std::int32_t, kColorElementCount> odd = kNight;
  // The values just above and just below the palette, and the largest a four-byte index can hold.
  odd[0] = 16;
  odd[3] = -1;
  odd[19] = 0x7FFFFFFF;
  testsupport::writeFile("color_t.lst", u16(1) + u16(1) + u16(1) + entry(8995, "Odd", odd) + '\0');
  const ColorScheme scheme = schemeOfColorTemplate(readBack()[0].body);
  EXPECT_EQ(scheme[0], defaultIndexOf(ColorElement::TofCFieldsText));
  EXPECT_EQ(scheme[3], defaultIndexOf(ColorElement::TofCLabelsBackground));
  EXPECT_EQ(scheme[19], defaultIndexOf(ColorElement::DWWindowBackground));
  // A valid index beside the replaced ones is kept.
  EXPECT_EQ(scheme[1], 15);
}

TEST_F(ColorTemplatesTest, DamagedFilesGiveWhatWasWholeAndAreKeptAsideBeforeASave) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<std::string> names;
  };
  const Bytes good = entry(8995, "Night", kNight);
  // The second case cuts its second entry after 30 bytes: 4 of tag and length, 5 of name, then
  // five whole indices and one byte of a sixth. In the last, 0x8001 has the sign bit of a 16-bit
  // number set.
  const Case cases[] = {
      {"a report template's tag", u16(1) + u16(1) + u16(1) + entry(8990, "Report", kNight) + '\0', {}},
      {"cut inside the indices", u16(2) + u16(2) + u16(1) + good + good.substr(0, 30), {"Night"}},
      {"count far beyond the bytes", u16(30000) + u16(1) + u16(1) + good, {"Night"}},
      {"name length beyond the file", u16(1) + u16(1) + u16(1) + u16(8995) + u16(60000) + "abc", {}},
      {"negative count", u16(0x8001) + u16(1) + u16(1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works in a new directory of its own, so the count of entries below is not raised
    // by the case before.
    testsupport::TempDir scratch(testsupport::TempDir::Enter::Yes);
    testsupport::writeFile("color_t.lst", c.bytes);
    TemplateFile templates = colorTemplateFile();
    TemplateList list = templates.read();
    EXPECT_EQ(list.names(), c.names);
    ASSERT_TRUE(list.insert({"Saved", colorTemplateBody(catalog::defaultColorScheme())}));
    ASSERT_TRUE(templates.write(list));
    const std::vector<std::string> entries = scratch.entries();
    // One entry is the newly written file and the other the damaged one under a longer name. Index
    // 1 relies on the entries being in name order.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(testsupport::readFile(entries[1]), c.bytes);  // "color_t.lst.unread-..."
  }
}

}  // namespace
}  // namespace catalog
