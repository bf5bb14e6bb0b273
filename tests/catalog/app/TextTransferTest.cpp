// Export and Import from the contents window: the options dialog, the file dialogs and
// every message, with the files they write and read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/contents/ContentsWindow.h"
#include "catalog/data/ProgramFiles.h"
#include "catalog/lists/PickLists.h"
#include "catalog/textio/ExportImportDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

namespace {

using namespace platform::ui;
using platform::testing::click;
using platform::testing::typeKeys;
using testsupport::readFile;
using testsupport::writeFile;
namespace id = catalog::textioId;

// The helpers script the options dialog and the file dialog, then click the command that opens
// both. Message boxes differ from test to test, so a test scripts its own before calling
// `exportTo` or `importFrom`.
class TextTransferTest : public testsupport::CatalogFixture {
 protected:
  void expectOptions(std::function<void(Dialog&)> choose) {
    // `choose` is moved into the closure because the dialog opens after this function has
    // returned, when a reference to the parameter would dangle. The click on OK ends the dialog,
    // so no `endWith` is needed.
    ui.expectDialog("EXP_IMP_DLG").run([choose = std::move(choose)](Dialog& d) {
      choose(d);
      click(d, IDOK);
    });
  }
  // Runs the command: `choose` sets the options, OK takes them, the file dialog answers `name`.
  void exportTo(const std::string& name, std::function<void(Dialog&)> choose = [](Dialog&) {}) {
    expectOptions(std::move(choose));
    ui.expectFileDialog(name);
    click(contents(), catalog::bookId::exportText);
  }
  void importFrom(const std::string& name, std::function<void(Dialog&)> choose = [](Dialog&) {}) {
    expectOptions(std::move(choose));
    ui.expectFileDialog(name);
    click(contents(), catalog::bookId::importText);
  }
};

// The cast to a reference throws if the control is not a CheckBox, so a wrong id fails the test
// instead of reading as unchecked.
bool checked(Dialog& d, int id) { return dynamic_cast<CheckBox&>(*d.control(id)).isChecked(); }

// Quotes around the title and author only.
void titleAndAuthorQuoted(Dialog& d) {
  click(d, id::quotes);
  // The field boxes start checked, so a click clears them; fields 0 and 1 are skipped and stay in.
  // This relies on a freshly opened dialog: a second pass would check them again.
  for (int f = 2; f < catalog::kFieldCount; ++f) click(d, id::firstField + f);
}

// The first dialog is changed and then cancelled from Export, and the second is opened from
// Import, so abandoned choices must not carry over from one command to the other.
TEST_F(TextTransferTest, OptionsOpenOnTheirDefaultsEveryTime) {
  writeCatalog({"Tides|Ann Lee"});
  startProgram();
  ui.expectDialog("EXP_IMP_DLG").run([](Dialog& d) {
    click(d, id::commas);
    click(d, id::otherDelimiterButton);
    click(d, id::firstField);
  }).endWith(IDCANCEL);
  click(contents(), catalog::bookId::exportText);
  ui.expectDialog("EXP_IMP_DLG").run([](Dialog& d) {
    EXPECT_EQ(d.caption(), "Export/Import Options");
    EXPECT_TRUE(checked(d, id::tabs));
    EXPECT_TRUE(checked(d, id::nothing));
    for (int f = 0; f < catalog::kFieldCount; ++f) EXPECT_TRUE(checked(d, id::firstField + f));
  }).endWith(IDCANCEL);
  click(contents(), catalog::bookId::importText);
  // Cancelling the options ends the command before a file is asked for.
  EXPECT_TRUE(ui.fileDialogs().empty());
}

TEST_F(TextTransferTest, MnemonicsChooseTheSeparatorAndDelimiter) {
  writeCatalog({"Tides|Ann Lee"});
  startProgram();
  ui.expectDialog("EXP_IMP_DLG").run([](Dialog& d) {
    platform::testing::pressKey('M', AltKey);
    platform::testing::pressKey('Q', AltKey);
    EXPECT_TRUE(checked(d, id::commas));
    EXPECT_TRUE(checked(d, id::quotes));
  }).endWith(IDCANCEL);
  click(contents(), catalog::bookId::exportText);
}

TEST_F(TextTransferTest, ExportWritesTheChosenFieldsAndSaysSo) {
  writeCatalog({"Tides|Ann Lee|Poetry"});
  startProgram();
  ui.expectMessageBox("Information").withText("Export Completed.");
  exportTo("out.txt", titleAndAuthorQuoted);
  // "Poetry" is field 2, which was cleared, so it leaves neither text nor separator. The last
  // chosen field is still followed by a tab, and the line ends in CR LF.
  EXPECT_EQ(readFile(dir.file("out.txt")), "\"Tides\"\t\"Ann Lee\"\t\r\n");
  ASSERT_EQ(ui.fileDialogs().size(), 1u);
  EXPECT_EQ(ui.fileDialogs()[0].kind, FileDialogKind::Save);
  EXPECT_EQ(ui.fileDialogs()[0].caption, "Export To File");
  EXPECT_EQ(ui.fileDialogs()[0].pattern, "*.txt");
  EXPECT_EQ(ui.messageBoxes().back().owner, &contents());
}

TEST_F(TextTransferTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  writeCatalog({"Tides|Ann Lee"});
  startProgram();
  writeFile(dir.file("out.txt"), "kept");
  ui.expectMessageBox("Warning").withText("File Exists. Overwrite?").answer(IDNO);
  exportTo("out.txt");
  EXPECT_EQ(readFile(dir.file("out.txt")), "kept");
  // The one box is the question itself: after No there is no completion message.
  ASSERT_EQ(ui.messageBoxes().size(), 1u);
  EXPECT_EQ(ui.messageBoxes()[0].owner, nullptr);
  EXPECT_EQ(ui.messageBoxes()[0].icon, MB_ICONINFORMATION);
  EXPECT_EQ(ui.messageBoxes()[0].buttons, MB_YESNO);

  ui.expectMessageBox("Warning").answer(IDYES);
  ui.expectMessageBox("Information").withText("Export Completed.\r1 field was written with spaces in place of line breaks or separators.");
  closeProgram();
  // The new catalogue is written while the program is closed, so that the next start loads it. Its
  // author holds a tab, which is also the default separator.
  writeCatalog({"Tides|Ann\tLee"});
  startProgram();
  exportTo("out.txt", [](Dialog& d) {
    for (int f = 2; f < catalog::kFieldCount; ++f) click(d, id::firstField + f);
  });
  // The tab inside "Ann\tLee" became a space, which is the one field counted in the message; the
  // other tabs are separators.
  EXPECT_EQ(readFile(dir.file("out.txt")), "Tides\tAnn Lee\t\r\n");
}

// A space cannot stand in for itself when it is the separator, so "Ann Lee" is written as
// "Ann_Lee". "Tides" has no space, hence the count of 1.
TEST_F(TextTransferTest, FieldsSeparatedBySpacesAreSaidToHaveUnderscoresInPlaceOfThem) {
  writeCatalog({"Tides|Ann Lee"});
  startProgram();
  ui.expectMessageBox("Information")
      .withText("Export Completed.\r1 field was written with \"_\" in place of line breaks or separators.");
  exportTo("out.txt", [](Dialog& d) {
    click(d, id::other);
    click(d, id::otherSeparator);
    // `typeKeys` names no target, so the separator box is clicked first to receive the space.
    typeKeys(" ");
    for (int f = 2; f < catalog::kFieldCount; ++f) click(d, id::firstField + f);
  });
  EXPECT_EQ(readFile(dir.file("out.txt")), "Tides Ann_Lee \r\n");
}

TEST_F(TextTransferTest, AFileInAnotherFolderLeavesTheProgramsFilesWhereTheyAre) {
  writeCatalog({"Tides"});
  startProgram();
  std::filesystem::create_directory(dir.file("elsewhere"));
  ui.expectMessageBox("Information");
  exportTo(dir.file("elsewhere/out.txt"));
  closeProgram();
  // The whole folder is compared after the close, so a program file that went missing or a stray
  // new one both fail. The one addition is the folder made above.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.$$$", "DATA.dat", "author.cmb", "book.cmb", "color.lst",
                                                     "elsewhere", "location.cmb", "publish.cmb"}));
  // Empty fields still write their separators, so a record with just a title ends in a run of
  // tabs.
  EXPECT_EQ(readFile(dir.file("elsewhere/out.txt")), "Tides\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n");
}

