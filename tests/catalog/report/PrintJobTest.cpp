// Print jobs as the user runs them: the Print Options dialog's rules and checks, the
// report target, and what reaches the text file or the PDF (read back with poppler).
#include "catalog/controls/FaceButton.h"
#include "catalog/report/PrintJob.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "TempDir.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/data/ProgramFiles.h"
#include "catalog/lists/PickLists.h"
#include "catalog/report/PrintOptionsDialog.h"
#include "catalog/report/ReportTargetDialog.h"
#include "catalog/report/ReportTemplate.h"
#include "catalog/templates/TemplateDialogs.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintPreview.h"

using catalog::RecordField;
using platform::testing::click;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDNO;
using platform::ui::IDOK;
using platform::ui::IDYES;
namespace po = catalog::printOptionsId;

namespace {

// Turns any notice from the session into a test failure. This is why SetUp saves a data file
// before it loads.
class NoNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& notice) override { ADD_FAILURE() << "unexpected notice: " << notice.text; }
};

bool checked(Dialog& d, int id) { return dynamic_cast<platform::ui::CheckBox&>(*d.control(id)).isChecked(); }
// The cast throws when the control is of another type, as in checked above.
platform::ui::ComboBox& list(Dialog& d, int id) { return dynamic_cast<platform::ui::ComboBox&>(*d.control(id)); }

// Returns what a shell command writes to its standard output, or an empty string when the pipe
// can't be opened. The exit status is dropped, so a command that fails shows up only as missing
// text in the result.
std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Gives each test a loaded session with three records and a created frame window. A test scripts
// the dialogs in the order in which they will open, then starts the job with printCatalog or
// printRecord and checks the files and the stored options.
class PrintJobTest : public testing::Test {
 protected:
  PrintJobTest() { platform::testing::testApplication(); }
  void SetUp() override {
    ASSERT_TRUE(open.save());  // an empty data file, so that the load has one to read
    open.load();
    for (const char* author : {"Austen", "Herbert"}) ASSERT_TRUE(open.addPickValue(catalog::ListKind::Authors, author));
    // The records are filed in an order that differs from title order, so a report that starts
    // with Anonymous tales shows that it was sorted.
    file("Dune", "Herbert");
    file("Emma", "Austen");
    file("Anonymous tales", "");
    frame.create();
  }
  void file(const char* title, const char* author) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    record->setField(RecordField::title, title);
    record->setField(RecordField::author, author);
    record->setField(RecordField::catalogNo, "");
    ASSERT_EQ(open.fileRecord(std::move(record)), nullptr);
  }
  // Refers to the session's own settings: tests use it to set options before the dialog opens and
  // to read what the job stored.
  catalog::ReportOptions& reportOptions() { return open.printSettings().options; }
  // How many fields the catalogue prints.
  int printedFields() const {
    int n = 0;
    for (int f = 0; f < catalog::kFieldCount; ++f) n += open.catalog().isPrintField(f) ? 1 : 0;
    return n;
  }
  // Print Options set by `options` and confirmed with OK, as the user presses it.
  void expectOptions(std::function<void(Dialog&)> options) {
    // The callback is moved into the script because it runs only when the dialog opens, after this
    // function has returned. OK is pressed inside the script, and the job goes on from there
    // although the expectation ends with IDCANCEL.
    ui.expectDialog("PRINT_OPT")
        .run([options = std::move(options)](Dialog& d) {
          options(d);
          click(d, IDOK);
        })
        .endWith(IDCANCEL);
  }
  // Print Options confirmed after `options`, then the text file `name` as the target.
  void expectReportToFile(std::function<void(Dialog&)> options, std::optional<std::string> name) {
    // The three expectations follow the order of the job: options, target, file name. A name of
    // nullopt stands for a cancelled file dialog.
    expectOptions(std::move(options));
    ui.expectDialog("PRT_TARGET").run([](Dialog& d) { click(d, catalog::targetId::file); }).endWith(IDOK);
    ui.expectFileDialog(std::move(name));
  }
  // Only the title and author fields.
  static void titleAndAuthor(Dialog& d) {
    // The fields are cleared first because a click toggles a check box, so clicking a field that
    // is already ticked would clear it. The function is static, so it can be passed as a callback
    // and called from lambdas that capture nothing.
    click(d, po::noFields);
    click(d, 100);
    click(d, 101);
  }

  // The directory is entered before the session is made, and notices must be declared ahead of
  // open, which is constructed from it.
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  NoNotices notices;
  catalog::CatalogSession open{notices};
  platform::testing::UiDriver ui;
  platform::ui::FrameWindow frame{"TOMEVOX"};
};

}  // namespace

