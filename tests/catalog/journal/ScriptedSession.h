// The scripted session of the journal's kill test: step after step of the edits the
// windows make (a new record, an edit, a delete, a paste, an import, a pick-list value
// added and one deleted, the colours), each the same on every run, on a catalogue whose
// data file holds the base records. A session runs the steps and commits each to its journal.
#pragma once

#include <memory>
#include <string>

#include "catalog/colors/ColorScheme.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/lists/PickLists.h"

namespace journaltest {

inline constexpr int kBaseRecords = 6;

inline std::unique_ptr<catalog::CatalogRecord> scriptRecord(const std::string& title, const std::string& author) {
  auto made = std::make_unique<catalog::CatalogRecord>();
  made->appendField(title);
  made->appendField(author);
  for (int f = 2; f < catalog::kFieldCount; ++f) made->appendField(f == 3 ? "Novel" : "");
  return made;
}

// The records the data file holds before the session.
inline void fillBase(catalog::CatalogFile& catalog) {
  for (int i = 0; i < kBaseRecords; ++i) (void)catalog.addRecord(scriptRecord("Base " + std::to_string(i), "Author"));
}

// Step `i` of the script.
inline void runStep(catalog::CatalogFile& catalog, int i) {
  const std::string n = std::to_string(i);
  const auto takeFrom = [&](char letter, bool last) -> std::unique_ptr<catalog::CatalogRecord> {
    catalog.setLetter(letter);
    if (catalog.current().empty()) return nullptr;
    return catalog.takeRecord(last ? catalog.current().count() - 1 : 0);
  };
  switch (i % 7) {
    case 0:  // a new record from the details window
      (void)catalog.addRecord(scriptRecord("New " + n, "Writer " + std::to_string(i % 5)));
      break;
    case 1:  // an edit: taken out, changed, filed again
      if (auto edited = takeFrom('N', false)) {
        edited->setField(catalog::RecordField::author, "Edited " + n);
        (void)catalog.addRecord(std::move(edited));
      }
      break;
    case 2:  // a delete
      takeFrom('N', true).reset();
      break;
    case 3:  // a paste of a copied record
      (void)catalog.addRecord(catalog.letter('B').at(i % kBaseRecords).copy());
      break;
    case 4:  // an import of a few records
      for (int k = 0; k < 5; ++k) (void)catalog.addRecord(scriptRecord("Imported " + n + "-" + std::to_string(k), "Many"));
      break;
    case 5:  // the Lists dialog: one value added, an older one deleted
      (void)catalog::addPickValue(catalog::ListKind::Location, "Shelf " + n);
      catalog::pickList(catalog::ListKind::Location).items.remove("Shelf " + std::to_string(i - 14));
      break;
    default:  // the Colours dialog
      catalog::colorScheme()[static_cast<std::size_t>(i % catalog::kColorElementCount)] = i % catalog::kPaletteSize;
      break;
  }
  catalog.setLetter('A');
}

}  // namespace journaltest