// The names include a symbolic link to DATA.dat and a path with "./", so comparing the typed text
// would not be enough. Only the ERROR box is scripted, although files such as data.rpt exist: the
// refusal comes in place of the overwrite question.
TEST_F(TextTransferTest, TheProgramsOwnFilesAreRefusedHoweverTheyAreNamed) {
  writeCatalog({"Tides"});
  startProgram();
  writeFile(dir.file("data.rpt"), "report templates");
  writeFile(dir.file("color_t.lst"), "colour templates");
  writeFile(dir.file("DATA.$$$"), "backup");
  std::filesystem::create_symlink("DATA.dat", dir.file("link.txt"));
  // This copy also covers link.txt, since writing through the link would change DATA.dat.
  const std::string catalogue = readFile(dir.file("DATA.dat"));
  for (const std::string name : {"data.rpt", "color_t.lst", "DATA.dat", "DATA.$$$", "link.txt", "./author.cmb"}) {
    SCOPED_TRACE(name);
    ui.expectMessageBox("ERROR").withText(catalog::kOwnFileText);
    exportTo(dir.file(name));
    EXPECT_EQ(ui.messageBoxes().back().icon, MB_ICONSTOP);
  }
  EXPECT_EQ(readFile(dir.file("data.rpt")), "report templates");
  EXPECT_EQ(readFile(dir.file("color_t.lst")), "colour templates");
  EXPECT_EQ(readFile(dir.file("DATA.$$$")), "backup");
  EXPECT_EQ(readFile(dir.file("DATA.dat")), catalogue);
}

