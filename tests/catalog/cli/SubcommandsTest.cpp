/*
 * Runs the export, import, summary and check commands against a catalogue in a temporary folder
 * and judges them by exit code, by the text they print and by the files they leave. The fixture's
 * console ties this together: its folder is the catalogue's, out receives data and err receives
 * messages. Catalogues and the expected exports are produced through CatalogFile and exportText,
 * so a command is measured against the code behind the window. A sink gathers output across runs,
 * so tests replace it with a fresh one where earlier text could satisfy or spoil a later check.
 */
#include "catalog/cli/Subcommands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "CatalogTesting.h"
#include "ForwardingFileSystem.h"
#include "TempDir.h"
#include "catalog/data/DataFileLock.h"
#include "catalog/session/CatalogSession.h"
#include "catalog/textio/TextExport.h"

namespace catalog {
namespace {

using catalogtest::makeRecord;
using testsupport::readFile;
using testsupport::writeFile;
namespace fs = std::filesystem;

std::string textOf(const platform::MemorySink& sink) { return {sink.bytes().begin(), sink.bytes().end()}; }

// Every new file in the catalogue's folder fails as on a full disk; elsewhere (the rescue
// folder) files are written.
class FullFolder final : public testsupport::ForwardingFileSystem {
 public:
  explicit FullFolder(std::string folder) : folder_(std::move(folder)) {}
  int createExclusive(const std::string& path, int& fd) override {
    // The directory has to equal the folder exactly. Opening and reading existing files is not
    // touched, so a command gets as far as saving before it meets the full disk.
    if (platform::directoryOf(path) == folder_) return ENOSPC;
    return ForwardingFileSystem::createExclusive(path, fd);
  }

