/*
 * Runs details-window sessions with scripted answers and checks where each record ends up. Opening
 * a session on a record takes it out of its letter, and the session holds it from then on. commit,
 * step, newRecord and search receive the edited form and try to file it, while cancel takes no
 * form and goes back to the record as it was when shown. Questions are answered from view.answers,
 * which has to be filled before the call that asks. A record on show is missing from its letter,
 * so the stored result appears there once the session has closed or moved on.
 */
#include "catalog/details/DetailsSession.h"

#include <memory>

#include "DetailsTesting.h"
#include "catalog/details/DetailsMessages.h"

using catalog::DetailsSession;
using catalog::Leaving;
using catalog::RecordField;
using catalog::RecordForm;
using catalog::Shown;
using catalog::StepDirection;
using catalogtest::file;
using catalogtest::makeRecord;
using catalogtest::titlesOf;

namespace {

class DetailsSessionTest : public detailstest::ProgramState {
 protected:
  // A session on record `index` of `letter`, taken out the way the contents window does.
  std::unique_ptr<DetailsSession> openOn(char letter, int index) {
    // The letter has to be set first: takeRecord gets only an index and takes from the current
    // letter, and the session remembers this letter to return to when it is destroyed.
    catalog.setLetter(letter);
    return std::make_unique<DetailsSession>(open, index, catalog.takeRecord(index), view);
  }
  std::unique_ptr<DetailsSession> openNew(char letter, int index) {
    catalog.setLetter(letter);
    // The null record is what makes the session a new one: there is nothing to take out of the
    // catalogue and nothing for Cancel to bring back.
    return std::make_unique<DetailsSession>(open, index, nullptr, view);
  }
  // Edits a copy of the form, as typing in the window would; the session learns of the change only
  // when the form is passed to one of its calls.
  static RecordForm retitled(DetailsSession& s, const char* title) {
    RecordForm form = s.formToShow();
    form[RecordField::title] = title;
    return form;
  }
  void fillLetterFull(char letter) {
    // The titles differ (Q100000, Q100001 and so on) and all file under the given letter, which
    // afterwards takes no further record.
    for (int i = 0; i < catalog::LetterCollection::kMaxCount; ++i)
      file(catalog, makeRecord({std::string(1, letter) + std::to_string(100000 + i)}));
  }
  // Counts filed records only. One held by an open session is in no letter, so a test closes the
  // session before it compares totals.
  int total() const {
    int n = 0;
    for (const auto& l : catalog.letters()) n += l.count();
    return n;
  }
  // Sessions keep using this view after they are opened, so answers may be set later. As a fixture
  // member it outlives the sessions, which are locals of the test body.
  detailstest::ScriptedView view;
};

}  // namespace

TEST_F(DetailsSessionTest, ANewRecordIsDroppedByCancelAndNeedsATitleForOk) {
  fill({"Bob"});
  {
    auto s = openNew('B', 1);
    EXPECT_EQ(s->formToShow(), RecordForm{});
    EXPECT_EQ(s->cancel(), Leaving::Closed);
  }
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bob"});

  auto s = openNew('B', 1);
  RecordForm form;
  form[RecordField::author] = "Nobody";
  // One answer for each commit: "no" keeps the window open, "yes" closes it and drops the record
  // although an author was typed.
  view.answers = {false, true};
  EXPECT_EQ(s->commit(form), Leaving::StaysOpen);
  EXPECT_EQ(s->commit(form), Leaving::Closed);
  EXPECT_EQ(view.asked, (std::vector<catalog::Question>{catalog::emptyTitleQuestion(), catalog::emptyTitleQuestion()}));
  s.reset();
  EXPECT_EQ(total(), 1);
}

