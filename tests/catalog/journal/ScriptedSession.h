// The scripted session of the journal's kill test: step after step of the edits the
// windows make (a new record, an edit, a delete, a paste, an import, a pick-list value
// added and one deleted, the colours), each the same on every run and each one change of
// the session, on a catalogue whose data file holds the base records.
#pragma once

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "catalog/session/CatalogSession.h"
#include "catalog/textio/TextSource.h"
#include "platform/base/Progress.h"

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
inline void fillBase(catalog::CatalogSession& session) {
  for (int i = 0; i < kBaseRecords; ++i) (void)session.fileRecord(scriptRecord("Base " + std::to_string(i), "Author"));
}

// Step `i` of the script.
inline void runStep(catalog::CatalogSession& session, int i) {
  catalog::CatalogFile& catalog = session.catalog();
  const std::string n = std::to_string(i);
  const auto firstOf = [&](char letter) {
    catalog.setLetter(letter);
    return catalog.current().empty() ? -1 : 0;
  };
  switch (i % 7) {
    case 0:  // a new record from the details window
      (void)session.fileRecord(scriptRecord("New " + n, "Writer " + std::to_string(i % 5)));
      break;
    case 1:  // an edit: taken out, changed, filed again
      if (firstOf('N') >= 0) {
        std::unique_ptr<catalog::CatalogRecord> edited = session.takeRecord(0);
        edited->setField(catalog::RecordField::author, "Edited " + n);
        (void)session.fileRecord(std::move(edited));
      }
      break;
    case 2:  // a delete
      if (firstOf('N') >= 0) session.deleteRecord(catalog.current().count() - 1);
      break;
    case 3:  // a paste of a copied record
      (void)session.fileRecord(catalog.letter('B').at(i % kBaseRecords).copy());
      break;
    case 4: {  // an import of a few records, one change
      const std::string file = "import-" + n + ".txt";
      {
        std::ofstream text(file, std::ios::binary);
        for (int k = 0; k < 3; ++k) text << "Imported " << n << "-" << k << "\tMany\n";
      }
      platform::NoProgress quiet;
      const std::unique_ptr<catalog::TextSource> source = catalog::openTextFile(file);
      (void)session.importRecords(*source, catalog::TextTransferOptions{}, quiet);
      std::remove(file.c_str());
      break;
    }
    case 5: {  // the Lists dialog: one value added, an older one deleted
      catalog::ListItems items;
      for (const catalog::ListKind kind : catalog::kListKinds) items[catalog::slotOf(kind)] = session.lists().list(kind).items;
      (void)items[catalog::slotOf(catalog::ListKind::Location)].insert("Shelf " + n);
      (void)items[catalog::slotOf(catalog::ListKind::Location)].remove("Shelf " + std::to_string(i - 14));
      session.replacePickItems(items);
      break;
    }
    default: {  // the Colours dialog
      catalog::ColorScheme colours = session.colours();
      colours[static_cast<std::size_t>(i % catalog::kColorElementCount)] = i % catalog::kPaletteSize;
      session.setColours(colours);
      break;
    }
  }
  catalog.setLetter('A');
}

}  // namespace journaltest
