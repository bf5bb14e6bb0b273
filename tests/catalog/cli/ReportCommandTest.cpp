// The report subcommand against the Print dialog on the same catalogue: the same text file,
// byte for byte, with the default options and with a saved template.
#include "catalog/cli/ReportCommand.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "catalog/cli/Subcommands.h"
#include "catalog/report/PrintJob.h"
#include "catalog/report/PrintOptionsDialog.h"
#include "catalog/report/ReportTargetDialog.h"
#include "catalog/templates/TemplateDialogs.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/FrameWindow.h"

namespace catalog {
namespace {

using platform::testing::click;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;

// The session needs somewhere to send its notices; the tests here judge by files, exit codes and
// console text, so they are dropped.
class QuietNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice&) override {}
};

std::string textOf(const platform::MemorySink& sink) { return {sink.bytes().begin(), sink.bytes().end()}; }

class ReportCommandTest : public testing::Test {
 protected:
  ReportCommandTest() { platform::testing::testApplication(); }
  void SetUp() override {
    open.load();
    // Two titles begin with D, which the letter test counts on, and one record has no author, so
    // both ways of reporting have to deal with an empty field.
    for (const auto& [title, author] : {std::pair{"Dune", "Herbert"}, {"Emma", "Austen"}, {"Anonymous tales", ""},
                                        {"Dorian Gray", "Wilde"}}) {
      auto record = std::make_unique<CatalogRecord>();
      record->setField(RecordField::title, title);
      record->setField(RecordField::author, author);
      record->setField(RecordField::notes, "A long note that the rows layout prints under its field name.");
      // The record is moved into the session; a null result is what a successful filing gives
      // back.
      ASSERT_EQ(open.fileRecord(std::move(record)), nullptr);
    }
    // runReport gets an invocation and a console but not this session, so the records have to be
    // on disk before a command can report them.
    ASSERT_TRUE(open.saveEverything());
    frame.create();
  }
  // The Print dialog's report to text file `name`, after `options` in Print Options;
  // `nested` expects what those options open.
  std::string windowReport(const std::function<void(Dialog&)>& options, const std::string& name,
                           const std::function<void()>& nested = [] {}) {
    // The dialogs are scripted in advance, in the order in which they open. Nothing is shown until
    // printCatalog runs at the end and works through the script.
    ui.expectDialog("PRINT_OPT").run([&](Dialog& d) {
      options(d);
      click(d, IDOK);
    }).endWith(IDCANCEL);
    // A dialog opened from inside Print Options appears before the target dialog, so its
    // expectation has to be queued between the two.
    nested();
    ui.expectDialog("PRT_TARGET").run([](Dialog& d) { click(d, targetId::file); }).endWith(IDOK);
    ui.expectFileDialog(name);
    printCatalog(frame, open);
    return testsupport::readFile(name);
  }
  // The invocation is taken by value: setting the command here leaves the caller's copy as it was,
  // ready to be changed and run again.
  int commandReport(Invocation invocation) {
    invocation.command = Subcommand::Report;
    return runReport(invocation, console);
  }

  // Declared before the session, so it is there first and goes last. The session and the console
  // are given no folder, and files are named without one, so the tests work in this folder as the
  // current one.
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  QuietNotices notices;
  CatalogSession open{notices};
  platform::testing::UiDriver ui;
  platform::ui::FrameWindow frame{"TOMEVOX"};
  platform::MemorySink out;
  platform::MemorySink err;
  // The console writes into out and err, which is why both are declared above it.
  Console console{.out = out, .err = err, .errIsTerminal = false, .stopRequested = [] { return false; }, .folder = {}};
};

TEST_F(ReportCommandTest, TheTextReportIsThePrintDialogsWithTheDefaultOptions) {
  const std::string window = windowReport([](Dialog&) {}, "window.txt");
  // Stops the test here, because two empty reports would compare as equal and prove nothing.
  ASSERT_FALSE(window.empty());
  Invocation text;
  text.file = "command.txt";
  EXPECT_EQ(commandReport(text), kExitDone) << textOf(err);
  EXPECT_EQ(testsupport::readFile("command.txt"), window);
  text.file = "-";
  EXPECT_EQ(commandReport(text), kExitDone);
  // The sink was not emptied between the two runs, so equality also shows that the report to a
  // file put nothing on standard output.
  EXPECT_EQ(textOf(out), window);
}

TEST_F(ReportCommandTest, ATemplateGivesThePrintDialogsReportAndALetterOnlyItsRecords) {
  // Title and author in columns, saved as a template from the dialog.
  const std::string window = windowReport(
      [](Dialog& d) {
        // The selection is cleared before the wanted boxes are clicked, and save comes after them,
        // so the template stores the finished choice. The save click is also what opens the dialog
        // queued in the nested part below.
        click(d, printOptionsId::noFields);
        click(d, 100);
        click(d, 101);
        click(d, 119);
        click(d, printOptionsId::save);
      },
      "window.txt",
      [&] {
        ui.expectDialog("RPT_SAVE").run([](Dialog& d) {
          d.focusItem(templateId::name);
          platform::testing::typeKeys("Short list");
          click(d, IDOK);
        }).endWith(IDCANCEL);
      });
  Invocation fromTemplate;
  fromTemplate.file = "command.txt";
  fromTemplate.templateName = "short LIST";  // names are matched as the Load dialog matches them
  EXPECT_EQ(commandReport(fromTemplate), kExitDone) << textOf(err);
  EXPECT_EQ(testsupport::readFile("command.txt"), window);

  // Both D titles have authors under other letters, Wilde and Herbert, so finding them shows that
  // the letter is matched against the title. The template stays in force.
  fromTemplate.letter = 'D';
  EXPECT_EQ(commandReport(fromTemplate), kExitDone);
  const std::string onlyD = testsupport::readFile("command.txt");
  EXPECT_NE(onlyD.find("Dorian Gray"), std::string::npos);
  EXPECT_NE(onlyD.find("Dune"), std::string::npos);
  EXPECT_EQ(onlyD.find("Emma"), std::string::npos);

  fromTemplate.templateName = "Long list";
  // A name that matches no template fails the command instead of falling back to the default
  // options, and the message repeats the name as it was given.
  EXPECT_EQ(commandReport(fromTemplate), kExitFailed);
  EXPECT_NE(textOf(err).find("no report template called 'Long list'"), std::string::npos);
}

TEST_F(ReportCommandTest, APdfIsWrittenWholeOrNotAtAll) {
  Invocation pdf;
  pdf.reportForm = ReportForm::Pdf;
  pdf.file = "report.pdf";
  EXPECT_EQ(commandReport(pdf), kExitDone) << textOf(err);
  // These five characters open a PDF file.
  EXPECT_EQ(testsupport::readFile("report.pdf").substr(0, 5), "%PDF-");

  // This is the catalogue's own data file, which a report may not overwrite.
  pdf.file = "DATA.dat";
  EXPECT_EQ(commandReport(pdf), kExitFailed);
  pdf.file = "missing/report.pdf";
  EXPECT_EQ(commandReport(pdf), kExitFailed);
  EXPECT_NE(textOf(err).find("could not be written"), std::string::npos) << textOf(err);
  // A leftover with this in its name would be a report still being written. The listing is taken
  // after one success and two failures, so neither outcome may leave one behind.
  for (const std::string& name : dir.entries()) EXPECT_EQ(name.find(".printing-"), std::string::npos) << name;
}

}  // namespace
}  // namespace catalog
