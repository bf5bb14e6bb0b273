// Files that name their columns: the import preview with its guess, a mapping changed
// by the user and offered again next time, Cancel adding nothing, the lines that gave no
// record written beside the file; and the options for spreadsheets and the refused
// same separator and delimiter.
#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/contents/ContentsWindow.h"
#include "catalog/textio/ExportImportDialog.h"
#include "catalog/textio/ImportPreviewDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

namespace {

using namespace platform::ui;
using platform::testing::click;
using platform::testing::clickItem;
using platform::testing::pressKey;
using platform::testing::typeKeys;
using testsupport::readFile;
using testsupport::writeFile;
namespace id = catalog::textioId;
namespace preview = catalog::importPreviewId;

// Reads the list's lines as the user sees them. A control that is not a list box throws
// std::bad_cast.
std::vector<std::string> listed(Dialog& d, int listId) { return dynamic_cast<ListBox&>(*d.control(listId)).strings(); }
std::string chosenField(Dialog& d) { return dynamic_cast<ComboBox&>(*d.control(preview::field)).text(); }

void commasAndQuotes(Dialog& d) {
  click(d, id::commas);
  click(d, id::quotes);
}

// Runs an import from the options to the preview, leaving the preview's part to the test.
class ImportPreviewTest : public testsupport::CatalogFixture {
 protected:
  // Queues the options, the file dialog and the preview in the order the program opens them; the
  // click then runs the whole import before it returns. A message box that follows the preview
  // must therefore be queued by the caller beforehand.
  void importFrom(const std::string& name, std::function<void(Dialog&)> inPreview) {
    ui.expectDialog("EXP_IMP_DLG").run([](Dialog& d) {
      commasAndQuotes(d);
      click(d, IDOK);
    });
    ui.expectFileDialog(name);
    ui.expectDialog("IMPORT_PREVIEW_DLG").run(std::move(inPreview));
    click(contents(), catalog::bookId::importText);
  }
};

// As Python's csv module writes it: minimal quoting, CR LF, columns in another order.
constexpr const char* kBooks = "Author,Title,Rating\r\n\"Lee, Ann\",Tides,4\r\nFrank Herbert,Dune,5\r\n";

TEST_F(ImportPreviewTest, ThePreviewShowsTheGuessAndOkImportsWithTheMappingChosen) {
  writeCatalog({"Beta|Held"});
  startProgram();
  writeFile(dir.file("books.csv"), kBooks);
  // Queued first though it is shown last, after OK in the preview.
  ui.expectMessageBox("Information").withText("Import Completed.\r2 records added.");
  importFrom("books.csv", [](Dialog& d) {
    EXPECT_EQ(d.caption(), "Import Preview");
    for (int id : {IDOK, IDCANCEL}) EXPECT_NE(dynamic_cast<catalog::FaceButton*>(d.control(id)), nullptr) << id;
    // The line with the column names is not counted as a record.
    EXPECT_EQ(d.itemText(preview::summary), "The file holds 2 records.");
    // The columns stand in the file's order and are matched by name: Title finds Book Title, while
    // Rating matches no field and is left out.
    EXPECT_EQ(listed(d, preview::columns),
              (std::vector<std::string>{"Author  ->  Author", "Title  ->  Book Title", "Rating  ->  (not imported)"}));
    EXPECT_EQ(chosenField(d), "Author");
    EXPECT_EQ(listed(d, preview::records),
              (std::vector<std::string>{"Book Title: Tides; Author: Lee, Ann", "Book Title: Dune; Author: Frank Herbert"}));
    // The ratings go to the notes.
    clickItem(d, preview::columns, 2);
    // The field box follows the selected column; it showed Author while the first column was
    // selected.
    EXPECT_EQ(chosenField(d), "(not imported)");
    // Alt+G takes the keyboard to the field box, where the N typed next picks Notes.
    pressKey('G', AltKey);
    typeKeys("N");
    EXPECT_EQ(listed(d, preview::columns)[2], "Rating  ->  Notes");
    // The sample records are made again at once under the changed mapping, so the rating 4 now
    // shows as a note.
    EXPECT_EQ(listed(d, preview::records)[0], "Book Title: Tides; Author: Lee, Ann; Notes: 4");
    click(d, IDOK);
  });
  const catalog::CatalogRecord& tides = contents().catalog().letter('T').at(0);
  EXPECT_EQ(tides.title(), "Tides");
  // The comma inside the quotes belongs to the name and does not start a new column.
  EXPECT_EQ(tides.field(catalog::RecordField::author), "Lee, Ann");
  EXPECT_EQ(tides.field(catalog::RecordField::notes), "4");
  EXPECT_EQ(contents().catalog().letter('D').count(), 1);
  // The mapping is kept as one line: the fields in the order of the file's columns, split by
  // commas, then a tab before each column name.
  EXPECT_EQ(readFile(dir.file("import.map")), "author,title,notes\tAuthor\tTitle\tRating\n");
}

TEST_F(ImportPreviewTest, TheMappingLastUsedIsOfferedAgainAndCancelAddsNothing) {
  writeCatalog({"Beta|Held"});
  startProgram();
  writeFile(dir.file("books.csv"), kBooks);
  ui.expectMessageBox("Information");
  importFrom("books.csv", [](Dialog& d) {
    // Column 2 is Rating, which the guess leaves out; choosing a field for it makes the mapping
    // differ from the guess.
    clickItem(d, preview::columns, 2);
    pressKey('G', AltKey);
    typeKeys("C");  // Category
    click(d, IDOK);
  });
  // No message box is queued for this second import, as Cancel ends it without a report.
  importFrom("books.csv", [](Dialog& d) {
    EXPECT_EQ(listed(d, preview::columns)[2], "Rating  ->  Category");
    EXPECT_EQ(listed(d, preview::records)[1], "Book Title: Dune; Author: Frank Herbert; Category: 5");
    click(d, IDCANCEL);
  });
  // One record under T and one under D, both from the first import.
  EXPECT_EQ(contents().catalog().letter('T').count(), 1);
  EXPECT_EQ(contents().catalog().letter('D').count(), 1);
}

TEST_F(ImportPreviewTest, MoreThanAHandfulOfLinesWithoutATitleCanBeWrittenBesideTheFile) {
  writeCatalog({});
  startProgram();
  std::string text = "Title,Author\n";
  // A line such as ",Author 0" has an empty first column, so it has an author but no title.
  for (int i = 0; i < 6; ++i) text += ",Author " + std::to_string(i) + "\n";
  text += "Tides,Ann Lee\n";
  writeFile(dir.file("books.csv"), text);
  // The report comes before the question, so the two boxes are queued in that order.
  ui.expectMessageBox("Information").withText("Import Completed.\r1 record added.\r6 lines gave no record: no title.");
  ui.expectMessageBox("Question")
      .withText("6 lines were not imported. Write them to \"books-not-imported.csv\" beside the file, to fix them and "
                "import them again?")
      .answer(IDYES);
  importFrom("books.csv", [](Dialog& d) {
    // The summary counts the lines without a title too: 6 of those and Tides make 7.
    EXPECT_EQ(d.itemText(preview::summary), "The file holds 7 records.");
    EXPECT_EQ(listed(d, preview::records)[0], "(no title: not imported)");
    click(d, IDOK);
  });
  // The column names are written again at the top, so the file can be imported as it is once the
  // titles are filled in. Its lines end in CR LF although the source had LF alone.
  EXPECT_EQ(readFile(dir.file("books-not-imported.csv")),
            "Title,Author\r\n,Author 0\r\n,Author 1\r\n,Author 2\r\n,Author 3\r\n,Author 4\r\n,Author 5\r\n");
}

TEST_F(ImportPreviewTest, ASeparatorThatIsAlsoTheDelimiterIsRefused) {
  writeCatalog({"Tides"});
  startProgram();
  ui.expectDialog("EXP_IMP_DLG").run([this](Dialog& d) {
    // The comma is made the separator here and typed as the delimiter below, which is the clash
    // under test.
    click(d, id::commas);
    click(d, id::otherDelimiterButton);
    click(d, id::otherDelimiter);
    typeKeys(",");
    ui.expectMessageBox("Error").withText("The fields cannot be separated and delimited by the same character.");
    click(d, IDOK);
    // The refusal leaves the dialog open, so the user can change one of the two.
    EXPECT_TRUE(d.isModal());
    click(d, IDCANCEL);
  });
  click(contents(), catalog::bookId::exportText);
  // The clash is found before a file name is asked for.
  EXPECT_TRUE(ui.fileDialogs().empty());
}

TEST_F(ImportPreviewTest, AnExportForSpreadsheetsNamesItsColumnsInUtf8) {
  // The bytes E9 and EB are é and ë in the single-byte encoding of the data file.
  writeCatalog({"Caf\xE9|Zo\xEB"});
  startProgram();
  ui.expectDialog("EXP_IMP_DLG").run([](Dialog& d) {
    EXPECT_FALSE(dynamic_cast<CheckBox&>(*d.control(id::columnNames)).isChecked());
    EXPECT_FALSE(dynamic_cast<CheckBox&>(*d.control(id::utf8)).isChecked());
    for (int button : {IDOK, IDCANCEL}) EXPECT_NE(dynamic_cast<catalog::FaceButton*>(d.control(button)), nullptr) << button;
    commasAndQuotes(d);
    // The fields start out ticked, so a click on each one from the third on leaves just the title
    // and the author.
    for (int f = 2; f < catalog::kFieldCount; ++f) click(d, id::firstField + f);
    click(d, id::columnNames);
    click(d, id::utf8);
    click(d, IDOK);
  });
  ui.expectFileDialog("out.csv");
  ui.expectMessageBox("Information").withText("Export Completed.");
  click(contents(), catalog::bookId::exportText);
  // The file begins with the UTF-8 byte order mark. A comma follows the last field of a line too,
  // and each accented letter has become two bytes, E9 turning into C3 A9.
  EXPECT_EQ(readFile(dir.file("out.csv")), "\xEF\xBB\xBF\"Book Title\",\"Author\",\r\n\"Caf\xC3\xA9\",\"Zo\xC3\xAB\",\r\n");
}

}  // namespace