TEST_F(DetailsSessionTest, OkRefilesUnderTheNewTitleAndTheOpeningLetterComesBack) {
  fill({"Abe", "Bob", "Zoe"});
  auto s = openOn('B', 0);
  EXPECT_EQ(catalog.letter('B').count(), 0);  // out of its letter while shown
  RecordForm form = retitled(*s, "Zed");
  EXPECT_EQ(s->commit(form), Leaving::Closed);
  EXPECT_EQ(titlesOf(catalog.letter('Z')), (std::vector<std::string>{"Zed", "Zoe"}));
  // Moves the catalogue elsewhere to show that it is the session's destruction, not commit, that
  // returns to 'B', the letter current when it was opened.
  catalog.setLetter('Q');
  s.reset();
  EXPECT_EQ(catalog.currentLetter(), 'B');
}

TEST_F(DetailsSessionTest, CancelFilesTheRecordAsItWasShown) {
  file(catalog, makeRecord({"Bob", "Author", "Sci", "Co", "2nd", "300", "isbn", "1965", "Pub", "(c)", "K1", "Shelf",
                            "notes", "critics"}));
  // Taken before the session opens, because afterwards the record is no longer in 'B' to be read.
  const RecordForm before = catalog::formOf(&catalog.letter('B').at(0));
  auto s = openOn('B', 0);
  RecordForm form = retitled(*s, "Zed");
  form[RecordField::notes] = "changed";
  // The edits in form were never handed to the session, so all fourteen fields must come back as
  // they were.
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(catalog::formOf(&catalog.letter('B').at(0)), before);

  // A step files the record it leaves; Cancel then restores only the record now shown.
  s = openOn('B', 0);
  EXPECT_EQ(s->step(form, StepDirection::Next), Shown::Record);  // the only record: shown again
  EXPECT_EQ(s->formToShow()[RecordField::title], "Zed");
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  ASSERT_EQ(titlesOf(catalog.letter('Z')), std::vector<std::string>{"Zed"});
  EXPECT_EQ(catalog.letter('Z').at(0).field(RecordField::notes), "changed");
  EXPECT_TRUE(catalog.letter('B').empty());
}

TEST_F(DetailsSessionTest, SteppingWalksTheWholeCatalogueAndStopsAtItsEnds) {
  fill({"Abe", "Cat", "Cow", "Gnu"});
  auto s = openOn('A', 0);
  EXPECT_EQ(s->step(s->formToShow(), StepDirection::Previous), Shown::Record);
  EXPECT_EQ(s->formToShow()[RecordField::title], "Abe");
  // Gnu is listed twice because a step beyond the last record shows that record again. The steps
  // also cross letters without records, and the current letter follows the record shown.
  const char* forward[] = {"Cat", "Cow", "Gnu", "Gnu"};
  for (const char* want : forward) {
    EXPECT_EQ(s->step(s->formToShow(), StepDirection::Next), Shown::Record);
    EXPECT_EQ(s->formToShow()[RecordField::title], want);
    EXPECT_EQ(catalog.currentLetter(), want[0]);
  }
  EXPECT_EQ(s->step(s->formToShow(), StepDirection::Previous), Shown::Record);
  EXPECT_EQ(s->formToShow()[RecordField::title], "Cow");
  // A changed title is filed at its new place first, and the step starts from there.
  EXPECT_EQ(s->step(retitled(*s, "Aardvark"), StepDirection::Next), Shown::Record);
  EXPECT_EQ(s->formToShow()[RecordField::title], "Abe");
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(titlesOf(catalog.letter('A')), (std::vector<std::string>{"Aardvark", "Abe"}));
  // Cow became Aardvark, so the four records are now Aardvark, Abe, Cat and Gnu: a retitled record
  // is moved, not duplicated.
  EXPECT_EQ(total(), 4);
}