 private:
  std::string folder_;
};

// Holds a catalogue folder, a private state folder and a console whose output can be read back. A
// test begins with an empty folder and writes the files it needs.
class SubcommandsTest : public testing::Test {
 protected:
  SubcommandsTest() {
    if (const char* state = std::getenv("XDG_STATE_HOME")) savedState_ = state;
    // Rescue folders are made below this directory. Pointing it at a temporary one lets a test
    // search it and keeps the user's own state out of the run.
    setenv("XDG_STATE_HOME", stateHome.path().c_str(), 1);
  }
  ~SubcommandsTest() override {
    // The old value is optional so that a variable that was not set is removed again, not left
    // behind as an empty string.
    if (savedState_) setenv("XDG_STATE_HOME", savedState_->c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
  }

  std::string dataFile() const { return folder.file("DATA.dat"); }
  // Writes DATA.dat with records of (title, author, category, ...) fields.
  void writeCatalog(std::initializer_list<std::initializer_list<std::string_view>> records) {
    catalogtest::RecordedNotices quiet;
    CatalogFile file(quiet, Sorting::Sorted, platform::CaseMode::Insensitive, platform::FileSystem::host(),
                     dataFile());
    // Starts from nothing instead of loading, so calling this again replaces the catalogue, even
    // one whose file was damaged on purpose.
    file.startEmpty();
    for (const auto& fields : records) catalogtest::file(file, makeRecord(fields));
    file.save();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(file.status(), FileStatus::Usable);
  }
  // What the Export dialog writes of the same catalogue with `options`.
  std::string windowExport(const TextTransferOptions& options) {
    catalogtest::RecordedNotices quiet;
    CatalogFile file(quiet, Sorting::Sorted, platform::CaseMode::Insensitive, platform::FileSystem::host(),
                     dataFile());
    // The catalogue is read back from disk, so the expected bytes come from the same file that the
    // command will read.
    file.load();
    platform::NoProgress progress;
    EXPECT_EQ(exportText(folder.file("window.txt"), file, options, progress).status, ExportStatus::Written);
    std::string bytes = readFile(folder.file("window.txt"));
    // Removed once its bytes are read, so the reference file is not in the folder when the command
    // runs.
    fs::remove(folder.file("window.txt"));
    return bytes;
  }
  // The file may be left out for commands that take none, such as summary.
  Invocation invocation(Subcommand command, std::string file = {}) {
    Invocation i;
    i.command = command;
    i.file = std::move(file);
    return i;
  }
  std::string messages() const { return textOf(err); }
  std::string data() const { return textOf(out); }

  testsupport::TempDir folder;
  testsupport::TempDir stateHome;
  platform::MemorySink out;
  platform::MemorySink err;
  // Declared after the folder and the two sinks because it is built from them. The file system is
  // left at its default until a test sets one of its own.
  Console console{.out = out, .err = err, .errIsTerminal = false, .stopRequested = [] { return false; },
                  .folder = folder.path().string()};

 private:
  std::optional<std::string> savedState_;
};

TEST_F(SubcommandsTest, ExportWritesTheExportDialogsBytesToAFileAndToStandardOutput) {
  // "Éva" in Windows-1252 reads as text of another encoding only once it is UTF-8-looking;
  // the second record's bytes do look like UTF-8 and take the marked form.
  writeCatalog({{"Walden", "Thoreau", "Essays", "", "1st"},
                {"Zazie \xC3\xA9", "Queneau", "Fiction"},
                {"Arc, \"the\"", "Tolstoy", "History", "", "", "", "", "", "", "", "", "", "line\r\nbreak"}});
  // The third record's title holds a comma and quotes, so with these options its text contains
  // both the separator and the delimiter.
  TextTransferOptions commas;
  commas.separator = kComma;
  commas.delimiter = kQuote;
  TextTransferOptions someFields;
  // The selection is emptied first, so that the two fields named next are the whole of it.
  someFields.included.fill(false);
  someFields.included[fieldIndex(RecordField::notes)] = someFields.included[fieldIndex(RecordField::title)] = true;
  for (const TextTransferOptions& options : {TextTransferOptions{}, commas, someFields}) {
    SCOPED_TRACE(static_cast<int>(options.separator));
    const std::string expected = windowExport(options);
    Invocation toFile = invocation(Subcommand::Export, folder.file("out.txt"));
    toFile.transfer = options;
    EXPECT_EQ(runExport(toFile, console), kExitDone) << messages();
    EXPECT_EQ(readFile(folder.file("out.txt")), expected);
    Invocation toStream = toFile;
    toStream.file = "-";
    // Assigning a fresh sink empties out in place; the console keeps writing to the same object.
    out = {};
    EXPECT_EQ(runExport(toStream, console), kExitDone) << messages();
    // The bytes are compared whole, so nothing but the export, no message or heading, may reach
    // standard output.
    EXPECT_EQ(data(), expected);
  }
}

TEST_F(SubcommandsTest, AHeaderLineNamesTheColumnsAsTheExportDialogDoesAndAnImportReadsThemByName) {
  writeCatalog({{"Walden", "Thoreau"}});
  Invocation exporting = invocation(Subcommand::Export, "-");
  // The command line asks for the names through the invocation, while the dialog does so through
  // columnNames in its options; the two must give the same bytes.
  exporting.header = true;
  exporting.transfer.separator = kComma;
  exporting.transfer.delimiter = kQuote;
  exporting.transfer.included.fill(false);
  exporting.transfer.included[0] = exporting.transfer.included[1] = true;
  EXPECT_EQ(runExport(exporting, console), kExitDone) << messages();
  TextTransferOptions withNames = exporting.transfer;
  withNames.columnNames = true;
  EXPECT_EQ(data(), windowExport(withNames));
  // The separator follows the last column as well, and the line ends in CR LF.
  EXPECT_TRUE(data().starts_with("\"Book Title\",\"Author\",\r\n")) << data();

  // With a byte-order mark in front, which stays and makes the rest read as UTF-8.
  writeFile(folder.file("in.txt"), "\xEF\xBB\xBF" + data() + "\"\xC3\x89mile\",\"Zola\",\r\n");
  Invocation importing = invocation(Subcommand::Import, folder.file("in.txt"));
  importing.header = true;
  importing.transfer = exporting.transfer;
  EXPECT_EQ(runImport(importing, console), kExitDone) << messages();
  out = {};
  EXPECT_EQ(runCheck(console), kExitDone);
  EXPECT_NE(data().find("\nT\t0\n"), std::string::npos) << "the names were not taken for a record";
  // Walden was stored already and is imported once more. The repeat is kept as a second record,
  // which makes two under W and three in all.
  EXPECT_NE(data().find("\nW\t2\n"), std::string::npos);
  EXPECT_NE(data().find("\nTotal\t3\n"), std::string::npos);
  out = {};
  EXPECT_EQ(runSummary(invocation(Subcommand::Summary), console), kExitDone);
  // Shows that the second column reached the author field.
  EXPECT_NE(data().find("Zola\t1"), std::string::npos);
}

TEST_F(SubcommandsTest, ReadingCommandsRefuseAMissingOrDamagedCatalogueAndNeverWrite) {
  EXPECT_EQ(runSummary(invocation(Subcommand::Summary), console), kExitFailed);
  EXPECT_NE(messages().find("does not exist"), std::string::npos);
  // A reading command that finds no catalogue does not create one.
  EXPECT_TRUE(folder.entries().empty());

  writeFile(dataFile(), readFile(TOMEVOX_TEST_DATA_DIR "/catalog-foreign-creator.dat"));
  writeFile(folder.file("author.cmb"), "\x05");  // a damaged list the window would keep aside
  // Taken after both unreadable files are in place, so the comparison below starts from them.
  const std::vector<std::string> before = folder.entries();
  EXPECT_EQ(runExport(invocation(Subcommand::Export, folder.file("out.txt")), console), kExitFailed);
  EXPECT_EQ(runSummary(invocation(Subcommand::Summary), console), kExitFailed);
  EXPECT_EQ(runCheck(console), kExitFailed);
  EXPECT_NE(messages().find("could not be read"), std::string::npos);
  // The list holds file names, so it shows that no out.txt was begun and that author.cmb was
  // neither renamed nor moved.
  EXPECT_EQ(folder.entries(), before);
  EXPECT_TRUE(data().empty());

  // Nor does an export go over one of the catalogue's own files.
  writeCatalog({{"Walden"}});
  // The name of the data file would be there either way, so its bytes are what has to be compared.
  const std::string stored = readFile(dataFile());
  EXPECT_EQ(runExport(invocation(Subcommand::Export, dataFile()), console), kExitFailed);
  EXPECT_EQ(readFile(dataFile()), stored);
}

TEST_F(SubcommandsTest, SummaryPrintsTheDialogsLinesAndTotals) {
  writeCatalog({{"A1", "Tolstoy"}, {"A2", "Austen"}, {"A3", "Tolstoy"}, {"A4", ""},
                {"A5", "Bartholomew Roberts the Younger"}, {"A6", "Tolstoy"}, {"A7", "Austen"}});
  // Three of seven is 42.9%, two 28.6% and one 14.3%. The rounded shares add up to 100.1, yet the
  // last line says 100.0, so the total is not a sum of the printed figures. The long name is cut
  // to 15 characters and an ellipsis, here in UTF-8, and the record without an author counts as
  // Unknown.
  EXPECT_EQ(runSummary(invocation(Subcommand::Summary), console), kExitDone) << messages();
  EXPECT_EQ(data(),
            "Austen\t2\t28.6\n"
            "Bartholomew Rob\xE2\x80\xA6\t1\t14.3\n"
            "Tolstoy\t3\t42.9\n"
            "Unknown\t1\t14.3\n"
            "Totals :\t7\t100.0\n");

  out = {};
  Invocation byCount = invocation(Subcommand::Summary);
  // The largest count comes first, and the two authors with one book each stay in order of name.
  byCount.summaryOrder = SummaryOrder::ByCount;
  EXPECT_EQ(runSummary(byCount, console), kExitDone);
  EXPECT_EQ(data(),
            "Tolstoy\t3\t42.9\n"
            "Austen\t2\t28.6\n"
            "Bartholomew Rob\xE2\x80\xA6\t1\t14.3\n"
            "Unknown\t1\t14.3\n"
            "Totals :\t7\t100.0\n");
}

TEST_F(SubcommandsTest, CheckNamesEachDamagedFileAndCountsASoundOne) {
  writeFile(dataFile(), readFile(TOMEVOX_TEST_DATA_DIR "/catalog-foreign-creator.dat"));
  writeFile(folder.file("book.cmb"), catalogtest::bytesOf({1, 0, 2, 0, 1, 0, 5, 'a', 'b'}));  // a text cut short
  // Both damaged files are expected in the messages of this single run, so checking must go on
  // after the first one it finds.
  EXPECT_EQ(runCheck(console), kExitFailed);
  EXPECT_NE(messages().find(dataFile() + ": You are trying to open a data file created by"), std::string::npos)
      << messages();
  EXPECT_NE(messages().find(folder.file("book.cmb") + ": the file ends inside a text"), std::string::npos)
      << messages();
  // There is no author.cmb in the folder, and a list that does not exist is not reported as
  // damaged.
  EXPECT_EQ(messages().find("author.cmb"), std::string::npos);
  fs::remove(folder.file("book.cmb"));
  writeFile(folder.file("data.rpt"), catalogtest::bytesOf({1, 0}));  // a count and nothing after it
  err = {};
  // The foreign data file is still there, so the exit code would be a failure in any case; the
  // message below is what proves that the template file was examined.
  EXPECT_EQ(runCheck(console), kExitFailed);
  EXPECT_NE(messages().find(folder.file("data.rpt") + ": the file ends inside a template"), std::string::npos)
      << messages();
  fs::remove(folder.file("data.rpt"));

  // A data file cut short is damaged too.
  writeCatalog({{"Walden"}, {"Wild"}, {"Anna"}});
  const std::string whole = readFile(dataFile());
  // Drops the last three bytes, so the file begins soundly and ends too early.
  writeFile(dataFile(), whole.substr(0, whole.size() - 3));
  err = {};
  EXPECT_EQ(runCheck(console), kExitFailed);
  // Just the file's name at the head of a message is looked for, not the wording of the reason.
  EXPECT_NE(messages().find(dataFile() + ": "), std::string::npos);

  writeFile(dataFile(), whole);
  err = {};
  EXPECT_EQ(runCheck(console), kExitDone) << messages();
  const std::string counts = data();
  // The sink was not emptied after the failed runs, so finding the counts at its very start shows
  // that those runs printed no data. Anna is the one under A, and B is listed with 0.
  EXPECT_EQ(counts.substr(0, 8), "A\t1\nB\t0\n");
  EXPECT_NE(counts.find("\nW\t2\n"), std::string::npos);
  EXPECT_NE(counts.find("\nTotal\t3\n"), std::string::npos);
}

TEST_F(SubcommandsTest, ImportAddsAndSavesWithABackup) {
  writeCatalog({{"Walden", "Thoreau"}});
  // Kept to compare with the backup, which has to hold the catalogue as it was before the import.
  const std::string before = readFile(dataFile());
  writeFile(folder.file("in.txt"), "Dune\tHerbert\r\nEmma\tAusten\r\n");
  Invocation import = invocation(Subcommand::Import, folder.file("in.txt"));
  EXPECT_EQ(runImport(import, console), kExitDone) << messages();
  // The report of success goes to the messages too, which keeps standard output for data.
  EXPECT_NE(messages().find("Import Completed."), std::string::npos);
  EXPECT_EQ(readFile(folder.file("DATA.$$$")), before);
  out = {};
  EXPECT_EQ(runSummary(invocation(Subcommand::Summary), console), kExitDone);
  EXPECT_NE(data().find("Herbert\t1"), std::string::npos);
  // One stored record and two imported ones.
  EXPECT_NE(data().find("Totals :\t3\t"), std::string::npos);
}

TEST_F(SubcommandsTest, ImportTakesUpWhatAWindowThatDidNotEndKeptInItsJournal) {
  writeCatalog({{"Walden", "Thoreau"}});
  {
    catalogtest::RecordedNotices windowNotices;
    CatalogSession window(windowNotices, folder.path().string());
    // The steps follow a window's start: lock, load, then take up what an earlier session left.
    ASSERT_TRUE(window.lockDataFile());
    window.load();
    window.takeUpLastSession([](const std::string&) { return true; });
    // The record is filed but not saved, so DATA.dat does not have it when the session ends. The
    // end of the block also gives up the lock, without which the import would be refused.
    ASSERT_EQ(window.fileRecord(makeRecord({"Dune", "Herbert"})), nullptr);
  }  // killed: the journal stays
  writeFile(folder.file("in.txt"), "Emma\tAusten\r\n");
  EXPECT_EQ(runImport(invocation(Subcommand::Import, folder.file("in.txt")), console), kExitDone) << messages();
  EXPECT_NE(messages().find("they are applied before the import"), std::string::npos) << messages();
  out = {};
  EXPECT_EQ(runCheck(console), kExitDone);
  // Dune comes from the journal and Emma from the imported file; with Walden that makes three.
  EXPECT_NE(data().find("\nD\t1\nE\t1\n"), std::string::npos) << data();
  EXPECT_NE(data().find("\nTotal\t3\n"), std::string::npos);
}

TEST_F(SubcommandsTest, ImportIsRefusedWhileAnotherCopyHoldsTheCatalogue) {
  writeCatalog({{"Walden", "Thoreau"}});
  writeFile(folder.file("in.txt"), "Dune\tHerbert\r\n");
  DataFileLock window;
  catalogtest::RecordedNotices windowNotices;
  // The lock stays with this object until the test ends, so the import meets a catalogue that is
  // in use.
  ASSERT_TRUE(window.lock(dataFile(), windowNotices));
  // Listed after locking, so that a file made by the lock itself would not look like a change.
  const std::vector<std::string> before = folder.entries();
  const std::string stored = readFile(dataFile());
  EXPECT_EQ(runImport(invocation(Subcommand::Import, folder.file("in.txt")), console), kExitFailed);
  // The comparison is exact: the refusal is the whole output, with no sign that the import had
  // begun.
  EXPECT_EQ(messages(), std::string("tomevox: ") + kHeldElsewhereText + "\n");
  EXPECT_EQ(readFile(dataFile()), stored);
  EXPECT_EQ(folder.entries(), before);
}

TEST_F(SubcommandsTest, AnImportThatCannotBeSavedIsRescuedAndTheFolderNamed) {
  writeCatalog({{"Walden", "Thoreau"}});
  const std::string stored = readFile(dataFile());
  writeFile(folder.file("in.txt"), "Dune\tHerbert\r\n");
  FullFolder full(folder.path().string());
  // Replaces the file system for the command alone; the test's own readFile and writeFile calls do
  // not go through the console.
  console.fs = &full;
  EXPECT_EQ(runImport(invocation(Subcommand::Import, folder.file("in.txt")), console), kExitFailed);
  // The failed save leaves the stored catalogue byte for byte as it was.
  EXPECT_EQ(readFile(dataFile()), stored);
  std::vector<fs::path> rescues;
  // Searched in depth, because the rescue folder need not lie directly below the state folder.
  for (const auto& entry : fs::recursive_directory_iterator(stateHome.path()))
    if (entry.is_directory() && entry.path().filename().string().starts_with("rescue-")) rescues.push_back(entry.path());
  // Stops here unless there is exactly one, since the checks below use the first entry.
  ASSERT_EQ(rescues.size(), 1u);
  EXPECT_NE(messages().find("kept in the rescue folder " + rescues[0].string()), std::string::npos) << messages();
  EXPECT_TRUE(fs::exists(rescues[0] / "DATA.dat")) << messages();
}

TEST_F(SubcommandsTest, AStopDuringImportAddsNothing) {
  writeCatalog({{"Walden", "Thoreau"}});
  // Listed before in.txt is written, which is why that name is taken out of the later list.
  const std::vector<std::string> before = folder.entries();
  const std::string stored = readFile(dataFile());
  writeFile(folder.file("in.txt"), "Dune\tHerbert\r\n");
  // Answers yes from the first time it is asked, as if the user had stopped the command at once.
  console.stopRequested = [] { return true; };
  EXPECT_EQ(runImport(invocation(Subcommand::Import, folder.file("in.txt")), console), kExitFailed);
  EXPECT_NE(messages().find("nothing was added"), std::string::npos);
  EXPECT_EQ(readFile(dataFile()), stored);
  // The console still asks for a stop, so the export is broken off too, and it must not leave a
  // partial file.
  EXPECT_EQ(runExport(invocation(Subcommand::Export, folder.file("out.txt")), console), kExitFailed);
  EXPECT_FALSE(fs::exists(folder.file("out.txt")));
  std::vector<std::string> after = folder.entries();
  std::erase(after, "in.txt");
  std::erase(after, "out.txt");
  // With the test's own files set aside, the folder lists what it did at the start, so the stopped
  // import left no backup or working file behind.
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace catalog
