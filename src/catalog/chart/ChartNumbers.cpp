/*
 * Formats through integers: fixedText() scales and rounds the value, and scaledText() places the
 * point, sign and padding.
 */
#include "catalog/chart/ChartNumbers.h"

#include <cmath>

namespace catalog {

std::string scaledText(long long scaled, int decimals, int width) {
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  // Negating as unsigned also works for the smallest long long, whose positive counterpart does
  // not fit.
  const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                                  : static_cast<unsigned long long>(scaled);
  std::string text = std::to_string(magnitude / static_cast<unsigned long long>(unit));
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % static_cast<unsigned long long>(unit));
    // Restores zeros the remainder lost: scaledText(-5, 2, 6) makes "0.05", then " -0.05".
    text += '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  if (scaled < 0) text.insert(0, 1, '-');
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string fixedText(double value, int decimals, int width) {
  return scaledText(std::llround(value * std::pow(10.0, decimals)), decimals, width);
}

}  // namespace catalog