TEST_F(DetailsSessionTest, LeavingARecordWithoutTitleAsksAndYesThrowsItAway) {
  fill({"Abe", "Bob", "Cat"});
  auto s = openOn('B', 0);
  view.answers = {false};
  // "No" leaves Bob in the session, so the next step can ask about him again.
  EXPECT_EQ(s->step(retitled(*s, ""), StepDirection::Next), Shown::Unchanged);
  view.answers = {true};
  // Yes: Bob is gone; the step goes on from the first record of the catalogue.
  EXPECT_EQ(s->step(retitled(*s, ""), StepDirection::Next), Shown::Record);
  // With Bob gone the step starts from Abe, the first record, and Next from there gives Cat.
  EXPECT_EQ(s->formToShow()[RecordField::title], "Cat");
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(total(), 2);
  EXPECT_EQ(catalog.letter('B').count(), 0);
}

TEST_F(DetailsSessionTest, AfterTheLastRecordIsThrownAwayTheTextsOnShowAreNotLost) {
  fill({"Bob"});
  auto s = openOn('B', 0);
  view.answers = {true};
  // With the catalogue empty there is no record to move to. Unchanged leaves the typed texts on
  // show, while the session holds no record and its index is -1.
  EXPECT_EQ(s->step(retitled(*s, ""), StepDirection::Previous), Shown::Unchanged);
  EXPECT_EQ(s->record(), nullptr);
  EXPECT_EQ(s->recordIndex(), -1);
  // Cancel would bring Bob back; typing a title and OK files what is on show.
  EXPECT_EQ(s->commit(retitled(*s, "Typed after")), Leaving::Closed);
  s.reset();
  EXPECT_EQ(titlesOf(catalog.letter('T')), std::vector<std::string>{"Typed after"});
  EXPECT_EQ(total(), 1);

  s = openOn('T', 0);
  view.answers = {true};
  EXPECT_EQ(s->step(retitled(*s, ""), StepDirection::Next), Shown::Unchanged);
  // The same situation left by Cancel: the thrown-away record is filed again, because no other
  // record has taken its place on show.
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(titlesOf(catalog.letter('T')), std::vector<std::string>{"Typed after"});
}

TEST_F(DetailsSessionTest, NewFilesTheRecordAndStartsABlankOne) {
  fill({"Bob"});
  auto s = openOn('B', 0);
  EXPECT_EQ(s->newRecord(retitled(*s, "Bobby")), Shown::BlankTitle);
  EXPECT_TRUE(s->isNew());
  EXPECT_EQ(s->formToShow(), RecordForm{});
  // The filed Bobby is no longer this session's to restore: without a backup, Cancel would only
  // drop the blank record.
  EXPECT_EQ(s->backup(), nullptr);
  RecordForm form;
  form[RecordField::title] = "1984";  // a title starting with a digit files under 'A'
  EXPECT_EQ(s->commit(form), Leaving::Closed);
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bobby"});
  EXPECT_EQ(titlesOf(catalog.letter('A')), std::vector<std::string>{"1984"});
}

TEST_F(DetailsSessionTest, NewValuesJoinThePickListsCaseSensitively) {
  ASSERT_TRUE(open.addPickValue(catalog::ListKind::Categories, "Science"));
  auto s = openNew('A', 0);
  RecordForm form;
  form[RecordField::title] = "Cosmos";
  form[RecordField::category] = "science";
  form[RecordField::author] = "Sagan";
  form[RecordField::location] = "";
  EXPECT_EQ(s->commit(form), Leaving::Closed);
  const auto& categories = pickList(catalog::ListKind::Categories);
  EXPECT_TRUE(categories.items.contains("science"));
  EXPECT_TRUE(categories.selected.contains("science"));
  // "science" is added beside "Science" because the lists tell case apart. The empty location adds
  // nothing, and the view hears of the author before the category although the form was filled the
  // other way round.
  EXPECT_EQ(view.added, (std::vector<std::pair<catalog::ListKind, std::string>>{
                            {catalog::ListKind::Authors, "Sagan"}, {catalog::ListKind::Categories, "science"}}));
}