TEST_F(PrintJobTest, OptionsOpenWithNamesNoneAndTitleAndColumnsTakeTheLongFields) {
  // These values differ from what the checks would otherwise leave open: the grouping must show up
  // in the dialog, and the first word must still be 1 after Cancel.
  reportOptions().words[catalog::kSeparatePagesWord] = 1;
  reportOptions().groupBy = 1;
  ui.expectDialog("PRINT_OPT")
      .run([](Dialog& d) {
        EXPECT_EQ(d.caption(), "PRINT OPTIONS");
        for (int id : {IDOK, IDCANCEL}) EXPECT_NE(dynamic_cast<catalog::FaceButton*>(d.control(id)), nullptr) << id;
        EXPECT_FALSE(checked(d, 125));
        EXPECT_TRUE(checked(d, 131));
        EXPECT_EQ(list(d, po::groupBy).text(), "Author") << "the stored grouping";
        EXPECT_EQ(list(d, po::orderBy).text(), "Title");
        // Control 119 chooses the column layout, which clears and disables 112 and disables 131.
        // Control 118 goes back to the other layout, which ticks 112 again.
        click(d, 119);
        EXPECT_FALSE(checked(d, 112));
        EXPECT_FALSE(d.isItemEnabled(112));
        EXPECT_FALSE(d.isItemEnabled(131));
        click(d, 118);
        EXPECT_TRUE(checked(d, 112));
        EXPECT_TRUE(d.isItemEnabled(125));
      })
      .endWith(IDCANCEL);
  catalog::printCatalog(frame, open);
  EXPECT_EQ(reportOptions().words[catalog::kSeparatePagesWord], 1) << "Cancel changes nothing";
}

TEST_F(PrintJobTest, OkChecksTheFieldsAndTheWidth) {
  ui.expectDialog("PRINT_OPT")
      .run([](Dialog& d) {
        click(d, po::noFields);
        // A refused OK leaves the dialog open, so the same script can go on to the width check.
        click(d, IDOK);
        click(d, 119);       // columns
        click(d, po::allFields);
        click(d, IDOK);      // every column on a portrait page is too wide
      })
      .endWith(IDCANCEL);
  // The two messages come in the order of the two OK presses. No target dialog is expected, since
  // neither check passes.
  ui.expectMessageBox("Warning").withText("Please, select at least one field.");
  ui.expectMessageBox("Warning").withText(
      "Report too Wide! Select less columns, choose smaller font, or switch to Landscape.");
  catalog::printCatalog(frame, open);
}

