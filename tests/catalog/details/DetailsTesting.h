// Helpers for the details and search tests: a view and a contents page that answer
// questions from a script and record what they were told, and a fixture with a session on
// an empty catalogue that checks no record was left for a rescue folder.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CatalogTesting.h"
#include "catalog/details/ContentsPage.h"
#include "catalog/details/DetailsView.h"
#include "catalog/details/SearchState.h"
#include "catalog/lists/PickLists.h"
#include "catalog/session/CatalogSession.h"

namespace catalog {
inline void PrintTo(const Question& q, std::ostream* os) { *os << "{" << q.caption << ": \"" << q.text << "\"}"; }
}  // namespace catalog

namespace detailstest {

// Answers questions in order from `answers`; a question beyond the script fails the test.
class ScriptedPrompts {
 public:
  bool answer(const catalog::Question& question) {
    asked.push_back(question);
    if (whileAsked) std::exchange(whileAsked, nullptr)();
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << question.text;
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  std::deque<bool> answers;
  std::vector<catalog::Question> asked;
  std::vector<platform::Notice> notices;
  // Runs once, the next time a question or a notice is up.
  std::function<void()> whileAsked;
  std::function<void()> whileTold;
};

class ScriptedView final : public catalog::DetailsView, public ScriptedPrompts {
 public:
  bool ask(const catalog::Question& question) override { return answer(question); }
  void notify(const platform::Notice& notice) override {
    notices.push_back(notice);
    if (whileTold) std::exchange(whileTold, nullptr)();
  }
  void pickValueAdded(catalog::ListKind kind, std::string_view text) override { added.emplace_back(kind, text); }
  std::vector<std::pair<catalog::ListKind, std::string>> added;
};

class ProgramState : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(open.recordsKeptForRescue(), keptForRescue) << "records kept for rescue"; }
  // Files one record per title, with the given author.
  void fill(std::initializer_list<const char*> titles) {
    for (const char* t : titles) catalogtest::file(catalog, catalogtest::makeRecord({t}));
  }
  catalog::SearchState& searchState() { return open.search(); }
  const catalog::PickList& pickList(catalog::ListKind kind) const { return open.lists().list(kind); }

  catalogtest::RecordedNotices notices;
  catalog::CatalogSession open{notices};
  catalog::CatalogFile& catalog = open.catalog();
  // How many records the test leaves kept for a rescue folder on purpose.
  int keptForRescue = 0;
};

}  // namespace detailstest

namespace detailstest {

// The contents window's page over a catalogue, recording what the search and the deletion
// asked of it.
class FakePage final : public catalog::ContentsPage, public ScriptedPrompts {
 public:
  explicit FakePage(catalog::CatalogSession& open) : open_(open), catalog_(open.catalog()) {}

  catalog::CatalogSession& session() override { return open_; }
  int firstIndex() const override { return first; }
  void setFirstIndex(int index) override { first = index; }
  int entryOfFocus() const override { return focusedEntry; }
  bool commitPage() override {
    ++commits;
    return commitSucceeds;
  }
  void refreshPage() override { refreshed.push_back({catalog_.currentLetter(), first}); }
  void markEntry(int entry, catalog::EntryMark mark) override { marks.emplace_back(entry, mark); }
  void showMatch(int entry, int field, int start, int length) override { matches.push_back({entry, field, start, length}); }
  void openDetailsOnMatch(const std::string& text) override {
    detailsOpened.push_back(text);
    if (insideDetails) insideDetails();
  }
  bool ask(const catalog::Question& question) override { return answer(question); }
  void notify(const platform::Notice& notice) override { notices.push_back(notice); }

  struct Spread {
    char letter;
    int first;
    friend bool operator==(const Spread&, const Spread&) = default;
  };
  struct Match {
    int entry, field, start, length;
    friend bool operator==(const Match&, const Match&) = default;
  };

  int first = 0;
  int focusedEntry = -1;
  bool commitSucceeds = true;
  int commits = 0;
  std::vector<Spread> refreshed;
  std::vector<std::pair<int, catalog::EntryMark>> marks;
  std::vector<Match> matches;
  std::vector<std::string> detailsOpened;
  std::function<void()> insideDetails;

 private:
  catalog::CatalogSession& open_;
  catalog::CatalogFile& catalog_;
};

}  // namespace detailstest