TEST_F(DetailsSessionTest, OnlyATypedYearIsChecked) {
  file(catalog, makeRecord({"Bob", "", "", "", "", "", "", "c1965"}));
  auto s = openOn('B', 0);
  RecordForm form = retitled(*s, "Bobby");
  form[RecordField::published] = "19x5";
  EXPECT_EQ(s->commit(form), Leaving::FixYear);
  EXPECT_EQ(view.notices, std::vector<platform::Notice>{catalog::invalidYearNotice()});
  // The typed year is compared with the text the record was shown with, not with what it holds
  // now. The first commit already stored 19x5 in the record, so comparing with that would let the
  // second one through.
  EXPECT_EQ(s->commit(form), Leaving::FixYear);  // still refused though the record now holds it
  form[RecordField::published] = "c1965";        // the stored text passes as it is
  EXPECT_EQ(s->commit(form), Leaving::Closed);
  EXPECT_EQ(catalog.letter('B').at(0).field(RecordField::published), "c1965");
}

TEST_F(DetailsSessionTest, AFullLetterKeepsTheRecordShownAndSaysWhy) {
  fillLetterFull('Q');
  fill({"Bob"});
  auto s = openOn('B', 0);
  RecordForm form = retitled(*s, "Quest");
  form[RecordField::notes] = "keep me";
  // The record cannot enter the full 'Q', so the session keeps it, with the edits already stored
  // in it, and nothing typed is lost.
  EXPECT_EQ(s->commit(form), Leaving::StaysOpen);
  ASSERT_NE(s->record(), nullptr);
  EXPECT_EQ(s->record()->field(RecordField::notes), "keep me");
  EXPECT_EQ(s->step(form, StepDirection::Next), Shown::Unchanged);
  EXPECT_EQ(s->newRecord(form), Shown::Unchanged);
  // Without a text the search would give the notice about the missing text instead of the one
  // about the full letter.
  searchState().text = "Bob";
  EXPECT_EQ(s->search(form, catalog::SearchScope::AllFields), Shown::Unchanged);
  // One notice for each of the four refused calls: commit, step, newRecord and search.
  EXPECT_EQ(view.notices, std::vector<platform::Notice>(4, catalog::letterFullNotice('Q')));
  // Cancel files the record as it was shown, at its old place.
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bob"});
  EXPECT_EQ(catalog.letter('Q').count(), catalog::LetterCollection::kMaxCount);
}

TEST_F(DetailsSessionTest, TheProgramEndFilesTheRecordAsOkWouldWithoutAsking) {
  fill({"Bob", "Cat", "Dog"});
  auto s = openOn('B', 0);
  // Nobody can answer at this point, so the call must not ask. The view has no scripted answers,
  // and a question would fail the test at once.
  s->finishForProgramEnd(retitled(*s, "Bobby"));
  s.reset();
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bobby"});

  // An empty title would ask: the record is kept as it was shown instead.
  s = openOn('C', 0);
  RecordForm form = retitled(*s, "");
  form[RecordField::author] = "typed";
  s->finishForProgramEnd(form);
  s.reset();
  EXPECT_EQ(titlesOf(catalog.letter('C')), std::vector<std::string>{"Cat"});
  EXPECT_EQ(catalog.letter('C').at(0).field(RecordField::author), "");

  // Cleared by Delete: the deletion was never confirmed by leaving, so Dog stays.
  s = openOn('D', 0);
  EXPECT_EQ(s->deleteShown(), Shown::BlankTitle);
  s->finishForProgramEnd(s->formToShow());
  s.reset();
  EXPECT_EQ(titlesOf(catalog.letter('D')), std::vector<std::string>{"Dog"});

  s = openNew('E', 0);
  // A blank new record is dropped without a question, which leaves Bobby, Cat and Dog.
  s->finishForProgramEnd(RecordForm{});
  s.reset();
  EXPECT_EQ(total(), 3);
  EXPECT_TRUE(view.asked.empty());
}

