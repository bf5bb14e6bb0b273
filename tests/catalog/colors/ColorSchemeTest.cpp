#include "catalog/colors/ColorScheme.h"

#include <gtest/gtest.h>

#include "TempDir.h"

using catalog::ColorElement;
using catalog::ColorOf;
using testsupport::TempDir;

namespace {

std::string encode(const std::vector<std::int32_t>& indices) {
  std::string bytes;
  for (std::int32_t v : indices)
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
  return bytes;
}

constexpr platform::Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kYellow{255, 255, 0}, kCyan{0, 255, 255},
    kNavy{0, 0, 128}, kLightGrey{192, 192, 192};

class ColorSchemeTest : public testing::Test {
 protected:
  void SetUp() override { catalog::colorScheme() = catalog::decodeColorFile(std::span<const std::uint8_t>()); }
  TempDir dir{TempDir::Enter::Yes};
};

}  // namespace

TEST_F(ColorSchemeTest, MissingFileGivesTheDefaultsAndIsWrittenAtTheEnd) {
  for (int i = 0; i < catalog::kColorElementCount; ++i)
    catalog::colorScheme()[i] = catalog::defaultIndexOf(static_cast<ColorElement>(i));
  catalog::LoadColorScheme();
  EXPECT_EQ(ColorOf(ColorElement::TofCFieldsText), kBlack);
  EXPECT_EQ(ColorOf(ColorElement::TofCFieldsBackground), kWhite);
  EXPECT_EQ(ColorOf(ColorElement::TofCLabelsText), kBlack);
  EXPECT_EQ(ColorOf(ColorElement::TofCLabelsBackground), kYellow);
  EXPECT_EQ(ColorOf(ColorElement::DWTopLineText), kBlack);
  EXPECT_EQ(ColorOf(ColorElement::DWTopLineBackground), kCyan);
  EXPECT_EQ(ColorOf(ColorElement::DWLabelsText), kNavy);
  EXPECT_EQ(ColorOf(ColorElement::DWLabelsBackground), kLightGrey);

  catalog::SaveColorScheme();
  EXPECT_EQ(testsupport::readFile("color.lst"),
            encode({15, 0, 15, 3, 8, 11, 15, 11, 1, 1, 1, 15, 2, 15, 0, 12, 1, 1, 1, 1}));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"color.lst"});
}

TEST_F(ColorSchemeTest, ShortFileWhitensWhatItDoesNotWhollyHold) {
  // Ten whole elements and two bytes of the eleventh.
  testsupport::writeFile("color.lst", encode({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}) + std::string("\x05\x00", 2));
  catalog::LoadColorScheme();
  for (int i = 0; i < catalog::kColorElementCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(catalog::colorScheme()[i], i < 10 ? 5 : 0);
  }
}

TEST_F(ColorSchemeTest, OutOfPaletteIndexBecomesTheElementsDefaultAndExtraBytesAreIgnored) {
  std::vector<std::int32_t> indices(20, 4);
  indices[3] = 16;
  indices[12] = -1;
  testsupport::writeFile("color.lst", encode(indices) + "trailing bytes");
  catalog::LoadColorScheme();
  EXPECT_EQ(catalog::colorScheme()[3], 3);    // TofC Labels Background's default, yellow
  EXPECT_EQ(catalog::colorScheme()[12], 2);   // DW Top Line Background's default, cyan
  EXPECT_EQ(catalog::colorScheme()[19], 4);
  catalog::SaveColorScheme();
  indices[3] = 3;
  indices[12] = 2;
  EXPECT_EQ(testsupport::readFile("color.lst"), encode(indices));
}

// Every element in a colour of its own (as far as sixteen colours go; the last four take
// out-of-palette values), so an element read from or written to another's place shows.
TEST_F(ColorSchemeTest, EveryElementIsReadAndWrittenInItsOwnPlace) {
  std::vector<std::int32_t> indices;
  for (int i = 0; i < catalog::kColorElementCount; ++i) indices.push_back(i < 16 ? 15 - i : 100 + i);
  testsupport::writeFile("color.lst", encode(indices));
  catalog::LoadColorScheme();
  for (int i = 0; i < catalog::kColorElementCount; ++i) {
    SCOPED_TRACE(catalog::displayNameOf(static_cast<ColorElement>(i)));
    const std::int32_t want = i < 16 ? 15 - i : catalog::defaultIndexOf(static_cast<ColorElement>(i));
    EXPECT_EQ(catalog::colorScheme()[i], want);
    EXPECT_EQ(ColorOf(static_cast<ColorElement>(i)), catalog::ColorPalette(want));
    indices[i] = want;
  }
  catalog::SaveColorScheme();
  EXPECT_EQ(testsupport::readFile("color.lst"), encode(indices));
}
