/*
 * Runs the contents window's text search against a fake page that records what it was asked to
 * show. The search position (letter, record, field, character) lives in the session's search
 * state, so successive searches in a test continue from one another. A match in a field with a
 * cell on the page is reported through page.matches, and one in another field through
 * openDetailsOnMatch.
 */
#include "catalog/details/ContentsSearch.h"

#include "DetailsTesting.h"
#include "catalog/details/DetailsMessages.h"

using catalog::SearchScope;

using catalogtest::file;
using catalogtest::makeRecord;
using detailstest::FakePage;

namespace {

class ContentsSearchTest : public detailstest::ProgramState {
 protected:
  // Goes through takeSearchText first, as it decides whether the stored position survives;
  // repeating a text therefore continues the search, while a different text restarts it at 'A'.
  bool search(std::string_view text, SearchScope scope = SearchScope::AllFields) {
    catalog::takeSearchText(searchState(), text);
    return catalog::searchFound(page, scope);
  }
  // The page refers to the session in the base class, which is constructed before this member and
  // destroyed after it.
  FakePage page{open};
};

}  // namespace

TEST_F(ContentsSearchTest, EachSearchFindsTheNextOccurrenceUntilTheEndThenStartsOver) {
  file(catalog, makeRecord({"Anna Karenina", "Tolstoy"}));
  file(catalog, makeRecord({"Peace", "", "", "", "", "", "", "", "", "", "", "", "read tolstoy, then Tolstoy again"}));
  // The letter on show does not decide where a search begins: the page stands at 'M', yet the
  // first match comes from 'A', where the search state starts.
  catalog.setLetter('M');
  page.first = 0;

  ASSERT_TRUE(search("tolstoy"));
  EXPECT_EQ(page.matches, (std::vector<FakePage::Match>{{0, 1, 0, 7}}));
  EXPECT_EQ(page.refreshed.back(), (FakePage::Spread{'A', 0}));

  // A match in a field without a cell opens the details window at the match.
  page.insideDetails = [this] {
    EXPECT_EQ(searchState().letter, 'P');
    EXPECT_EQ(searchState().fieldIndex, 12);
    EXPECT_EQ(searchState().charPos, 5);
  };
  ASSERT_TRUE(search("tolstoy"));
  EXPECT_EQ(page.detailsOpened, std::vector<std::string>{"tolstoy"});
  // While the details window is open the position is the match itself (19, the second Tolstoy in
  // the notes); once it closes the position moves one further, to 20, so that the next search
  // cannot find the same match again.
  page.insideDetails = [this] { EXPECT_EQ(searchState().charPos, 19); };
  ASSERT_TRUE(search("TOLSTOY"));  // the same text in other case goes on from there
  EXPECT_EQ(page.detailsOpened.size(), 2u);
  EXPECT_EQ(searchState().charPos, 20);

  page.first = 0;
  catalog.setLetter('M');
  EXPECT_FALSE(search("tolstoy"));
  EXPECT_EQ(page.notices, std::vector<platform::Notice>{catalog::searchEndNotice()});
  EXPECT_EQ(page.refreshed.back(), (FakePage::Spread{'M', 0}));  // the page shown before
  EXPECT_EQ(catalog.currentLetter(), 'M');
  EXPECT_EQ(searchState().letter, 'A');

  // The failed search put the position back at 'A', so the same text finds Anna Karenina's author
  // again without a second notice.
  ASSERT_TRUE(search("tolstoy"));
  EXPECT_EQ(page.matches.size(), 2u);
  EXPECT_EQ(page.matches.back(), (FakePage::Match{0, 1, 0, 7}));
  EXPECT_EQ(page.notices.size(), 1u);
}

TEST_F(ContentsSearchTest, TheMatchIsShownInTheSpreadThatHoldsIt) {
  for (int i = 0; i < 14; ++i) file(catalog, makeRecord({"Cat " + std::to_string(10 + i)}));
  ASSERT_TRUE(search("Cat 23", SearchScope::TitleOnly));
  // Cat 23 is the fourteenth record, index 13: the spread starting at 12 shows it as entry 1.
  EXPECT_EQ(page.first, 12);
  EXPECT_EQ(page.matches, (std::vector<FakePage::Match>{{1, 0, 0, 6}}));
  EXPECT_EQ(page.commits, 1);
}