TEST_F(DetailsSessionTest, TheProgramEndKeepsTheShownRecordWhenTheNewLetterIsFull) {
  fillLetterFull('Q');
  fill({"Bob"});
  auto s = openOn('B', 0);
  s->finishForProgramEnd(retitled(*s, "Quest"));
  s.reset();
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bob"});
  EXPECT_EQ(view.notices, std::vector<platform::Notice>{catalog::letterFullNotice('Q')});
  // The edit itself waits for the rescue file.
  EXPECT_EQ(open.recordsKeptForRescue(), 1);
  // Tells the fixture's TearDown to expect the kept record; with the default of 0 it would report
  // a failure.
  keptForRescue = 1;
}

TEST_F(DetailsSessionTest, ADeletedRecordComesBackWithCancelAndGoesWithYes) {
  file(catalog, makeRecord({"Bob", "Author"}));
  fill({"Bob"});  // a second Bob after it: the first must come back first
  auto s = openOn('B', 0);
  EXPECT_EQ(s->deleteShown(), Shown::BlankTitle);
  EXPECT_EQ(s->formToShow(), RecordForm{});
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  // The two Bobs differ only in the author, which shows that the restored one is back in front of
  // the other.
  EXPECT_EQ(catalog.letter('B').at(0).field(RecordField::author), "Author");

  // The new session is built before the assignment destroys the old one. Cancel must therefore
  // have filed the record already, or index 0 would be the other Bob.
  s = openOn('B', 0);
  EXPECT_EQ(s->deleteShown(), Shown::BlankTitle);
  // Leaving a deleted record counts as leaving one without a title, so the same question confirms
  // the deletion: "no" keeps the window open, "yes" removes the record.
  view.answers = {false, true};
  EXPECT_EQ(s->commit(s->formToShow()), Leaving::StaysOpen);
  EXPECT_EQ(s->commit(s->formToShow()), Leaving::Closed);
  s.reset();
  EXPECT_EQ(catalog.letter('B').count(), 1);
  EXPECT_EQ(catalog.letter('B').at(0).field(RecordField::author), "");
}

TEST_F(DetailsSessionTest, CopyAndPasteCarryAllFieldsAcrossVisits) {
  fill({"Bob", "Cat"});
  auto s = openOn('B', 0);
  EXPECT_FALSE(s->canPaste());
  EXPECT_FALSE(s->copyRecord(retitled(*s, "")));  // an empty title copies nothing
  EXPECT_FALSE(s->canPaste());
  RecordForm form = retitled(*s, "Bob");
  form[RecordField::notes] = "edited before copying";
  EXPECT_TRUE(s->copyRecord(form));
  EXPECT_EQ(s->record()->field(RecordField::notes), "edited before copying");  // the edit stays
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  // Cancel undoes the edit in the record but not in the copy. The catalogue holds the copy rather
  // than the session, so it is still there for the next visit.
  EXPECT_EQ(catalog.letter('B').at(0).field(RecordField::notes), "");

  // A later visit pastes onto a new record: two records with the same fields, in creation order.
  s = openNew('B', 1);
  EXPECT_TRUE(s->canPaste());
  EXPECT_EQ(s->pasteRecord(), Shown::Record);
  EXPECT_EQ(s->formToShow()[RecordField::notes], "edited before copying");
  EXPECT_EQ(s->commit(s->formToShow()), Leaving::Closed);
  const catalog::LetterCollection& b = catalog.letter('B');
  ASSERT_EQ(b.count(), 2);
  EXPECT_EQ(b.at(1).field(RecordField::notes), "edited before copying");
  // The titles are equal, so the serial decides the order: the pasted record was created later and
  // stands second.
  EXPECT_LT(b.at(0).serial(), b.at(1).serial());

  // Paste, then Cancel: the record shown before the paste is filed unchanged.
  s = openOn('C', 0);
  EXPECT_EQ(s->pasteRecord(), Shown::Record);
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(titlesOf(catalog.letter('C')), std::vector<std::string>{"Cat"});
  // Pasting does not use up the copy, and cancelling the paste does not discard it.
  EXPECT_NE(catalog.copiedRecord(), nullptr);
}

