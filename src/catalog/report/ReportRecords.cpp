/*
 * Selects catalogue records for a report and puts them in printing order. The pick list is first
 * turned into a map from case-folded value to group number, then one pass over the letters gives
 * each record its group or drops it, and a single sort finishes the job. Entries hold pointers to
 * the records, so the letters must stay alive and unchanged while the result is in use.
 */
#include "catalog/report/ReportRecords.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/base/AsciiCase.h"

namespace catalog {
namespace {

std::string folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(platform::upperAscii(static_cast<unsigned char>(c)));
  return out;
}

// The group of each distinct folded value: the first item that spells it.
std::unordered_map<std::string, std::int32_t> groupOfValue(std::span<const std::string> items) {
  std::unordered_map<std::string, std::int32_t> groups;
  groups.reserve(items.size());
  // An existing key is not overwritten, so the first spelling wins: for "Art", "ART" both values
  // map to group 1 and nothing joins group 2. Numbers start at 1 because 0 means an empty value.
  for (std::size_t i = 0; i < items.size(); ++i) groups.emplace(folded(items[i]), static_cast<std::int32_t>(i + 1));
  return groups;
}

}  // namespace

int compareReportField(const CatalogRecord& a, const CatalogRecord& b, int field) {
  const bool aHolds = field < a.fieldCount();
  const bool bHolds = field < b.fieldCount();
  // Presence is compared before content, so field is not called on a record that lacks it; two
  // such records tie.
  if (aHolds != bHolds) return aHolds ? -1 : 1;
  if (!aHolds) return 0;
  return platform::compareText(a.field(field), b.field(field), platform::CaseMode::Insensitive);
}

ReportRecords collectReportRecords(const Letters& letters, int groupField, int orderField,
                                   std::span<const std::string> groupItems) {
  ReportRecords report;
  report.groupField = groupField;
  std::size_t total = 0;
  // An upper bound, as records matching no item are skipped below.
  for (const LetterCollection& letter : letters) total += static_cast<std::size_t>(letter.count());
  report.entries.reserve(total);

  const auto groups = groupField >= 0 ? groupOfValue(groupItems) : std::unordered_map<std::string, std::int32_t>{};
  std::string key;
  for (const LetterCollection& letter : letters) {
    for (int i = 0; i < letter.count(); ++i) {
      const CatalogRecord& record = letter.at(i);
      std::int32_t group = 0;
      // Empty values skip the lookup and keep group 0, even if the pick list has an empty item.
      if (groupField >= 0 && !record.field(groupField).empty()) {
        key = folded(record.field(groupField));
        const auto it = groups.find(key);
        if (it == groups.end()) continue;
        group = it->second;
      }
      report.entries.push_back({&record, group});
    }
  }
  // Copied, so the result does not depend on the caller's span.
  if (groupField >= 0) report.groupItems.assign(groupItems.begin(), groupItems.end());

  // Within a group every grouping value is the same up to case, so the group number
  // stands in for the grouping field as the first key.
  std::stable_sort(report.entries.begin(), report.entries.end(), [orderField](const ReportEntry& a, const ReportEntry& b) {
    if (a.group != b.group) return a.group < b.group;
    if (const int c = compareReportField(*a.record, *b.record, orderField); c != 0) return c < 0;
    // The serial settles ties, giving records with equal keys a fixed order.
    return a.record->serial() < b.record->serial();
  });
  return report;
}

}  // namespace catalog
