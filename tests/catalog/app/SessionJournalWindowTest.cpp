// The session's journal in the running program: a record filed from the details window
// is in the journal before any end and a clean end removes it; the question about a
// session that did not end comes before the first page; a lost display saves what the
// close would, the details window's record too.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/details/DetailDialog.h"
#include "catalog/journal/Recovery.h"
#include "catalog/journal/SessionJournal.h"
#include "platform/base/FileLock.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/Message.h"
#include "TestNotices.h"

using namespace platform::ui;
using namespace platform::testing;
namespace fs = std::filesystem;
using testsupport::retitle;

namespace {

namespace book = catalog::bookId;
namespace details = catalog::detailId;

std::vector<std::string> titlesIn(const std::string& path) {
  testsupport::IgnoredNotices notices;
  catalog::CatalogFile file(notices);
  file.loadFrom(path);
  std::vector<std::string> titles;
  for (const catalog::LetterCollection& letter : file.letters())
    for (int i = 0; i < letter.count(); ++i) titles.emplace_back(letter.at(i).title());
  std::sort(titles.begin(), titles.end());
  return titles;
}

class SessionJournalWindowTest : public testsupport::CatalogFixture {
 protected:
  SessionJournalWindowTest() { writeCatalog({"Alpha", "Beta"}); }
  // What a session killed after filing "Gamma" leaves beside DATA.dat.
  void leaveKilledSession() {
    testsupport::IgnoredNotices quiet;
    catalog::CatalogSession killed(quiet);
    ASSERT_TRUE(killed.lockDataFile());
    killed.load();
    killed.takeUpLastSession([](const std::string&) { return true; });
    auto record = std::make_unique<catalog::CatalogRecord>();
    record->appendField("Gamma");
    ASSERT_EQ(killed.fileRecord(std::move(record)), nullptr);
  }
  // The details window of the first record: retitled, then `then` inside it.
  void editFirstRecord(std::function<void(Dialog&)> then) {
    ui.expectDialog("DETAIL_DLG").run([then](Dialog& d) {
      retitle(d, "Aleph");
      then(d);
    });
    contents().focusItem(book::firstCell);
    click(contents(), book::details);
    processEvents();
  }
  static std::string journalFile() { return catalog::journalFileOf("DATA.dat"); }
};

TEST_F(SessionJournalWindowTest, ARecordFiledIsInTheJournalAtOnceAndACleanEndRemovesIt) {
  startProgram(true);
  editFirstRecord([](Dialog& d) { click(d, details::ok); });
  EXPECT_EQ(titlesIn("DATA.dat"), (std::vector<std::string>{"Alpha", "Beta"}));
  const catalog::FoundJournal found = catalog::findJournal("DATA.dat");
  EXPECT_EQ(found.kind, catalog::FoundJournal::Kind::Changes);
  EXPECT_EQ(found.changes.size(), 1U);

  closeProgram();
  EXPECT_EQ(titlesIn("DATA.dat"), (std::vector<std::string>{"Aleph", "Beta"}));
  EXPECT_FALSE(fs::exists(journalFile()));
}

TEST_F(SessionJournalWindowTest, TheQuestionComesBeforeTheFirstPageAndYesShowsTheChanges) {
  leaveKilledSession();
  ui.expectMessageBox("WARNING").withText(catalog::recoveryQuestion(1, 0)).answer(IDYES);
  startProgram(true);
  EXPECT_EQ(contents().catalog().letter('G').count(), 1);
  closeProgram();
  EXPECT_EQ(titlesIn("DATA.dat"), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_FALSE(fs::exists(journalFile()));
}

// The display goes while the details window shows an edit: what the close would save is
// saved at once, the edit with it, and the lock is let go.
TEST_F(SessionJournalWindowTest, ALostDisplaySavesTheOpenEditAndLetsGoOfTheLock) {
  startProgram(true);
  DisplayLossGuard guard([this] { contents().saveForLostDisplay(); });
  editFirstRecord([](Dialog&) { qWarning("The X11 connection broke (error 1). Did the X11 server die?"); });
  EXPECT_EQ(titlesIn("DATA.dat"), (std::vector<std::string>{"Aleph", "Beta"}));
  EXPECT_FALSE(fs::exists(journalFile()));
  EXPECT_FALSE(fs::exists(platform::FileLock::lockFileOf(platform::absolutePath("DATA.dat"))));
}

TEST(DisplayLoss, TheMessagesThatEndTheDisplayConnectionAreToldApart) {
  struct Case {
    const char* message;
    bool fatal;
    bool ends;
  };
  const Case cases[] = {
      {"The X11 connection broke (error 1). Did the X11 server die?", false, true},
      {"The Wayland connection broke. Did the Wayland compositor die?", false, true},
      {"The Wayland connection experienced a fatal error: Protocol error", false, true},
      {"anything at all", true, true},
      {"QXcbConnection: XCB error: 3 (BadWindow)", false, false},
      {"QPainter::begin: Paint device returned engine == 0", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(endsDisplayConnection(c.message, c.fatal), c.ends);
  }
}

}  // namespace
