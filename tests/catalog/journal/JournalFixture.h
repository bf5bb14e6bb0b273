// A session on a catalogue in a temporary working directory, with its pick lists and
// colours loaded as the program loads them and its journal watching, and the way to look
// at what a later start finds: the catalogue's records as a sorted list of their stored
// fields per letter, the lists' texts and the colours.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TempDir.h"
#include "catalog/colors/ColorScheme.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/data/CatalogTypes.h"
#include "catalog/journal/Recovery.h"
#include "catalog/journal/SessionJournal.h"
#include "catalog/lists/PickLists.h"

namespace journaltest {

// The first start on no data file says that it makes one; nothing here looks at notices.
class IgnoredNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice&) override {}
};

// What a session's end would save, in a form that compares equal for equal contents (the
// order of records with equal titles is their creation order, which no file keeps).
struct Saved {
  std::array<std::vector<std::string>, catalog::kLetterCount> letters;
  std::array<std::vector<std::string>, catalog::kListKindCount> lists;
  catalog::ColorScheme colours{};
  friend bool operator==(const Saved&, const Saved&) = default;
};

inline Saved savedOf(const catalog::CatalogFile& catalog) {
  Saved saved;
  for (int l = 0; l < catalog::kLetterCount; ++l) {
    const catalog::LetterCollection& letter = catalog.letter(static_cast<char>('A' + l));
    for (int i = 0; i < letter.count(); ++i) saved.letters[static_cast<std::size_t>(l)].emplace_back(letter.at(i).storedFields());
    std::sort(saved.letters[static_cast<std::size_t>(l)].begin(), saved.letters[static_cast<std::size_t>(l)].end());
  }
  for (const catalog::ListKind kind : catalog::kListKinds)
    saved.lists[static_cast<std::size_t>(catalog::slotOf(kind))] = catalog::pickList(kind).items.texts();
  saved.colours = catalog::colorScheme();
  return saved;
}

inline std::unique_ptr<catalog::CatalogRecord> record(std::initializer_list<std::string_view> fields) {
  auto made = std::make_unique<catalog::CatalogRecord>();
  for (int i = 0; i < catalog::kFieldCount; ++i)
    made->appendField(i < static_cast<int>(fields.size()) ? fields.begin()[i] : std::string_view());
  return made;
}

class JournalTest : public ::testing::Test {
 public:
  JournalTest() : dir(testsupport::TempDir::Enter::Yes) {
    static const bool registered = (catalog::registerCatalogTypes(), true);
    (void)registered;
  }

  // The program's start: its files loaded, a journal watching.
  void start() {
    catalog::LoadColorScheme();
    catalog::loadPickLists();
    catalog = std::make_unique<catalog::CatalogFile>(notices);
    catalog->load();
    journal = std::make_unique<catalog::SessionJournal>(*catalog);
  }
  // The program killed: nothing more is written, the journal stays.
  void kill() {
    journal.reset();
    catalog.reset();
  }
  // The next start's catalogue with what it found replayed.
  catalog::FoundJournal restartAndReplay() {
    catalog::LoadColorScheme();
    catalog::loadPickLists();
    catalog = std::make_unique<catalog::CatalogFile>(notices);
    catalog->load();
    catalog::FoundJournal found = catalog::findJournal(catalog->fileName());
    catalog::replayChanges(found.changes, *catalog);
    return found;
  }
  void file(std::unique_ptr<catalog::CatalogRecord> made) { ASSERT_EQ(catalog->addRecord(std::move(made)), nullptr); }
  // Takes the record titled `title` out of its letter.
  std::unique_ptr<catalog::CatalogRecord> take(std::string_view title) {
    catalog->setLetter(static_cast<char>(title[0]));
    for (int i = 0; i < catalog->current().count(); ++i)
      if (catalog->current().at(i).title() == title) return catalog->takeRecord(i);
    ADD_FAILURE() << "no record " << title;
    return nullptr;
  }

  testsupport::TempDir dir;
  IgnoredNotices notices;
  std::unique_ptr<catalog::CatalogFile> catalog;
  std::unique_ptr<catalog::SessionJournal> journal;
};

}  // namespace journaltest
