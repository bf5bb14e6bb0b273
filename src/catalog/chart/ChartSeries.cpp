#include "catalog/chart/ChartSeries.h"

#include <algorithm>
#include <cassert>

namespace catalog {

ChartSeries::ChartSeries(SeriesOrder order) : order_(order) {}

void ChartSeries::setValue(std::string_view name, double value) {
  const auto [it, added] = indexOf_.try_emplace(std::string(name), count());
  const int index = it->second;
  if (added) {
    items_.push_back({std::string(name), value});
    lastSet_.push_back(0);
    if (order_ == SeriesOrder::ByValue) {
      // An item that is not above the last one keeps the order as it is.
      if (!ranked_.empty() && !unsettled_ && items_[static_cast<std::size_t>(ranked_.back())].value < value)
        unsettled_ = true;
      ranked_.push_back(index);
    }
  } else {
    items_[static_cast<std::size_t>(index)].value = value;
    if (order_ == SeriesOrder::ByValue) unsettled_ = true;
  }
  lastSet_[static_cast<std::size_t>(index)] = ++setCount_;
}

void ChartSeries::settle() const {
  if (!unsettled_) return;
  // Descending value, and among equal values the order in which they were last set:
  // exactly where one insertion after another would have put them.
  std::sort(ranked_.begin(), ranked_.end(), [this](int a, int b) {
    const double va = items_[static_cast<std::size_t>(a)].value;
    const double vb = items_[static_cast<std::size_t>(b)].value;
    if (va != vb) return va > vb;
    return lastSet_[static_cast<std::size_t>(a)] < lastSet_[static_cast<std::size_t>(b)];
  });
  unsettled_ = false;
}

const ChartItem& ChartSeries::item(int index) const {
  assert(index >= 0 && index < count() && "chart item out of range");
  if (order_ == SeriesOrder::Insertion) return items_[static_cast<std::size_t>(index)];
  settle();
  return items_[static_cast<std::size_t>(ranked_[static_cast<std::size_t>(index)])];
}

double ChartSeries::sumFrom(int i) const {
  double sum = 0;
  for (int k = std::max(i, 0); k < count(); ++k) sum += item(k).value;
  return sum;
}

double ChartSeries::maxOf(int i, int j) const {
  double most = 0;
  for (int k = std::max(i, 0); k <= std::min(j, count() - 1); ++k) most = std::max(most, item(k).value);
  return most;
}

}  // namespace catalog
