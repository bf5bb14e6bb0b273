// A screen colour as red, green and blue intensities, the form every colour setting of the
// program ends up in before it reaches a brush or a pen.
#pragma once

#include <cstdint>

namespace platform {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

}  // namespace platform
