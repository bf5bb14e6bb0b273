/*
 * Checks that catalog::isProgramFile, given a path and the data file's name, recognises the
 * program's own files under relative, absolute, symbolic-link and hard-link names.
 */
#include "catalog/data/ProgramFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"

TEST(ProgramsOwnFiles, AreKnownHoweverTheyAreNamedOrLinked) {
  testsupport::TempDir dir(testsupport::TempDir::Enter::Yes);
  testsupport::writeFile("books.dat", "catalogue");
  testsupport::writeFile("color_t.lst", "templates");
  std::filesystem::create_symlink("books.dat", "link-to-books.dat");
  std::filesystem::create_hard_link("books.dat", "second-name.txt");
  std::filesystem::create_hard_link("color_t.lst", "colours.txt");
  // The directory has to exist for ./sub/../books.dat to resolve.
  std::filesystem::create_directory("sub");
  struct Case {
    std::string name;
    bool own;
  };
  // books.$$$ and data.rpt are never created here, so they must be recognised by name alone;
  // sub/data.rpt has a matching name in another directory and is refused.
  const Case cases[] = {
      {"books.dat", true},
      {dir.file("books.dat"), true},
      {"./sub/../books.dat", true},
      {"link-to-books.dat", true},
      {"second-name.txt", true},
      {"books.$$$", true},
      {".books.dat.lock", true},
      {"data.rpt", true},
      {"color_t.lst", true},
      {"colours.txt", true},
      {"author.cmb", true},
      {"sub/data.rpt", false},
      {"report.txt", false},
      {"DATA.dat", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(catalog::isProgramFile(c.name, "books.dat"), c.own);
  }
}
