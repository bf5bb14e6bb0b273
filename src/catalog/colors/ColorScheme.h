// The colours the user chose for the contents and details windows: twenty elements, each
// one of sixteen fixed palette colours, kept with the open catalogue, read from `color.lst`
// at start and written back at the end. Consumers never keep an index: they ask `colorOf`
// each time they make a brush or set a text colour.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/FileSystem.h"
#include "platform/base/Rgb.h"

namespace catalog {

// The twenty elements in their fixed order: the order of `color.lst`, of colour templates
// and of the Colours dialog's list.
enum class ColorElement : int {
  TofCFieldsText,
  TofCFieldsBackground,
  TofCLabelsText,
  TofCLabelsBackground,
  TofCLetterButtonActiveText,
  TofCLetterButtonActiveBackground,
  TofCLetterButtonDisabledText,
  TofCLetterButtonDisabledBackground,
  TofCPages,
  TofCToolBar,
  TofCWindowBackground,
  DWTopLineText,
  DWTopLineBackground,
  DWOtherFieldsText,
  DWOtherFieldsBackground,
  DWLabelsText,
  DWLabelsBackground,
  DWPages,
  DWToolBar,
  DWWindowBackground,
};
constexpr int kColorElementCount = 20;
constexpr int kPaletteSize = 16;

// The sixteen fixed colours, by palette index.
platform::Rgb ColorPalette(int index);

// What a screen reader says of a palette colour: its place in the Colours dialog's list
// and its name ("Colour 6: red"); empty for an index outside the palette.
std::string spokenNameOfColour(int index);

// The name the Colours dialog shows for an element ("TofC Fields Text" ...).
const char* displayNameOf(ColorElement element);

// The palette index an element has when no `color.lst` exists.
std::int32_t defaultIndexOf(ColorElement element);

// One palette index per element.
using ColorScheme = std::array<std::int32_t, kColorElementCount>;

// Every element at its default index.
ColorScheme defaultColorScheme();

constexpr const char* kColorFileName = "color.lst";

// Reads the colour file at `path` into `scheme`; a missing file keeps what `scheme` holds,
// a short file makes the elements it does not hold wholly white, an index outside the
// palette becomes that element's default.
void loadColorScheme(ColorScheme& scheme, const std::string& path = kColorFileName,
                     platform::FileSystem& fs = platform::FileSystem::host());

// Writes `scheme` to the colour file at `path`, replacing it safely; silent on failure.
void saveColorScheme(const ColorScheme& scheme, const std::string& path = kColorFileName,
                     platform::FileSystem& fs = platform::FileSystem::host());

// The palette colour of an element in `scheme`.
platform::Rgb colorOf(const ColorScheme& scheme, ColorElement element);

// The scheme `color.lst`'s bytes describe (the rules of loadColorScheme).
ColorScheme decodeColorFile(std::span<const std::uint8_t> bytes);

}  // namespace catalog
