// Renders the contents window on a small sample catalogue to a PNG file, offscreen, and
// with a second name the details window on its first record as well:
// render_contents CONTENTS.png [DETAILS.png] (run in an empty working directory).
#include <cstdio>
#include <cstdlib>

#include "catalog/app/MainFrame.h"
#include "catalog/colors/ColorScheme.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/data/CatalogTypes.h"
#include "catalog/data/Ordering.h"
#include "catalog/session/CatalogSession.h"
#include "platform/testing/Input.h"
#include "platform/testing/Picture.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/NoticeBox.h"

namespace {

// Used while the sample file is written, before there is a window: notices go to stderr instead of
// a message box that would wait for an answer.
class PrintNotices final : public platform::NoticeSink {
  void notify(const platform::Notice& n) override { std::fprintf(stderr, "%s: %s\n", n.caption.c_str(), n.text.c_str()); }
};

struct Book {
  const char* title;
  const char* author;
  const char* category;
};

// Eleven of the fourteen titles begin with D, so the spread pictured below is well filled; the
// other three put records under A, B and M.
constexpr Book kBooks[] = {
    {"Dead Souls", "Gogol", "Novel"},
    {"Death on the Nile", "Christie", "Crime"},
    {"Decline and Fall", "Waugh", "Novel"},
    {"Demons", "Dostoevsky", "Novel"},
    {"Der Zauberberg", "Mann", "Novel"},
    {"Dialogues", "Plato", "Philosophy"},
    {"Discourse on Method", "Descartes", "Philosophy"},
    {"Don Quixote", "Cervantes", "Novel"},
    {"Dracula", "Stoker", "Horror"},
    {"Dubliners", "Joyce", "Short stories"},
    {"Dune", "Herbert", "Science fiction"},
    {"Anna Karenina", "Tolstoy", "Novel"},
    {"Bleak House", "Dickens", "Novel"},
    {"Middlemarch", "Eliot", "Novel"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: render_contents CONTENTS.png [DETAILS.png]\n");
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  catalog::registerCatalogTypes();
  // Creates the Qt application, so the platform has to be in the environment by now. The 0 passed
  // to setenv keeps a platform the caller has already chosen.
  platform::testing::testApplication();
  {
    // The inner block limits the life of this CatalogFile: the sample is saved and the object gone
    // before the session below is created.
    PrintNotices notices;
    catalog::CatalogFile file(notices);
    file.startEmpty();
    for (const Book& b : kBooks) {
      auto record = std::make_unique<catalog::CatalogRecord>();
      record->setField(catalog::RecordField::title, b.title);
      record->setField(catalog::RecordField::author, b.author);
      record->setField(catalog::RecordField::category, b.category);
      record->setField(catalog::RecordField::publisher, "Penguin Classics");
      record->setField(catalog::RecordField::location, "Study, shelf 2");
      record->setField(catalog::RecordField::notes, "Read twice; the second time aloud.");
      record->setField(catalog::RecordField::critics, "");
      // addRecord gives back a non-null pointer for a record it did not take; the sample would
      // then be incomplete, so the run fails.
      if (file.addRecord(std::move(record))) return 1;
    }
    file.save();
  }
  platform::ui::MessageBoxNoticeSink notices;
  catalog::CatalogSession session(notices);
  catalog::MainFrame frame(session);
  frame.create();
  frame.show();
  // Letters count from 0, so 'D' - 'A' asks for letter 3.
  frame.contents()->gotoLetter('D' - 'A');
  // Lets the queued layout and paint events run, so that the picture shows the finished page.
  platform::testing::processEvents();
  bool saved = platform::testing::savePicture(frame, argv[1]);
  if (argc == 3) {
    platform::testing::UiDriver ui;
    // The handler must be registered before the command that opens the window: it runs while the
    // details window is up, and its IDCANCEL closes the window again.
    ui.expectDialog("DETAIL_DLG").run([&](platform::ui::Dialog& details) {
      platform::testing::processEvents();
      // savePicture stands before && so that the second picture is written even when the first one
      // failed, while `saved` still remembers that failure.
      saved = platform::testing::savePicture(details, argv[2]) && saved;
      details.command(platform::ui::IDCANCEL);
    });
    // The details command works on the focused entry, so the focus goes to the first cell, the
    // first record shown under D.
    frame.contents()->focusItem(catalog::bookId::firstCell);
    frame.contents()->command(catalog::bookId::details);
  }
  return saved ? 0 : 1;
}
