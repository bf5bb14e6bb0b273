// Where the columns of a file read by name go, as the import preview shows and edits it:
// each column's name and field (or kNotImported). It starts from a guess made from the
// names, leaving out the fields the options do not include, or from a mapping remembered
// for the same names.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/textio/ColumnPlan.h"
#include "catalog/textio/TextTransferOptions.h"

namespace catalog {

inline constexpr std::string_view kNotImportedChoice = "(not imported)";

class ImportMapping {
 public:
  ImportMapping(std::vector<std::string> names, const TextTransferOptions& options);

  std::size_t columnCount() const { return names_.size(); }
  const std::vector<std::string>& names() const { return names_; }
  const std::vector<int>& fields() const { return fields_; }
  int field(std::size_t column) const { return fields_[column]; }
  void setField(std::size_t column, int field);
  // Takes a remembered mapping of the same columns; false (and nothing changes) when it
  // does not fit them.
  bool use(std::span<const int> fields);

  // Whether some column gives the records their titles: without one nothing comes in.
  bool hasTitle() const;
  ColumnPlan plan() const;

  // A column as the preview lists it: its name and where it goes.
  std::string columnText(std::size_t column) const;
  // The drop-down's entries: kNotImportedChoice, then the fields; entry i + 1 is field i.
  static std::vector<std::string> choices();

 private:
  std::vector<std::string> names_;
  std::vector<int> fields_;
};

}  // namespace catalog
