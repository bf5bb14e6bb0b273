// The records a filter hides: while a filter is applied they are moved out of the 26
// letters into one collection here, so that paging, search, printing, summaries and
// export see only the records that pass; they go back before every save and load.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "catalog/data/CatalogFile.h"

namespace catalog {

class HiddenRecords {
 public:
  using Filter = std::function<bool(const CatalogRecord&)>;

  // True while some filter is applied (even one that hides nothing).
  bool active() const { return records_ != nullptr; }
  int count() const { return records_ ? records_->count() : 0; }

  // Restores what an earlier filter hid, then moves every record that `passes` refuses
  // out of the catalogue, keeping the order of the letters and of their records.
  // Records that cannot go back yet stay hidden (see restoreHidden).
  void hideFiltered(CatalogFile& catalog, const Filter& passes, platform::NoticeSink& notices);
  // Gives every hidden record back to the catalogue. A record whose letter filled up
  // meanwhile stays hidden, and `notices` hears of it; returns false then.
  bool restoreHidden(CatalogFile& catalog, platform::NoticeSink& notices);
  // Takes out every record still hidden (those restoreHidden could not give back).
  std::vector<std::unique_ptr<CatalogRecord>> takeAll();

 private:
  std::unique_ptr<LetterCollection> records_;
};

}  // namespace catalog
