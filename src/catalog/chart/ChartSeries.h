// The named values a chart draws, one item per summary line. A series either keeps its
// items in the order they were first set or in descending order of value, where among
// equal values the one set later comes later. Names are compared whole and exactly; a
// chart shows only their first characters (kChartLabelLength).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace catalog {

// How many characters of an item's name the chart's legend shows.
inline constexpr std::size_t kChartLabelLength = 12;

struct ChartItem {
  std::string name;
  double value = 0;

  // The name as the legend shows it: whole, or its first 11 characters and "…" (in
  // Windows-1252) when it is longer than 12, so a cut name never looks whole.
  std::string label() const {
    return isCut() ? name.substr(0, kChartLabelLength - 1) + "\x85" : name;
  }
  bool isCut() const { return name.size() > kChartLabelLength; }
};

enum class SeriesOrder { Insertion, ByValue };

class ChartSeries {
 public:
  explicit ChartSeries(SeriesOrder order);

  SeriesOrder order() const { return order_; }
  // Gives the item called `name` this value (replacing, not adding), or adds a new item.
  // By value, the item then stands after every item of the same value.
  void setValue(std::string_view name, double value);
  int count() const { return static_cast<int>(items_.size()); }
  // The item at `index` (0 <= index < count()) in the series' order.
  const ChartItem& item(int index) const;
  // The sum of the values of items i to count() - 1; i below 0 counts as 0.
  double sumFrom(int i) const;
  // The largest value among items i to j, clamped to the series, and never below 0.
  double maxOf(int i, int j) const;

 private:
  // Puts the items back in value order after setValue left them out of it.
  void settle() const;

  SeriesOrder order_;
  std::vector<ChartItem> items_;           // in the order items were first set; never reordered
  std::vector<std::uint64_t> lastSet_;     // per item: when its value was last set
  std::unordered_map<std::string, int> indexOf_;
  mutable std::vector<int> ranked_;  // ByValue: item indices in the series' order
  mutable bool unsettled_ = false;
  std::uint64_t setCount_ = 0;
};

}  // namespace catalog