TEST_F(PrintJobTest, ACancelledFontDialogKeepsTheFontAndAChosenOneIsInPrinterUnits) {
  ui.expectFontDialog(std::nullopt);
  ui.expectFontDialog(platform::ui::makeLogFont("Courier New", -20));
  expectOptions([](Dialog& d) {
    click(d, po::fonts);
    click(d, po::fonts);
  });
  // Cancelling the target prints nothing, but the options confirmed before it stay stored, so the
  // new font can be read below.
  ui.expectDialog("PRT_TARGET").endWith(IDCANCEL);
  catalog::printCatalog(frame, open);
  ASSERT_EQ(ui.fontDialogs().size(), 2u);
  const int screen = platform::ui::Printer::screenResolution();
  // The second font dialog opens with the height that the first one had, before its own answer is
  // applied.
  EXPECT_EQ(ui.fontDialogs()[1].height, ui.fontDialogs()[0].height) << "cancel did not touch the font";
  // The font dialog returns a height for the screen, while the stored font is meant for the
  // printer, so -20 has to be converted before it is kept.
  EXPECT_EQ(reportOptions().font.height, catalog::printerHeightOf(-20, 300, screen));
  EXPECT_STREQ(reportOptions().font.faceName, "Courier New");
}

TEST_F(PrintJobTest, CatalogueToATextFile) {
  expectReportToFile(titleAndAuthor, "report.txt");
  catalog::printCatalog(frame, open);
  // The records come in title order, each field as a label line and a value line indented by three
  // spaces. An empty author gives a line with a single space, and another such line ends each
  // record, which is why Anonymous tales has two in a row.
  EXPECT_EQ(testsupport::readFile("report.txt"),
            "Title\r\n   Anonymous tales\r\nAuthor\r\n \r\n \r\n"
            "Title\r\n   Dune\r\nAuthor\r\n   Herbert\r\n \r\n"
            "Title\r\n   Emma\r\nAuthor\r\n   Austen\r\n \r\n");
  // The ticked fields are stored in the catalogue as well as used for this report.
  EXPECT_EQ(printedFields(), 2);
  EXPECT_TRUE(open.printSettings().portrait);
}

TEST_F(PrintJobTest, GroupedTableToATextFile) {
  expectReportToFile(
      [](Dialog& d) {
        titleAndAuthor(d);
        click(d, 119);
        // Index 1 groups by author and index 0 orders by title within a group.
        list(d, po::groupBy).setSelectedIndex(1);
        list(d, po::orderBy).setSelectedIndex(0);
      },
      "table.txt");
  catalog::printCatalog(frame, open);
  const std::string pad44 = std::string(44 - 5, ' ');
  // The columns are 44 and 20 characters wide: Title has 5 characters and 39 spaces, Author 6 and
  // 14. A blank line of 44 characters precedes each group. The groups run from the empty author
  // through Austen to Herbert, so Emma comes before Dune although its title sorts later.
  EXPECT_EQ(testsupport::readFile("table.txt"),
            "Title" + pad44 + "Author" + std::string(14, ' ') + "\r\n" +   //
                " " + std::string(43, ' ') + "\r\n" +                        //
                "Anonymous tales" + std::string(29, ' ') + " " + std::string(19, ' ') + "\r\n" +
                " " + std::string(43, ' ') + "\r\n" +                        //
                "Emma" + std::string(40, ' ') + "Austen" + std::string(14, ' ') + "\r\n" +
                " " + std::string(43, ' ') + "\r\n" +                        //
                "Dune" + std::string(40, ' ') + "Herbert" + std::string(13, ' ') + "\r\n");
}

TEST_F(PrintJobTest, TheProgramsOwnFilesAreRefusedAndOthersReplacedOnlyWhenAgreed) {
  // The session has already loaded its records, so this text doesn't affect the reports. It only
  // shows whether a job has written to the file.
  testsupport::writeFile("DATA.dat", "catalogue");
  testsupport::writeFile("old.txt", "old");
  expectReportToFile(titleAndAuthor, "DATA.dat");
  // The program's own file is refused with an error. No question about replacing it is expected.
  ui.expectMessageBox("ERROR").withText(catalog::kOwnFileText);
  catalog::printCatalog(frame, open);
  EXPECT_EQ(testsupport::readFile("DATA.dat"), "catalogue");

  expectReportToFile(titleAndAuthor, "old.txt");
  ui.expectMessageBox("Question").withText(catalog::kReplaceFileText).answer(IDNO);
  catalog::printCatalog(frame, open);
  EXPECT_EQ(testsupport::readFile("old.txt"), "old");

  // The same job once more, now answered with Yes, so the old contents give way to the report.
  expectReportToFile(titleAndAuthor, "old.txt");
  ui.expectMessageBox("Question").answer(IDYES);
  catalog::printCatalog(frame, open);
  EXPECT_NE(testsupport::readFile("old.txt").find("Dune"), std::string::npos);
}

