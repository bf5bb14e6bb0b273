// Renders the contents window on a small sample catalogue to a PNG file, offscreen:
// render_contents OUTPUT.png (run in an empty working directory).
#include <cstdio>
#include <cstdlib>

#include "catalog/app/MainFrame.h"
#include "catalog/colors/ColorScheme.h"
#include "catalog/data/CatalogTypes.h"
#include "catalog/data/Ordering.h"
#include "platform/testing/Input.h"
#include "platform/testing/Picture.h"
#include "platform/testing/UiDriver.h"

namespace {

class PrintNotices final : public platform::NoticeSink {
  void notify(const platform::Notice& n) override { std::fprintf(stderr, "%s: %s\n", n.caption.c_str(), n.text.c_str()); }
};

struct Book {
  const char* title;
  const char* author;
  const char* category;
};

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
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_contents OUTPUT.png\n");
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  catalog::registerCatalogTypes();
  platform::testing::testApplication();
  {
    PrintNotices notices;
    catalog::CatalogFile::setSerialTieBreak(catalog::SerialTieBreak::On);
    catalog::CatalogFile file(notices);
    file.startEmpty();
    for (const Book& b : kBooks) {
      auto record = std::make_unique<catalog::CatalogRecord>();
      record->setField(catalog::RecordField::title, b.title);
      record->setField(catalog::RecordField::author, b.author);
      record->setField(catalog::RecordField::category, b.category);
      record->setField(catalog::RecordField::critics, "");
      if (file.addRecord(std::move(record))) return 1;
    }
    file.save();
  }
  catalog::LoadColorScheme();
  catalog::MainFrame frame;
  frame.create();
  frame.show();
  frame.contents()->gotoLetter('D' - 'A');
  platform::testing::processEvents();
  return platform::testing::savePicture(frame, argv[1]) ? 0 : 1;
}
