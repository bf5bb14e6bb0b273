// The session's journal in the running program: a record filed from the details window
// is in the journal before any end, a clean end removes it, a start after a session that
// did not end asks before the first page (Yes applies, No keeps a rescue folder), a journal
// beside a catalogue this copy holds no lock on is left alone, and a lost display saves
// what the close would, the details window's record too.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/data/DataFileLock.h"
#include "catalog/data/Rescue.h"
#include "catalog/details/DetailDialog.h"
#include "catalog/journal/Recovery.h"
#include "catalog/journal/SessionJournal.h"
#include "catalog/lists/PickLists.h"
#include "platform/base/FileLock.h"
#include "platform/base/Windows1252.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Message.h"

using namespace platform::ui;
using namespace platform::testing;
namespace fs = std::filesystem;
using testsupport::retitle;

namespace {

namespace book = catalog::bookId;
namespace details = catalog::detailId;

class IgnoredNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice&) override {}
};

std::vector<std::string> titlesIn(const std::string& path) {
  IgnoredNotices notices;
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
  SessionJournalWindowTest() {
    const char* state = std::getenv("XDG_STATE_HOME");
    savedState_ = state != nullptr ? std::optional<std::string>(state) : std::nullopt;
    setenv("XDG_STATE_HOME", stateHome_.path().c_str(), 1);
    writeCatalog({"Alpha", "Beta"});
  }
  ~SessionJournalWindowTest() override {
    closeProgram();
    catalog::unlockDataFile();
    if (savedState_) setenv("XDG_STATE_HOME", savedState_->c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
  }
  // As the program starts: with the data file's lock.
  void startLocked() {
    ASSERT_TRUE(catalog::lockDataFile(platform::absolutePath("DATA.dat"), notices_));
    startProgram();
  }
  // What a session killed after filing "Gamma" leaves beside DATA.dat.
  void leaveKilledSession() {
    catalog::LoadColorScheme();
    catalog::loadPickLists();
    catalog::CatalogFile file(notices_);
    file.load();
    catalog::SessionJournal journal(file);
    auto record = std::make_unique<catalog::CatalogRecord>();
    record->appendField("Gamma");
    ASSERT_EQ(file.addRecord(std::move(record)), nullptr);
    journal.commit();
  }
  std::vector<fs::path> rescueFolders() const {
    std::vector<fs::path> folders;
    const fs::path state = stateHome_.path() / "tomevox";
    if (fs::exists(state))
      for (const auto& entry : fs::directory_iterator(state)) folders.push_back(entry.path());
    return folders;
  }
  static std::string journalFile() { return catalog::journalFileOf(platform::absolutePath("DATA.dat")); }
  static const char* question() {
    return "The last session on this catalogue ended without saving. 1 change was kept.\rApply them now?";
  }

  IgnoredNotices notices_;

 private:
  testsupport::TempDir stateHome_;
  std::optional<std::string> savedState_;
};

TEST_F(SessionJournalWindowTest, ARecordFiledIsInTheJournalAtOnceAndACleanEndRemovesIt) {
  startLocked();
  ui.expectDialog("DETAIL_DLG").run([](Dialog& d) {
    retitle(d, "Aleph");
    click(d, details::ok);
  });
  contents().focusItem(book::firstCell);
  click(contents(), book::details);
  processEvents();
  EXPECT_EQ(titlesIn("DATA.dat"), (std::vector<std::string>{"Alpha", "Beta"}));
  const catalog::FoundJournal found = catalog::findJournal(platform::absolutePath("DATA.dat"));
  EXPECT_EQ(found.kind, catalog::FoundJournal::Kind::Changes);
  EXPECT_EQ(found.changes.size(), 1U);

  closeProgram();
  EXPECT_EQ(titlesIn("DATA.dat"), (std::vector<std::string>{"Aleph", "Beta"}));
  EXPECT_FALSE(fs::exists(journalFile()));
}

TEST_F(SessionJournalWindowTest, YesAppliesTheChangesOfASessionThatDidNotEnd) {
  leaveKilledSession();
  ui.expectMessageBox("WARNING").withText(question()).answer(IDYES);
  startLocked();
  EXPECT_EQ(contents().catalog().letter('G').count(), 1);
  // Killed again before any end: the applied change is still kept.
  EXPECT_EQ(catalog::findJournal(platform::absolutePath("DATA.dat")).changes.size(), 1U);
  closeProgram();
  EXPECT_EQ(titlesIn("DATA.dat"), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_FALSE(fs::exists(journalFile()));
  EXPECT_TRUE(rescueFolders().empty());
}

TEST_F(SessionJournalWindowTest, NoKeepsTheChangedCatalogueInARescueFolderThatTheMessageNames) {
  leaveKilledSession();
  ui.expectMessageBox("WARNING").withText(question()).answer(IDNO);
  ui.expectMessageBox("INFORMATION");
  startLocked();
  EXPECT_EQ(contents().catalog().letter('G').count(), 0);
  EXPECT_FALSE(fs::exists(journalFile()));
  const std::vector<fs::path> folders = rescueFolders();
  ASSERT_EQ(folders.size(), 1U);
  EXPECT_EQ(titlesIn((folders[0] / catalog::kRescuedCatalogueName).string()),
            (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  ASSERT_FALSE(ui.messageBoxes().empty());
  EXPECT_NE(ui.messageBoxes().back().text.find(platform::fromUtf8(folders[0].string())), std::string::npos);
  closeProgram();
  EXPECT_EQ(titlesIn("DATA.dat"), (std::vector<std::string>{"Alpha", "Beta"}));
}

// Another copy holds the lock (or none can be had): that copy may be writing the journal.
TEST_F(SessionJournalWindowTest, AJournalBesideACatalogueThisCopyHasNoLockOnIsLeftAlone) {
  leaveKilledSession();
  const std::string before = testsupport::readFile(journalFile());
  startProgram();
  EXPECT_EQ(contents().catalog().letter('G').count(), 0);
  closeProgram();
  EXPECT_EQ(testsupport::readFile(journalFile()), before);
}

// The display goes while the details window shows an edit: what the close would save is
// saved at once, the edit with it, and the lock is let go.
TEST_F(SessionJournalWindowTest, ALostDisplaySavesTheOpenEditAndLetsGoOfTheLock) {
  startLocked();
  DisplayLossGuard guard([this] { contents().saveForLostDisplay(); });
  ui.expectDialog("DETAIL_DLG").run([](Dialog& d) {
    retitle(d, "Aleph");
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
  });
  contents().focusItem(book::firstCell);
  click(contents(), book::details);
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
