// Feeds arbitrary bytes to the report template reader: whatever data.rpt holds, the options
// of every template it gives are in range (words 0 or 1, one choice per radio pair, known
// grouping and ordering, an upright font of bounded height with a terminated face), and
// they read back unchanged from what the writer makes of them.
#include <cstdlib>
#include <cstring>

#include "catalog/report/ReportTemplate.h"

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

bool sameOptions(const catalog::ReportOptions& x, const catalog::ReportOptions& y) {
  return x.words == y.words && x.groupBy == y.groupBy && x.orderBy == y.orderBy &&
         std::memcmp(&x.font, &y.font, sizeof x.font) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const catalog::DecodedTemplateFile decoded = catalog::decodeTemplateFile({data, size}, catalog::kReportTemplateFormat);
  for (const catalog::StoredTemplate& stored : decoded.list.templates()) {
    if (stored.body.size() != catalog::kReportTemplateFormat.bodySize) std::abort();
    const catalog::ReportOptions options = catalog::decodeReportTemplate(stored.body);
    if (!inRange(options)) std::abort();
    if (!sameOptions(catalog::decodeReportTemplate(catalog::encodeReportTemplate(options)), options)) std::abort();
  }
  // A single body of any bytes is brought into range too.
  if (size >= catalog::kReportTemplateFormat.bodySize) {
    if (!inRange(catalog::decodeReportTemplate({data, catalog::kReportTemplateFormat.bodySize}))) std::abort();
  }
  return 0;
}
