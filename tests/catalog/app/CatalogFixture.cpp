/*
 * Builds and tears down the running program around a test. A test first writes its records to the
 * data file, then starts session and frame, drives them through simulated input and reads back the
 * titles shown. The order matters: the file must exist before the start if its records are to be
 * seen, and the handlers installed on the shared test application are removed again at the end.
 */
#include "CatalogFixture.h"
#include "DistinctColours.h"

#include "catalog/details/DetailDialog.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"

namespace testsupport {

using namespace platform::ui;

namespace {

// Writing the test data should go without a word, so a notice fails the test.
class NoNotices final : public platform::NoticeSink {
  void notify(const platform::Notice& n) override { ADD_FAILURE() << "unexpected notice: " << n.text; }
};

}  // namespace

void retitle(Dialog& details, std::string_view title) {
  const int titleId = catalog::detailId::of(catalog::RecordField::title);
  details.focusItem(titleId);
  auto* edit = dynamic_cast<Edit*>(details.control(titleId));
  ASSERT_NE(edit, nullptr);
  edit->setSelection(0, -1);
  // Typing replaces the selected text, but an empty title types nothing; the selection then has to
  // be deleted by key.
  if (title.empty()) platform::testing::pressKey(VK_DELETE);
  platform::testing::typeKeys(title);
}

void CatalogFixture::writeCatalog(const std::vector<std::string>& entries) {
  NoNotices notices;
  catalog::CatalogFile file(notices);
  file.startEmpty();
  for (const std::string& entry : entries) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    std::size_t from = 0;
    // Splits at the bars and pads with empty fields. "Alpha|Ann" gives "Alpha" with from = 6, then
    // "Ann" with from = 10, one past the size of 9, which makes the remaining fields "".
    for (int f = 0; f < catalog::kFieldCount; ++f) {
      const std::size_t bar = entry.find('|', from);
      record->appendField(from <= entry.size() ? std::string_view(entry).substr(from, bar - from) : "");
      from = bar == std::string::npos ? entry.size() + 1 : bar + 1;
    }
    EXPECT_EQ(file.addRecord(std::move(record)), nullptr);
  }
  file.save();
  ASSERT_EQ(file.status(), catalog::FileStatus::Usable);
}

void CatalogFixture::startProgram(bool locked) {
  session = std::make_unique<catalog::CatalogSession>(notices);
  if (locked) {
    ASSERT_TRUE(session->lockDataFile());
  }
  // Colours of their own where no colour file says otherwise, so that swapped ones show.
  session->setColours(distinctColours());
  frame = std::make_unique<catalog::MainFrame>(*session);
  // As the program does: a polite end closes the frame once everything modal unwound.
  platform::testing::testApplication().setPoliteEndHandler([frame = frame.get()] { frame->endPolitely(); });
  frame->create();
  ASSERT_NE(frame->contents(), nullptr);
  platform::testing::testApplication().accelerators().install(catalog::hotkeys(), frame->contents());
  frame->show();
  platform::testing::activate(*frame);
  platform::testing::processEvents();
}

CatalogFixture::~CatalogFixture() {
  // Checked before closing, and only if the test got as far as creating a session.
  if (session) {
    EXPECT_EQ(session->recordsKeptForRescue(), 0) << "records left for a rescue folder";
  }
  closeProgram();
  platform::testing::testApplication().setPoliteEndHandler(nullptr);
}

void CatalogFixture::closeProgram() {
  // Tests may close the program themselves; the destructor's second call then ends here.
  if (!frame || !frame->exists()) return;
  frame->post(WM_SYSCOMMAND, SC_CLOSE);
  // The first round handles the posted close, the second what that queued in turn.
  platform::testing::processEvents();
  platform::testing::processEvents();
  platform::testing::testApplication().accelerators().install({}, nullptr);
}

std::vector<std::string> CatalogFixture::shownTitles() {
  std::vector<std::string> titles;
  for (int e = 0; e < catalog::PageBinder::kEntriesPerSpread; ++e) {
    // An entry takes three cells with the title first: entry 2 has its title in cell 6. Blank
    // entries are left out, so the size of the result is the number of titles shown.
    std::string t = contents().binder().cell(e * 3).text();
    if (!t.empty()) titles.push_back(t);
  }
  return titles;
}

}  // namespace testsupport