TEST_F(PrintJobTest, AReportFileNamedWithoutAnExtensionIsATextFile) {
  expectReportToFile(titleAndAuthor, "plain");
  catalog::printCatalog(frame, open);
  // The extension is added before the file is created, so no file named just plain appears beside
  // plain.txt.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.dat", "plain.txt"}));
}

TEST_F(PrintJobTest, AFileThatCannotBeWrittenIsReported) {
  // The folder in this path doesn't exist, so the file can't be created there. The options and the
  // target are accepted first, and the error comes at the end.
  expectReportToFile(titleAndAuthor, dir.file("no-such-folder/report.txt"));
  ui.expectMessageBox("ERROR").withText("Could not create a file!");
  catalog::printCatalog(frame, open);
}

TEST_F(PrintJobTest, CancellingTheSaveAsDialogWritesNothingButKeepsTheOptions) {
  expectReportToFile(titleAndAuthor, std::nullopt);
  catalog::printCatalog(frame, open);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"DATA.dat"});  // the catalogue's own file only
  // The fields are stored when Print Options is confirmed, before a file name is asked for, so
  // cancelling the later dialog doesn't undo them.
  EXPECT_EQ(printedFields(), 2);
}

TEST_F(PrintJobTest, WithoutAPrinterTheReportBecomesAPdf) {
  expectOptions(titleAndAuthor);
  // OK without a click takes the target the dialog starts with, the printer. Without a printer,
  // the job asks for a PDF file name and ends with an information box.
  ui.expectDialog("PRT_TARGET").endWith(IDOK);
  ui.expectFileDialog("report.pdf");
  ui.expectMessageBox("INFORMATION");
  catalog::printCatalog(frame, open);
  // pdfinfo pads its labels with spaces, so the searched text has to match its spacing exactly.
  // This check and the next need the poppler tools to be installed.
  EXPECT_NE(run("pdfinfo report.pdf").find("Pages:           1"), std::string::npos);
  const std::string text = run("pdftotext -layout report.pdf -");
  EXPECT_NE(text.find("Anonymous tales"), std::string::npos) << text;
  // The records must keep their title order on the page. A missing Dune gives npos, the largest
  // possible value, and so fails too.
  EXPECT_LT(text.find("Dune"), text.find("Emma"));
}

TEST_F(PrintJobTest, ThePreviewPrintsTheSamePages) {
  expectOptions(titleAndAuthor);
  // Ending the target dialog with the preview's id opens the preview window. Its OK then prints,
  // which leads to the same PDF file dialog as printing directly.
  ui.expectDialog("PRT_TARGET").endWith(catalog::targetId::preview);
  ui.expectDialog("PRINT_PREVIEW").endWith(IDOK);
  ui.expectFileDialog("preview.pdf");
  ui.expectMessageBox("INFORMATION");
  catalog::printCatalog(frame, open);
  EXPECT_NE(run("pdftotext preview.pdf -").find("Emma"), std::string::npos);
}

