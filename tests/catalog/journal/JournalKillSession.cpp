// Runs the scripted session on the catalogue in the directory it is given, for ever, with
// its journal; prints "ready" once the files are loaded, then the number of each step once
// its change is committed. The journal's kill test stops it with SIGKILL at random moments.
#include <unistd.h>

#include <cstdio>

#include "ScriptedSession.h"
#include "catalog/journal/SessionJournal.h"

namespace {

class StderrNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& n) override { std::fprintf(stderr, "%s: %s\n", n.caption.c_str(), n.text.c_str()); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || ::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  catalog::CatalogFile::setSerialTieBreak(catalog::SerialTieBreak::On);
  catalog::LoadColorScheme();
  catalog::loadPickLists();
  StderrNotices notices;
  catalog::CatalogFile catalog(notices);
  catalog.load();
  if (catalog.status() != catalog::FileStatus::Usable) return 3;
  catalog::SessionJournal journal(catalog);
  std::puts("ready");
  std::fflush(stdout);
  for (int step = 1;; ++step) {
    journaltest::runStep(catalog, step);
    journal.commit();
    std::printf("%d\n", step);
    std::fflush(stdout);
  }
}
