// The records a filter hides: while a filter is applied they are moved out of the 26
// letters and kept here letter by letter, so that paging, search, printing, summaries and
// export see only the records that pass; they go back before every save and load. Each
// letter counts the records held here against its limit (LetterCollection::full), so a
// letter never fills up behind a filter's back and every hidden record can always return.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "catalog/data/CatalogFile.h"

namespace catalog {

class HiddenRecords {
 public:
  using Filter = std::function<bool(const CatalogRecord&)>;

  HiddenRecords() = default;
  HiddenRecords(const HiddenRecords&) = delete;
  HiddenRecords& operator=(const HiddenRecords&) = delete;

  // True while some filter is applied (even one that hides nothing).
  bool active() const { return active_; }
  // How many records are hidden.
  int count() const;

  // Restores what an earlier filter hid, then moves every record that `passes` refuses
  // out of the catalogue, letter by letter, keeping the order of the records.
  void hideFiltered(CatalogFile& catalog, const Filter& passes);
  // Gives every hidden record back to its letter, merged in order.
  void restoreHidden(CatalogFile& catalog);

  // True when a hidden record's field `field` is exactly `text` (byte for byte).
  bool anyHas(RecordField field, std::string_view text) const;

 private:
  using Records = std::vector<std::unique_ptr<CatalogRecord>>;
  // What one letter gave up: its hidden records in order and, while the letter has not
  // changed since, which of its places were hidden, so they go back without comparing.
  struct Letter {
    Records records;
    std::vector<bool> hiddenAt;
    std::uint64_t changesAfterHiding = 0;
  };
  void restoreLetter(LetterCollection& letter, Letter& hidden, const OrderingSettings& order);

  std::array<Letter, kLetterCount> letters_;
  bool active_ = false;
};

}  // namespace catalog