TEST_F(TextTransferTest, AFileThatCannotBeWrittenIsAnError) {
  writeCatalog({"Tides"});
  startProgram();
  ui.expectMessageBox("Error").withText("Export Failed! The file could not be written.");
  exportTo(dir.file("no such folder/out.txt"));
  EXPECT_EQ(ui.messageBoxes().back().icon, MB_ICONSTOP);
}

TEST_F(TextTransferTest, ImportAddsTheRecordsShowsThemAndTheirValuesJoinThePickLists) {
  writeCatalog({"Beta|Held"});
  startProgram();
  // The lines end in a bare LF and hold two fields although all the field boxes are checked; short
  // lines are accepted and the rest stays empty.
  writeFile(dir.file("in.txt"), "Alpha,Imported Author\nGamma,Someone\n");
  ui.expectMessageBox("Information").withText("Import Completed.\r2 records added.");
  importFrom("in.txt", [](Dialog& d) {
    click(d, id::other);
    click(d, id::otherSeparator);
    typeKeys(",");
  });
  // The page shows the first imported record. Beta and Gamma belong to other letters, so they are
  // counted in the catalogue instead.
  EXPECT_EQ(shownTitles(), std::vector<std::string>{"Alpha"});
  EXPECT_EQ(contents().catalog().letter('B').count(), 1);
  EXPECT_EQ(contents().catalog().letter('G').count(), 1);
  EXPECT_TRUE(session->lists().list(catalog::ListKind::Authors).items.contains("Imported Author"));
  EXPECT_TRUE(session->lists().list(catalog::ListKind::Authors).selected.contains("Imported Author"));
  EXPECT_EQ(ui.fileDialogs().back().kind, FileDialogKind::Open);
  EXPECT_EQ(ui.fileDialogs().back().caption, "Import From File");
  EXPECT_EQ(ui.fileDialogs().back().pattern, "*.txt");
}

TEST_F(TextTransferTest, AFileThatCannotBeOpenedFailsTheImport) {
  writeCatalog({"Beta"});
  startProgram();
  // A file that cannot be opened gets the same message as one in the wrong format.
  ui.expectMessageBox("Error").withText("Import Failed! Text file in the wrong format.");
  importFrom("missing.txt");
  EXPECT_EQ(ui.messageBoxes().back().icon, MB_ICONSTOP);
  EXPECT_EQ(contents().catalog().letter('B').count(), 1);
}

TEST_F(TextTransferTest, AFifoOrAFolderIsRefusedAtOnceAndNamed) {
  writeCatalog({"Beta"});
  startProgram();
  // Opening a FIFO for reading normally blocks until a writer appears, and there is none here, so
  // an import that simply opened it would hang. Mode 0600 lets the owner read it, so permissions
  // are not what causes the refusal.
  ASSERT_EQ(::mkfifo(dir.file("pipe.txt").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.txt"));
  for (const char* name : {"pipe.txt", "folder.txt"}) {
    SCOPED_TRACE(name);
    ui.expectMessageBox("Error").withText("Import Failed! " + dir.file(name) + " is not a regular file and cannot be read.");
    importFrom(dir.file(name));
  }
  EXPECT_EQ(contents().catalog().letter('B').count(), 1);
}

TEST_F(TextTransferTest, WhatCannotTravelIsCountedInTheCompletion) {
  writeCatalog({});
  startProgram();
  // Both fields need a change, which gives the count of 2: the title is cut from 100 characters to
  // 78, and the author loses its control character. The escape stops at "\x01" because "u" is not
  // a hexadecimal digit.
  writeFile(dir.file("in.txt"), std::string(100, 'x') + "\tA\x01uthor\t\r\n");
  ui.expectMessageBox("Information")
      .withText("Import Completed.\r1 record added.\r2 fields were changed: cut to length, control characters dropped or characters "
                "the catalogue cannot hold shown as \"?\".");
  importFrom("in.txt");
  // The lower-case title is filed under 'X'. The ASSERT stops the test before `at(0)` could be
  // asked for a record that is not there.
  ASSERT_EQ(contents().catalog().letter('X').count(), 1);
  EXPECT_EQ(contents().catalog().letter('X').at(0).title(), std::string(78, 'x'));
  EXPECT_EQ(contents().catalog().letter('X').at(0).field(catalog::RecordField::author), "Author");
}

}  // namespace