TEST_F(PrintJobTest, TheDetailsWindowPrintsItsValuesAndResetsGroupingAndOrder) {
  // Both options start away from their defaults, so that the reset checked at the end can be seen.
  reportOptions().groupBy = 1;
  reportOptions().orderBy = 6;
  catalog::RecordValues values;
  // The values are passed in by the caller and belong to no filed record. Index 0 is printed as
  // the title and index 1 as the author.
  values[0] = "Unsaved title";
  values[1] = "Someone";
  expectOptions([](Dialog& d) {
    // A single record leaves nothing to group, so the list is empty as well as disabled.
    EXPECT_FALSE(d.isItemEnabled(po::groupBy));
    EXPECT_EQ(list(d, po::groupBy).count(), 0);
    EXPECT_FALSE(d.isItemEnabled(125));
    titleAndAuthor(d);
  });
  ui.expectDialog("PRT_TARGET").run([](Dialog& d) { click(d, catalog::targetId::file); }).endWith(IDOK);
  ui.expectFileDialog("record.txt");
  catalog::printRecord(frame, open, values);
  // Unlike in the catalogue report, no line with a single space follows the record.
  EXPECT_EQ(testsupport::readFile("record.txt"), "Title\r\n   Unsaved title\r\nAuthor\r\n   Someone\r\n");
  EXPECT_EQ(reportOptions().groupBy, catalog::kNoGrouping);
  EXPECT_EQ(reportOptions().orderBy, 0);
}

TEST_F(PrintJobTest, TemplatesAreSavedLoadedAndDeleted) {
  ui.expectDialog("PRINT_OPT")
      .run([](Dialog& d) {
        titleAndAuthor(d);
        click(d, 119);
        // This click opens RPT_SAVE and the click on load opens RPT_LOAD, both while this script
        // is still running. Their own scripts are therefore set up below, before printCatalog
        // starts.
        click(d, po::save);
        // Fields and layout are moved away from what was saved, so that loading the template has
        // something to restore.
        click(d, po::allFields);
        click(d, 118);
        click(d, po::load);
        EXPECT_TRUE(checked(d, 119)) << "the template's layout";
        EXPECT_TRUE(checked(d, 100));
        EXPECT_FALSE(checked(d, 102)) << "the template's fields";
      })
      .endWith(IDCANCEL);
  ui.expectDialog("RPT_SAVE").run([](Dialog& d) {
    d.focusItem(catalog::templateId::name);
    platform::testing::typeKeys("Short list");
    click(d, IDOK);
  }).endWith(IDCANCEL);
  // No line is picked first: OK loads the only template there is.
  ui.expectDialog("RPT_LOAD").run([](Dialog& d) { click(d, IDOK); }).endWith(IDCANCEL);
  catalog::printCatalog(frame, open);
  // Print Options ended with Cancel, but the template had already been written to its own file and
  // stays there.
  EXPECT_EQ(catalog::reportTemplateFile().read().names(), std::vector<std::string>{"Short list"});

  // The second run deletes the template from within the load dialog, after a question answered
  // with Yes.
  ui.expectDialog("PRINT_OPT").run([](Dialog& d) { click(d, po::load); }).endWith(IDCANCEL);
  ui.expectDialog("RPT_LOAD").run([](Dialog& d) { click(d, catalog::templateId::remove); }).endWith(IDCANCEL);
  ui.expectMessageBox("Question").answer(IDYES);
  catalog::printCatalog(frame, open);
  EXPECT_EQ(catalog::reportTemplateFile().read().count(), 0);
}

TEST_F(PrintJobTest, TheTargetIsChosenWithTheKeyboard) {
  expectOptions(titleAndAuthor);
  ui.expectDialog("PRT_TARGET")
      .run([](Dialog& d) {
        EXPECT_EQ(d.focusedItem(), catalog::targetId::printer);
        // Down moves from the printer, where the focus starts, to the text file, and Return
        // confirms it. The report in keys.txt shows that the key changed the choice and not just
        // the focus.
        platform::testing::pressKey(platform::ui::VK_DOWN);
        platform::testing::pressKey(platform::ui::VK_RETURN);
      })
      .endWith(IDCANCEL);
  ui.expectFileDialog("keys.txt");
  catalog::printCatalog(frame, open);
  EXPECT_NE(testsupport::readFile("keys.txt").find("Emma"), std::string::npos);
}
