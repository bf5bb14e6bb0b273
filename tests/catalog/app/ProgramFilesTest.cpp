// The program built in the build tree finds what it shows beside itself, as an installed
// one does: the pictures in "resources" and the help document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalog/controls/AboutDialog.h"
#include "catalog/controls/BookSpine.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Resources.h"

TEST(ProgramFiles, TheBuiltProgramFindsItsPicturesAndHelpBesideItself) {
  platform::testing::testApplication();
  const std::string programDir = TOMEVOX_PROGRAM_DIR;
  EXPECT_TRUE(std::filesystem::is_regular_file(programDir + "/tomevox.hlp"));
  const std::string before = platform::ui::resourceDirectory();
  platform::ui::setResourceDirectory(programDir + "/resources");
  EXPECT_TRUE(platform::ui::hasBitmap(catalog::BookSpine::kPicture));
  // The About dialog's picture control 320 shows picture 1320, the program's own.
  EXPECT_TRUE(platform::ui::hasBitmap("1320"));
  const platform::ui::ControlTemplate& picture = catalog::aboutDialog().controls[1];
  EXPECT_EQ(picture.id, 320);
  EXPECT_EQ(picture.kind, platform::ui::ControlKind::Picture);
  EXPECT_EQ(picture.text, nullptr) << "a picture control without a name shows id + 1000";
  platform::ui::setResourceDirectory(before);
}

TEST(ProgramFiles, TheHelpDocumentHasASectionOnEveryDialogOfTheContentsWindow) {
  std::ifstream in(std::string(TOMEVOX_PROGRAM_DIR) + "/tomevox.hlp");
  std::stringstream text;
  text << in.rdbuf();
  const std::string help = text.str();
  for (const char* section : {"filters", "colors", "print", "summary", "lists", "search", "export-import"}) {
    SCOPED_TRACE(section);
    EXPECT_NE(help.find("<h2 id=\"" + std::string(section) + "\">"), std::string::npos);
    EXPECT_NE(help.find("<a href=\"#" + std::string(section) + "\">"), std::string::npos) << "listed in the contents";
  }
}