TEST_F(ContentsSearchTest, AChangedScopeGoesOnFromTheStoredPosition) {
  file(catalog, makeRecord({"On Tolstoy", "Tolstoy"}));
  file(catalog, makeRecord({"Tolstoy", "Tolstoy"}));
  file(catalog, makeRecord({"Tolstoy later"}));
  ASSERT_TRUE(search("tolstoy", SearchScope::AuthorOnly));
  EXPECT_EQ(page.matches.back(), (FakePage::Match{0, 1, 0, 7}));
  ASSERT_TRUE(search("tolstoy", SearchScope::TitleOnly));  // the same record's title, from character 1
  EXPECT_EQ(page.matches.back(), (FakePage::Match{0, 0, 3, 7}));
  ASSERT_TRUE(search("tolstoy", SearchScope::AuthorOnly));  // the next record's author
  EXPECT_EQ(page.matches.back(), (FakePage::Match{0, 1, 0, 7}));
  EXPECT_EQ(catalog.currentLetter(), 'T');
  ASSERT_TRUE(search("tolstoy", SearchScope::TitleOnly));  // its title starts too early: the next one
  EXPECT_EQ(page.matches.back(), (FakePage::Match{1, 0, 0, 7}));
  EXPECT_EQ(searchState().fieldIndex, 0);
}

TEST_F(ContentsSearchTest, ASearchMadeInsideTheDetailsWindowKeepsThePositionItReached) {
  file(catalog, makeRecord({"Alpha", "", "", "", "", "", "", "", "", "", "", "", "needle"}));
  file(catalog, makeRecord({"Zulu", "", "", "", "", "", "", "", "", "", "", "", "needle"}));
  // Stands for a search made in the window that moved to another record. The position is then left
  // as found: charPos stays 1 and is not advanced past the match in Alpha.
  page.insideDetails = [this] {
    searchState().letter = 'Z';
    searchState().recIndex = 0;
    searchState().fieldIndex = 12;
    searchState().charPos = 1;
  };
  ASSERT_TRUE(search("needle"));
  EXPECT_EQ(searchState().letter, 'Z');
  EXPECT_EQ(searchState().charPos, 1);
}

TEST_F(ContentsSearchTest, AnEmptyTextSaysSoAndKeepsThePosition) {
  searchState().letter = 'K';
  searchState().recIndex = 3;
  // Calls searchFound directly, since the text is still empty; the refusal comes before the page
  // is committed or refreshed.
  EXPECT_FALSE(catalog::searchFound(page, SearchScope::AllFields));
  EXPECT_EQ(page.notices, std::vector<platform::Notice>{catalog::noSearchTextNotice()});
  EXPECT_EQ(page.commits, 0);
  EXPECT_TRUE(page.refreshed.empty());
  EXPECT_EQ(searchState().letter, 'K');
  EXPECT_EQ(searchState().recIndex, 3);
}

TEST_F(ContentsSearchTest, AFailedCommitDoesNotStopTheSearch) {
  file(catalog, makeRecord({"Dune"}));
  page.commitSucceeds = false;
  EXPECT_TRUE(search("une"));
  EXPECT_EQ(page.matches, (std::vector<FakePage::Match>{{0, 0, 1, 3}}));
}

TEST_F(ContentsSearchTest, OnlyADifferentTextStartsTheSearchOver) {
  struct Case {
    const char* name;
    const char* text;
    bool startsOver;
  };
  const Case cases[] = {
      {"the same text", "tolstoy", false},
      {"other case", "TOLSTOY", false},
      {"other text", "Tolstoi", true},
      {"a longer text", "tolstoys", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    searchState().text = "tolstoy";
    searchState().letter = 'K';
    searchState().charPos = 4;
    // The new spelling is stored even when only the case differs, although the position is kept.
    catalog::takeSearchText(searchState(), c.text);
    EXPECT_EQ(searchState().text, c.text);
    EXPECT_EQ(searchState().letter, c.startsOver ? 'A' : 'K');
    EXPECT_EQ(searchState().charPos, c.startsOver ? 0 : 4);
  }
  // A text of 70 characters is stored with kMaxText characters.
  catalog::takeSearchText(searchState(), std::string(70, 'x'));
  EXPECT_EQ(searchState().text, std::string(catalog::SearchState::kMaxText, 'x'));
}
