/*
 * Checks how a colour scheme is stored in color.lst as twenty four-byte palette indices, one per
 * element. The tests build the file's bytes by hand with encode, load them into the fixture's
 * scheme, and compare both the indices and the colours they stand for. Two of them then save the
 * scheme and compare the whole file again. File names are relative, so the fixture's temporary
 * directory has to be entered before a load or save.
 */
#include "catalog/colors/ColorScheme.h"

#include <gtest/gtest.h>

#include "TempDir.h"

using catalog::ColorElement;
using testsupport::TempDir;

namespace {

// Writes each index as four bytes, lowest first. The cast to unsigned keeps the shifts well
// defined for negative values, so -1 becomes four 0xFF bytes.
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
  platform::Rgb colorOf(ColorElement element) const { return catalog::colorOf(scheme, element); }

  TempDir dir{TempDir::Enter::Yes};
  catalog::ColorScheme scheme = catalog::decodeColorFile(std::span<const std::uint8_t>());
};

}  // namespace

TEST_F(ColorSchemeTest, MissingFileGivesTheDefaultsAndIsWrittenAtTheEnd) {
  // The scheme holds the defaults before the load, so the checks below show that a load without a
  // file leaves them in place.
  scheme = catalog::defaultColorScheme();
  catalog::loadColorScheme(scheme);
  EXPECT_EQ(colorOf(ColorElement::TofCFieldsText), kBlack);
  EXPECT_EQ(colorOf(ColorElement::TofCFieldsBackground), kWhite);
  EXPECT_EQ(colorOf(ColorElement::TofCLabelsText), kBlack);
  EXPECT_EQ(colorOf(ColorElement::TofCLabelsBackground), kYellow);
  EXPECT_EQ(colorOf(ColorElement::DWTopLineText), kBlack);
  EXPECT_EQ(colorOf(ColorElement::DWTopLineBackground), kCyan);
  EXPECT_EQ(colorOf(ColorElement::DWLabelsText), kNavy);
  EXPECT_EQ(colorOf(ColorElement::DWLabelsBackground), kLightGrey);

  catalog::saveColorScheme(scheme);
  EXPECT_EQ(testsupport::readFile("color.lst"),
            encode({15, 0, 15, 3, 8, 11, 15, 11, 1, 1, 1, 15, 2, 15, 0, 12, 1, 1, 1, 1}));
  // A save leaves nothing beside the file itself, such as a temporary copy.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"color.lst"});
}

TEST_F(ColorSchemeTest, ShortFileWhitensWhatItDoesNotWhollyHold) {
  // Ten whole elements and two bytes of the eleventh.
  testsupport::writeFile("color.lst", encode({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}) + std::string("\x05\x00", 2));
  catalog::loadColorScheme(scheme);
  for (int i = 0; i < catalog::kColorElementCount; ++i) {
    SCOPED_TRACE(i);
    // Element 10 has just the bytes 05 00, which would make 5 if the gap were filled with zeros.
    // It must read as 0, like elements 11 to 19, which have no bytes.
    EXPECT_EQ(scheme[i], i < 10 ? 5 : 0);
  }
}

TEST_F(ColorSchemeTest, OutOfPaletteIndexBecomesTheElementsDefaultAndExtraBytesAreIgnored) {
  std::vector<std::int32_t> indices(20, 4);
  // 16 is the first index past the palette and -1 the first below it, so both ends of the range
  // check are tried.
  indices[3] = 16;
  indices[12] = -1;
  testsupport::writeFile("color.lst", encode(indices) + "trailing bytes");
  catalog::loadColorScheme(scheme);
  EXPECT_EQ(scheme[3], 3);    // TofC Labels Background's default, yellow
  EXPECT_EQ(scheme[12], 2);   // DW Top Line Background's default, cyan
  EXPECT_EQ(scheme[19], 4);
  catalog::saveColorScheme(scheme);
  indices[3] = 3;
  indices[12] = 2;
  // The save writes the replaced indices, not the ones that were read, and the trailing text is
  // gone.
  EXPECT_EQ(testsupport::readFile("color.lst"), encode(indices));
}

// Every element in a colour of its own (as far as sixteen colours go; the last four take
// out-of-palette values), so an element read from or written to another's place shows.
TEST_F(ColorSchemeTest, EveryElementIsReadAndWrittenInItsOwnPlace) {
  std::vector<std::int32_t> indices;
  // Elements 0 to 15 get 15 down to 0, and elements 16 to 19 get 116 to 119.
  for (int i = 0; i < catalog::kColorElementCount; ++i) indices.push_back(i < 16 ? 15 - i : 100 + i);
  testsupport::writeFile("color.lst", encode(indices));
  catalog::loadColorScheme(scheme);
  for (int i = 0; i < catalog::kColorElementCount; ++i) {
    SCOPED_TRACE(catalog::displayNameOf(static_cast<ColorElement>(i)));
    const std::int32_t want = i < 16 ? 15 - i : catalog::defaultIndexOf(static_cast<ColorElement>(i));
    EXPECT_EQ(scheme[i], want);
    EXPECT_EQ(colorOf(static_cast<ColorElement>(i)), catalog::ColorPalette(want));
    // Turns the input into what the save should write: the last four now hold their defaults.
    indices[i] = want;
  }
  catalog::saveColorScheme(scheme);
  EXPECT_EQ(testsupport::readFile("color.lst"), encode(indices));
}
