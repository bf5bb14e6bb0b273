// Runs the scripted session on the catalogue in the directory it is given, for ever, as
// the program runs one (the data file locked, its journal kept); prints "ready" once the
// files are loaded, then the number of each step once it is done. The journal's kill test
// stops it with SIGKILL at random moments.
#include <unistd.h>

#include <cstdio>

#include "ScriptedSession.h"
#include "TestNotices.h"

int main(int argc, char** argv) {
  if (argc != 2 || ::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  testsupport::StderrNotices notices;
  catalog::CatalogSession session(notices);
  if (!session.lockDataFile()) return 3;
  session.load();
  session.takeUpLastSession([](const std::string&) { return true; });
  std::puts("ready");
  std::fflush(stdout);
  for (int step = 1;; ++step) {
    journaltest::runStep(session, step);
    std::printf("%d\n", step);
    std::fflush(stdout);
  }
}
