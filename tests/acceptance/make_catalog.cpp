// Writes DATA.dat in the current directory: N records spread over the letters, with
// authors, categories and publishers, for tests that drive the real program:
// make_catalog N [AUTHORS] (AUTHORS > 0: "Author 01" to "Author AUTHORS" in turn instead
// of five famous names)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalog/data/CatalogFile.h"
#include "catalog/data/CatalogTypes.h"
#include "catalog/data/Ordering.h"

namespace {

class PrintNotices final : public platform::NoticeSink {
  void notify(const platform::Notice& n) override { std::fprintf(stderr, "%s: %s\n", n.caption.c_str(), n.text.c_str()); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_catalog N [AUTHORS]\n");
    return 2;
  }
  catalog::registerCatalogTypes();
  PrintNotices notices;
  catalog::CatalogFile file(notices);
  file.startEmpty();
  const int n = std::atoi(argv[1]);
  const int authors = argc == 3 ? std::atoi(argv[2]) : 0;
  static const char* const kAuthors[] = {"Tolstoy", "Austen", "Borges", "Calvino", "Dickens"};
  static const char* const kCategories[] = {"Fiction", "Poetry", "History", "Science"};
  for (int i = 0; i < n; ++i) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    const std::string title = std::string(1, static_cast<char>('A' + (i * 7) % 26)) + "title " + std::to_string(i);
    record->setField(catalog::RecordField::title, title);
    char numbered[24];
    std::snprintf(numbered, sizeof numbered, "Author %02d", authors > 0 ? i % authors + 1 : 0);
    record->setField(catalog::RecordField::author, authors > 0 ? numbered : kAuthors[i % 5]);
    record->setField(catalog::RecordField::category, kCategories[i % 4]);
    record->setField(catalog::RecordField::publisher, "Publisher " + std::to_string(i % 3));
    record->setField(catalog::RecordField::critics, "");
    if (file.addRecord(std::move(record))) return 1;
  }
  file.save();
  return file.status() == catalog::FileStatus::Usable ? 0 : 1;
}
