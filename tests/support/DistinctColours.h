// A colour scheme for window tests in which the elements one window uses all have
// different colours, so a window that paints one element in another's colour is caught.
// The palette has sixteen colours for twenty elements: the contents window's eleven
// elements take indices 0 to 10, the details window's nine take 11 to 15 and 0 to 3.
#pragma once

#include "catalog/colors/ColorScheme.h"

namespace testsupport {

inline catalog::ColorScheme distinctColours() {
  catalog::ColorScheme scheme{};
  for (int i = 0; i < catalog::kColorElementCount; ++i) scheme[i] = i % catalog::kPaletteSize;
  return scheme;
}

}  // namespace testsupport
