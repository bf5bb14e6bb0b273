// What the import preview shows and edits, without the window: the file's columns with
// the field each goes to, the first records as the catalogue will receive them under
// the mapping chosen so far, and how many records the file holds.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "catalog/data/CatalogRecord.h"
#include "catalog/textio/ImportMapping.h"
#include "catalog/textio/TextImport.h"
#include "catalog/textio/TextTransferOptions.h"

namespace catalog {

class ImportPreviewState {
 public:
  // How many of the file's first records the preview shows.
  static constexpr std::size_t kShownRecords = 5;

  ImportPreviewState(ImportMapping mapping, ImportPreview preview, const TextTransferOptions& options);

  const ImportMapping& mapping() const { return mapping_; }
  // "The file holds 3 records."
  std::string summary() const;
  // The columns' lines of the list, in file order.
  std::vector<std::string> columnLines() const;
  // The drop-down entry (ImportMapping::choices) that column shows.
  int choiceOf(std::size_t column) const;
  // The user picked `choice` for `column`.
  void choose(std::size_t column, int choice);
  // The first records under the current mapping, one line each: their fields that are
  // not empty, by name.
  std::vector<std::string> recordLines() const;

 private:
  ImportMapping mapping_;
  ImportPreview preview_;
  TextTransferOptions options_;
};

}  // namespace catalog
