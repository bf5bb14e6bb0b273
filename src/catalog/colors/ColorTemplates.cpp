/*
 * Turns a colour scheme into the stored body of a named template and back, and makes the file
 * object through which ColorsDialog saves and loads such templates. Writing takes the indices as
 * they are; reading checks each one against the palette, so a scheme that comes back holds palette
 * indices wherever the defaults do.
 */
#include "catalog/colors/ColorTemplates.h"

#include <cassert>

#include "platform/base/ByteReader.h"
#include "platform/base/TypeRegistry.h"

namespace catalog {

std::vector<std::uint8_t> colorTemplateBody(const ColorScheme& scheme) {
  platform::MemorySink sink;
  {
    platform::ByteWriter writer(sink);
    for (const std::int32_t index : scheme) writer.i32(index);
    (void)writer.flush();  // a memory sink never fails
  }
  return sink.bytes();
}

ColorScheme schemeOfColorTemplate(const std::vector<std::uint8_t>& body) {
  assert(body.size() == kColorTemplateFormat.bodySize && "a colour template body of the wrong size");
  platform::ByteReader reader(body);
  ColorScheme scheme{};
  for (int i = 0; i < kColorElementCount; ++i) {
    const std::int32_t index = reader.i32();
    // A stored 16 or -1 in slot 3 becomes the default of element 3; the other slots keep their own
    // values.
    scheme[i] = (index >= 0 && index < kPaletteSize) ? index : defaultIndexOf(static_cast<ColorElement>(i));
  }
  return scheme;
}

TemplateFile colorTemplateFile(platform::FileSystem& fs) {
  return TemplateFile(kColorTemplateFileName, kColorTemplateFormat, fs);
}

void registerColorTemplateTypes() {
  platform::registerPersistentType(kColorTemplateTypeId, "ColorTemplate");
  platform::registerPersistentType(kColorTemplateListTypeId, "ColorTemplateList");
}

}  // namespace catalog
