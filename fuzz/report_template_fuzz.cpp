// Feeds arbitrary bytes to the report template reader: whatever the file holds, every
// template it gives is in range (words 0 or 1, one choice per radio pair, known grouping
// and ordering, an upright font with a terminated face), the names are in order without
// repeats, and the list reads back unchanged from what the writer makes of it.
#include <cstdlib>
#include <cstring>

#include "catalog/report/ReportTemplate.h"
#include "platform/base/AsciiCase.h"

namespace {

bool inRange(const catalog::ReportOptions& o) {
  for (std::uint16_t w : o.words)
    if (w > 1) return false;
  if (o.words[catalog::kPortraitWord] + o.words[catalog::kLandscapeWord] != 1) return false;
  if (o.words[catalog::kColumnsWord] + o.words[catalog::kRowsWord] != 1) return false;
  if (catalog::groupByOfEntry(catalog::entryOfGroupBy(o.groupBy)) != o.groupBy) return false;
  if (catalog::orderByOfEntry(catalog::entryOfOrderBy(o.orderBy)) != o.orderBy) return false;
  if (o.font.escapement != 0 || o.font.orientation != 0) return false;
  if (o.font.height > catalog::kMaxFontHeight || o.font.height < -catalog::kMaxFontHeight) return false;
  return std::memchr(o.font.faceName, '\0', sizeof o.font.faceName) != nullptr;
}

bool sameTemplates(const catalog::ReportTemplateList& a, const catalog::ReportTemplateList& b) {
  if (a.count() != b.count()) return false;
  for (int i = 0; i < a.count(); ++i) {
    const auto& x = a.templates()[static_cast<std::size_t>(i)];
    const auto& y = b.templates()[static_cast<std::size_t>(i)];
    if (x.name != y.name || x.options.words != y.options.words || x.options.groupBy != y.options.groupBy ||
        x.options.orderBy != y.options.orderBy || std::memcmp(&x.options.font, &y.options.font, sizeof x.options.font) != 0)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const catalog::DecodedTemplateFile decoded = catalog::decodeTemplateFile({data, size});
  const catalog::ReportTemplateList& list = decoded.list;
  if (list.count() > catalog::ReportTemplateList::kMaxTemplates) std::abort();
  for (int i = 0; i < list.count(); ++i) {
    const catalog::ReportTemplate& t = list.templates()[static_cast<std::size_t>(i)];
    if (t.name.size() > catalog::ReportTemplateList::kMaxNameLength || !inRange(t.options)) std::abort();
    if (i > 0 && platform::compareText(list.templates()[static_cast<std::size_t>(i - 1)].name, t.name,
                                       platform::CaseMode::Insensitive) >= 0)
      std::abort();
  }

  platform::MemorySink sink;
  {
    platform::ByteWriter writer(sink);
    catalog::encodeTemplateFile(list, writer);
    if (!writer.flush()) std::abort();
  }
  const catalog::DecodedTemplateFile again = catalog::decodeTemplateFile(sink.bytes());
  if (again.error != catalog::TemplateFileError::None || !sameTemplates(again.list, list)) std::abort();
  return 0;
}
