// The counts of a summary: how many of the displayed records carry each distinct value of
// one field (author, category, publisher or location), with each value's share of them.
// Values are counted whole; only the name a line shows is cut short, so two values that
// agree in their first characters stay two lines. Counts are 32-bit: the largest
// catalogue holds 26 x 16380 records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "catalog/data/RecordField.h"

namespace catalog {

// The ellipsis in Windows-1252: a name cut short ends in it.
inline constexpr const char* kEllipsis = "\x85";
// How many characters of a value a summary line shows.
inline constexpr std::size_t kSummaryNameLength = 16;

struct SummaryItem {
  std::string value;  // the whole field value, or "Unknown" for an empty field
  std::uint32_t count = 0;
  std::string countText;
  std::string percentText;

  // The value as the summary's name column shows it: whole when it has at most 16
  // characters, else its first 15 and "…", so that a cut name never looks whole.
  std::string name() const;
  // True when name() is cut short.
  bool isCut() const { return value.size() > kSummaryNameLength; }
};

struct SummaryList {
  std::vector<SummaryItem> items;  // by value in plain byte order (capitals before small letters)
  std::uint32_t total = 0;
  std::string totalText = "00";  // "00" until a record is counted
};

// Counts every record of the 26 letters by `field`.
SummaryList countSummary(const CatalogFile& catalog, RecordField field);

// count x 100 / total with one decimal, halves rounded up, right-aligned in at least four
// characters: 1 of 16 gives "6.3", 1 of 20 gives " 5.0", the whole "100.0"; 0 of 0 gives " 0.0".
std::string percentText(std::uint32_t count, std::uint32_t total);

}  // namespace catalog
