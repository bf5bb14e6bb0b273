// Sessions on a catalogue in a temporary working directory, started as the program starts
// them (the data file locked, the files loaded, a session that did not end taken up with
// the answer the test gives), and killed by dropping them without an end; what a session
// holds, in a form that compares equal for equal contents.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TempDir.h"
#include "catalog/journal/Recovery.h"
#include "catalog/journal/SessionJournal.h"
#include "catalog/session/CatalogSession.h"
#include "TestNotices.h"

namespace journaltest {

// The first start on no data file says that it makes one; nothing here looks at notices.
// What a session's end would save (the order of records with equal titles is their
// creation order, which no file keeps).
struct Saved {
  std::array<std::vector<std::string>, catalog::kLetterCount> letters;
  std::array<std::vector<std::string>, catalog::kListKindCount> lists;
  catalog::ColorScheme colours{};
  friend bool operator==(const Saved&, const Saved&) = default;
};

inline std::array<std::vector<std::string>, catalog::kLetterCount> lettersOf(const catalog::CatalogFile& catalog) {
  std::array<std::vector<std::string>, catalog::kLetterCount> letters;
  for (int l = 0; l < catalog::kLetterCount; ++l) {
    const catalog::LetterCollection& letter = catalog.letter(static_cast<char>('A' + l));
    std::vector<std::string>& stored = letters[static_cast<std::size_t>(l)];
    for (int i = 0; i < letter.count(); ++i) stored.emplace_back(letter.at(i).storedFields());
    std::sort(stored.begin(), stored.end());
  }
  return letters;
}

inline Saved savedOf(catalog::CatalogSession& session) {
  Saved saved;
  saved.letters = lettersOf(session.catalog());
  for (const catalog::ListKind kind : catalog::kListKinds)
    saved.lists[static_cast<std::size_t>(catalog::slotOf(kind))] = session.lists().list(kind).items.texts();
  saved.colours = session.colours();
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
    const char* state = std::getenv("XDG_STATE_HOME");
    savedState_ = state != nullptr ? std::optional<std::string>(state) : std::nullopt;
    setenv("XDG_STATE_HOME", dir.file("state").c_str(), 1);
  }
  ~JournalTest() override {
    session.reset();
    if (savedState_) setenv("XDG_STATE_HOME", savedState_->c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
  }

  // The program's start; a journal found is answered `answer` and its question kept.
  void start(bool answer = true) {
    session = std::make_unique<catalog::CatalogSession>(notices);
    ASSERT_TRUE(session->lockDataFile());
    session->load();
    questions.clear();
    session->takeUpLastSession([this, answer](const std::string& question) {
      questions.push_back(question);
      return answer;
    });
  }
  // The program killed: nothing more is written, the journal stays.
  void kill() { session.reset(); }
  // A clean end: everything saved, the journal gone.
  void end() {
    ASSERT_TRUE(session->saveEverything());
    session.reset();
  }
  catalog::CatalogFile& catalog() { return session->catalog(); }
  void file(std::unique_ptr<catalog::CatalogRecord> made) { ASSERT_EQ(session->fileRecord(std::move(made)), nullptr); }
  // Takes the record titled `title` out of its letter.
  std::unique_ptr<catalog::CatalogRecord> take(std::string_view title) {
    catalog().setLetter(static_cast<char>(title[0]));
    for (int i = 0; i < catalog().current().count(); ++i)
      if (catalog().current().at(i).title() == title) return session->takeRecord(i);
    ADD_FAILURE() << "no record " << title;
    return nullptr;
  }
  Saved saved() { return savedOf(*session); }
  static std::string journalFile() { return catalog::journalFileOf("DATA.dat"); }

  testsupport::TempDir dir;
  testsupport::IgnoredNotices notices;
  std::unique_ptr<catalog::CatalogSession> session;
  std::vector<std::string> questions;

 private:
  std::optional<std::string> savedState_;
};

}  // namespace journaltest