TEST_F(DetailsSessionTest, SearchFindsTheShownRecordAndGoesOnFromTheMatch) {
  fill({"Abe", "Cat"});
  auto s = openOn('C', 0);
  RecordForm form = s->formToShow();
  form[RecordField::notes] = "tolstoy and Tolstoy";
  searchState().text = "TOLSTOY";
  // The search files the edited form before it looks, so it can find text that was typed but not
  // yet saved, in any case.
  EXPECT_EQ(s->search(form, catalog::SearchScope::AllFields), Shown::Match);
  EXPECT_EQ(s->match().field, catalog::fieldIndex(RecordField::notes));
  EXPECT_EQ(s->match().start, 0);
  EXPECT_EQ(s->match().length, 7);
  EXPECT_EQ(s->formToShow()[RecordField::notes], "tolstoy and Tolstoy");
  EXPECT_EQ(s->search(s->formToShow(), catalog::SearchScope::AllFields), Shown::Match);
  // The second Tolstoy starts at character 12 of the notes; the stored position is one further, at
  // 13, ready for the next search.
  EXPECT_EQ(s->match().start, 12);
  EXPECT_EQ(searchState().charPos, 13);

  // No further match: the message once, the record shown again, the position back at 'A'.
  EXPECT_EQ(s->search(s->formToShow(), catalog::SearchScope::AllFields), Shown::Record);
  EXPECT_EQ(view.notices, std::vector<platform::Notice>{catalog::searchEndNotice()});
  EXPECT_EQ(s->formToShow()[RecordField::title], "Cat");
  EXPECT_EQ(searchState().letter, 'A');
  EXPECT_EQ(searchState().charPos, 0);
  EXPECT_EQ(s->search(s->formToShow(), catalog::SearchScope::AllFields), Shown::Match);
  EXPECT_EQ(s->match().start, 0);
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  // The notes survive Cancel because the search filed them, and Cancel goes back to the record as
  // last shown, after that filing.
  EXPECT_EQ(catalog.letter('C').at(0).field(RecordField::notes), "tolstoy and Tolstoy");
}

TEST_F(DetailsSessionTest, SearchMovesToTheMatchingRecordAndCancelRestoresOnlyThat) {
  file(catalog, makeRecord({"Abe", "Tolstoy"}));
  file(catalog, makeRecord({"War", "Tolstoy"}));
  auto s = openOn('A', 0);
  EXPECT_EQ(s->search(retitled(*s, "Abel"), catalog::SearchScope::AllFields), Shown::Unchanged);
  EXPECT_EQ(view.notices, std::vector<platform::Notice>{catalog::noSearchTextNotice()});
  // Character 1 of the author field lies past the start of Abe's "Tolstoy", so the search goes on
  // to War.
  searchState().charPos = 1;  // the position from an earlier search stays in use
  searchState().fieldIndex = 1;
  searchState().text = "tolstoy";
  EXPECT_EQ(s->search(retitled(*s, "Abel"), catalog::SearchScope::AuthorOnly), Shown::Match);
  EXPECT_EQ(s->formToShow()[RecordField::title], "War");
  EXPECT_EQ(searchState().letter, 'W');
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  // Abel keeps the new title: the search filed that record before moving on, and Cancel concerns
  // only War, which is on show.
  EXPECT_EQ(titlesOf(catalog.letter('A')), std::vector<std::string>{"Abel"});
  EXPECT_EQ(titlesOf(catalog.letter('W')), std::vector<std::string>{"War"});
}

