// Feeds arbitrary bytes to the colour-template reader: every template must have a whole
// body whose palette indices come out valid, and what is read must survive being written
// and read again unchanged.
#include <cstdlib>

#include "catalog/colors/ColorTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const catalog::DecodedTemplateFile decoded = catalog::decodeTemplateFile({data, size}, catalog::kColorTemplateFormat);
  for (const catalog::StoredTemplate& t : decoded.list.templates()) {
    if (t.body.size() != catalog::kColorTemplateFormat.bodySize) std::abort();
    for (const std::int32_t index : catalog::schemeOfColorTemplate(t.body))
      if (index < 0 || index >= catalog::kPaletteSize) std::abort();
  }
  platform::MemorySink sink;
  {
    platform::ByteWriter writer(sink);
    catalog::encodeTemplateFile(decoded.list, catalog::kColorTemplateFormat, writer);
    if (!writer.flush()) std::abort();
  }
  const catalog::DecodedTemplateFile again = catalog::decodeTemplateFile(sink.bytes(), catalog::kColorTemplateFormat);
  if (again.error != catalog::TemplateFileError::None || again.list.names() != decoded.list.names()) std::abort();
  return 0;
}
