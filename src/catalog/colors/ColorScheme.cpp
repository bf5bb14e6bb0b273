/*
 * Keeps the colour of each window element as an index into a fixed palette, and reads and writes
 * those indices as a file of 32-bit integers in element order. Colours are looked up only when
 * asked for, so a scheme holds no RGB values. Decoding always gives a full scheme, whatever the
 * length or content of the file.
 */
#include "catalog/colors/ColorScheme.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/SafeSave.h"

namespace catalog {
namespace {

// Colour files store positions in this table, so reordering it would change the colours of saved
// schemes; the names below must keep the same order.
constexpr platform::Rgb kPalette[kPaletteSize] = {
    {255, 255, 255}, {192, 192, 192}, {0, 255, 255}, {255, 255, 0}, {0, 255, 0},   {255, 0, 0},
    {0, 0, 255},     {255, 0, 255},   {128, 0, 0},   {128, 128, 0}, {0, 128, 0},   {0, 128, 128},
    {0, 0, 128},     {128, 0, 128},   {128, 128, 128}, {0, 0, 0}};
constexpr const char* kPaletteNames[kPaletteSize] = {
    "white",  "light grey", "cyan",       "yellow", "green",     "red",    "blue", "magenta",
    "maroon", "olive",      "dark green", "teal",   "dark blue", "purple", "grey", "black"};

struct ElementInfo {
  const char* name;
  std::int32_t defaultIndex;
};

// Indexed by the value of ColorElement, which is also the order of the indices in the file.
constexpr ElementInfo kElements[kColorElementCount] = {
    {"TofC Fields Text", 15},
    {"TofC Fields Background", 0},
    {"TofC Labels Text", 15},
    {"TofC Labels Background", 3},
    {"TofC Letter Button Active Text", 8},
    {"TofC Letter Button Active Background", 11},
    {"TofC Letter Button Disabled Text", 15},
    {"TofC Letter Button Disabled Background", 11},
    {"TofC Pages", 1},
    {"TofC Tool Bar", 1},
    {"TofC Window Background", 1},
    {"DW Top Line Text", 15},
    {"DW Top Line Background", 2},
    {"DW Other Fields Text", 15},
    {"DW Other Fields Background", 0},
    {"DW Labels Text", 12},
    {"DW Labels Background", 1},
    {"DW Pages", 1},
    {"DW Tool Bar", 1},
    {"DW Window Background", 1},
};

constexpr std::int32_t kWhite = 0;

}  // namespace

// An index outside the palette gives white, so the lookup never reads past the table.
platform::Rgb ColorPalette(int index) {
  return (index >= 0 && index < kPaletteSize) ? kPalette[index] : kPalette[kWhite];
}

// Spoken numbers start at 1: index 0 gives "Colour 1: white". An index outside the palette gives
// an empty text, not white.
std::string spokenNameOfColour(int index) {
  if (index < 0 || index >= kPaletteSize) return {};
  return "Colour " + std::to_string(index + 1) + ": " + kPaletteNames[index];
}

const char* displayNameOf(ColorElement element) { return kElements[static_cast<int>(element)].name; }

std::int32_t defaultIndexOf(ColorElement element) { return kElements[static_cast<int>(element)].defaultIndex; }

ColorScheme defaultColorScheme() {
  ColorScheme scheme{};
  for (int i = 0; i < kColorElementCount; ++i) scheme[i] = kElements[i].defaultIndex;
  return scheme;
}

// A file of 10 bytes holds two whole indices; the third element and all later ones become white.
ColorScheme decodeColorFile(std::span<const std::uint8_t> bytes) {
  ColorScheme scheme{};
  platform::ByteReader reader(bytes);
  for (int i = 0; i < kColorElementCount; ++i) {
    const std::int32_t index = reader.i32();
    if (!reader.ok()) {
      scheme[i] = kWhite;  // the element the file ends inside, and all after it
    } else if (index < 0 || index >= kPaletteSize) {
      // Only this element falls back: a 16 stored for the fourth element becomes its default 3,
      // yellow, and reading goes on.
      scheme[i] = kElements[i].defaultIndex;
    } else {
      scheme[i] = index;
    }
  }
  return scheme;
}

void loadColorScheme(ColorScheme& scheme, const std::string& path, platform::FileSystem& fs) {
  // When the file cannot be read, the caller's scheme stays as it was, so it should already hold
  // usable colours.
  if (const auto bytes = fs.readAll(path)) scheme = decodeColorFile(*bytes);
}

void saveColorScheme(const ColorScheme& scheme, const std::string& path, platform::FileSystem& fs) {
  const platform::SaveResult saved = platform::replaceFile(
      path, platform::Backup::None,
      [&](platform::ByteSink& sink) {
        platform::ByteWriter writer(sink);
        for (const std::int32_t index : scheme) writer.i32(index);
        return writer.flush();
      },
      fs);
  (void)saved;  // a colour file that cannot be written is given up without a word
}

platform::Rgb colorOf(const ColorScheme& scheme, ColorElement element) {
  return ColorPalette(scheme[static_cast<std::size_t>(element)]);
}

}  // namespace catalog