TEST_F(DetailsSessionTest, ASearchAfterThrowingTheRecordAwayNeverLosesTheRecordShownNext) {
  fill({"Abe", "Bob"});
  auto s = openOn('B', 0);
  view.answers = {true};
  searchState().text = "nowhere";
  // "Yes" removes Bob before the search runs. Nothing is found, so the session takes Abe to show,
  // and Cancel must then give him back.
  EXPECT_EQ(s->search(retitled(*s, ""), catalog::SearchScope::AllFields), Shown::Record);
  EXPECT_EQ(s->formToShow()[RecordField::title], "Abe");
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(titlesOf(catalog.letter('A')), std::vector<std::string>{"Abe"});
  EXPECT_EQ(total(), 1);  // Bob is gone, as the question said
}

TEST_F(DetailsSessionTest, CancelPutsARecordBackAtItsPlaceAmongEqualTitles) {
  file(catalog, makeRecord({"Dune", "first"}));
  file(catalog, makeRecord({"Dune", "second"}));
  auto s = openOn('D', 0);
  RecordForm form = s->formToShow();
  form[RecordField::author] = "edited";
  // Copying writes the edit into the record itself, so Cancel has to restore the field as well as
  // the place in front of "second".
  EXPECT_EQ(s->copyRecord(form), true);  // the edit is stored in the record before Cancel
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(catalog.letter('D').at(0).field(RecordField::author), "first");
}

TEST_F(DetailsSessionTest, ARecordFiledByASearchIsNotLostByDeleteAndCancel) {
  auto s = openNew('F', 0);
  RecordForm form;
  form[RecordField::title] = "Foo";
  searchState().text = "nowhere";
  // Once the search has filed Foo, the session shows it as an existing record and no longer as a
  // new one. Cancel after Delete therefore brings it back, where a new record would be dropped.
  EXPECT_EQ(s->search(form, catalog::SearchScope::AllFields), Shown::Record);
  EXPECT_EQ(s->deleteShown(), Shown::BlankTitle);
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  EXPECT_EQ(titlesOf(catalog.letter('F')), std::vector<std::string>{"Foo"});
}

TEST_F(DetailsSessionTest, TheProgramEndingWhileAQuestionOrNoticeIsUpFilesTheRecordOnce) {
  fill({"Abe", "Bob"});
  auto s = openOn('B', 0);
  const RecordForm untitled = retitled(*s, "");
  // Ends the program from inside the question that step is still waiting on. When the "yes"
  // arrives, the record is already filed as shown, so step must neither throw it away nor move on,
  // and the later Cancel must not file it twice.
  view.whileAsked = [&] { s->finishForProgramEnd(untitled); };
  view.answers = {true};
  EXPECT_EQ(s->step(untitled, StepDirection::Next), Shown::Unchanged);
  EXPECT_EQ(s->cancel(), Leaving::Closed);
  s.reset();
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bob"});
  EXPECT_EQ(total(), 2);

  s = openOn('B', 0);
  searchState().text = "nowhere";
  const RecordForm edited = retitled(*s, "Bobby");
  // The same from inside a notice: the search finds nothing, and its end message triggers the
  // program end, which files Bobby. The step that follows finds the session finished and changes
  // nothing.
  view.whileTold = [&] { s->finishForProgramEnd(edited); };
  (void)s->search(edited, catalog::SearchScope::AllFields);
  EXPECT_EQ(s->step(edited, StepDirection::Next), Shown::Unchanged);
  s.reset();
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bobby"});
  EXPECT_EQ(total(), 2);
}

TEST_F(DetailsSessionTest, AWindowThatEndsWithoutOkOrCancelStillGivesTheRecordBack) {
  fill({"Bob"});
  {
    // The step files Bobby and, as he is the only record, takes him out again to show. The end of
    // the block destroys the session, and that alone has to put him back.
    auto s = openOn('B', 0);
    (void)s->step(retitled(*s, "Bobby"), StepDirection::Next);
  }
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bobby"});
}
