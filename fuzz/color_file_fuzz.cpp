// Feeds arbitrary bytes to the colour-file reader: every element must come out a valid
// palette index whatever the file holds.
#include <cstdlib>

#include "catalog/colors/ColorScheme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const catalog::ColorScheme scheme = catalog::decodeColorFile({data, size});
  for (const std::int32_t index : scheme)
    if (index < 0 || index >= catalog::kPaletteSize) std::abort();
  return 0;
}
