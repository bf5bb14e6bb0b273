/*
 * Counts the records of the 26 letters by one field's text in a hash map, then turns the entries
 * into display lines with their percentages and sorts them.
 */
#include "catalog/summary/SummaryList.h"

#include <algorithm>
#include <unordered_map>

namespace catalog {

std::string SummaryItem::name() const {
  if (!isCut()) return value;
  return value.substr(0, kSummaryNameLength - 1) + kEllipsis;
}

SummaryList countSummary(const CatalogFile& catalog, RecordField field) {
  // Keyed by views into the records, which stay put while they are counted.
  std::unordered_map<std::string_view, std::uint32_t> counts;
  std::uint32_t total = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const LetterCollection& records = catalog.letter(letter);
    for (int i = 0; i < records.count(); ++i) {
      const std::string_view value = records.at(i).field(field);
      // A new key starts at 0. Empty fields are counted together with records that hold the text
      // of kUnknownValue itself.
      ++counts[value.empty() ? kUnknownValue : value];
      ++total;
    }
  }

  SummaryList list;
  list.total = total;
  if (total > 0) list.totalText = std::to_string(total);
  list.items.reserve(counts.size());
  for (const auto& [value, count] : counts)
    list.items.push_back({std::string(value), count, std::to_string(count), percentText(count, total)});
  // The hash map gives no fixed order; its keys are unique, so no two items tie here.
  std::sort(list.items.begin(), list.items.end(),
            [](const SummaryItem& a, const SummaryItem& b) { return a.value < b.value; });
  return list;
}

// 2 of 3 gives (4000 + 3) / 6 = 667 tenths, so "66.7"; a total of 0 is caught before the division.
std::string percentText(std::uint32_t count, std::uint32_t total) {
  // In whole tenths, rounded half up, without floating point.
  const std::uint64_t tenths = total == 0 ? 0 : (std::uint64_t{count} * 2000 + total) / (std::uint64_t{total} * 2);
  std::string text = std::to_string(tenths / 10) + '.' + static_cast<char>('0' + tenths % 10);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace catalog
