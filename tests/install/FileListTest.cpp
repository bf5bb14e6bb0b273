/*
 * Checks the reading of the list that tells the installer what to install. parseFileList turns
 * text into entries or names the first kind of error, without touching the disk. readFileList
 * takes the text from FILES.DAT in a source directory, then looks at the listed files to find each
 * entry's program and the expanded lengths. On failure the list also carries the name of the file
 * at fault, which fileListAlert puts into its message; the list that was read must therefore be
 * the one passed on.
 */
#include "install/FileList.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"

namespace installer {
namespace {

using namespace std::string_literals;

// Two lines head the list: the flags, whose fifth character is S here, and the default directory.
// An entry follows with group, title, subdirectory (empty here), program file and space figure,
// then one file per line up to a line with an end marker.
constexpr std::string_view kOneEntry =
    "INSTS\r\n"
    "C:\\TOMEVOX\\\r\n"
    "Tomevox\r\n"
    "Tomevox Catalogue\r\n"
    "\r\n"
    "tomevox\r\n"
    "  1200 kilobytes\r\n"
    "tomevo_\r\n"
    "tomevox.hl_\r\n"
    "<<\r\n";

TEST(FileList, ReadsEveryFieldOfAnEntry) {
  FileList list;
  ASSERT_EQ(parseFileList(kOneEntry, list), FileListError::None);
  EXPECT_TRUE(list.upgradeOffered);
  EXPECT_EQ(list.defaultDirectory, "C:\\TOMEVOX\\");
  // This is the index of the last entry, not their number, so a single entry gives 0.
  ASSERT_EQ(list.lastEntry(), 0);
  const ProgramEntry& e = list.entries[0];
  EXPECT_EQ(e.groupName, "Tomevox");
  EXPECT_EQ(e.programTitle, "Tomevox Catalogue");
  EXPECT_EQ(e.subdirectory, "");
  EXPECT_EQ(e.programFile, "tomevox");
  // Leading blanks and the word after the number are ignored.
  EXPECT_EQ(e.spaceFigure, 1200);
  EXPECT_EQ(e.files, (std::vector<std::string>{"tomevo_", "tomevox.hl_"}));
  // The text has no line for this field or the next; parsing leaves them at their starting values.
  EXPECT_EQ(e.foundDirectory, "");
  EXPECT_FALSE(e.inPlace);
}

// Builds one entry with fixed middle lines. `files` has to bring a line end for each name, while
// `end` gets its own here.
std::string entry(std::string_view group, std::string_view files, std::string_view end) {
  return std::string(group) + "\nTitle\nSUB\\\nPROG.EXE\n10\n" + std::string(files) + std::string(end) + "\n";
}

TEST(FileList, AcceptsTheGrammarsVariants) {
  struct Case {
    const char* name;
    std::string text;
    bool upgradeOffered;
    int lastEntry;
    std::size_t filesOfLast;
  };
  std::string eight = "FLAG1\nC:\\\n";
  // The eighth entry also ends with ">>", which announces another one. Eight is the limit, so the
  // list is complete there all the same, and the added garbage must cause no error.
  for (int i = 0; i < 8; ++i) eight += entry("G" + std::to_string(i), "a.ex_\n", ">>");
  std::string eightThenMore = eight + "garbage after the eighth entry is never read\n";
  // The marker ">>" leads on to another entry and "<<" ends the list. With both on one line a
  // further entry is expected, which is why that row supplies B. Twenty-five files is the most an
  // entry may hold.
  const Case cases[] = {
      {"fifth character S offers the upgrade", "ABCDS\nC:\\\n" + entry("G", "", "<<"), true, 0, 0},
      {"fifth character s does not", "ABCDs\nC:\\\n" + entry("G", "", "<<"), false, 0, 0},
      {"a first line shorter than five", "ABS\nC:\\\n" + entry("G", "", "<<"), false, 0, 0},
      {"an empty first line", "\nC:\\\n" + entry("G", "", "<<"), false, 0, 0},
      {"the only entry ends the list", "FLAG1\nC:\\\n" + entry("G", "f1\nf2\nf3\n", "<<"), false, 0, 3},
      {"two entries", "FLAG1\nC:\\\n" + entry("A", "f1\n", ">>") + entry("B", "g1\ng2\n", "<<"), false, 1, 2},
      {"markers anywhere in their line", "FLAG1\nC:\\\n" + entry("A", "f\n", "next >> one") + entry("B", "", "-- << end"),
       false, 1, 0},
      {"'>>' wins over '<<' on one line", "FLAG1\nC:\\\n" + entry("A", "", "<< >>") + entry("B", "", "<<"), false, 1, 0},
      {"reading stops after the eighth entry", eightThenMore, false, 7, 1},
      {"LF line ends", "FLAG1\nC:\\\n" + entry("G", "x\n", "<<"), false, 0, 1},
      {"no line end after the end marker", "FLAG1\nC:\\\nG\nT\n\nP\n5\n<<", false, 0, 0},
      {"a negative space figure", "FLAG1\nC:\\\nG\nT\n\nP\n-5\n<<\n", false, 0, 0},
      {"twenty-five files", "FLAG1\nC:\\\n" + entry("G", [] {
                              std::string f;
                              for (int i = 0; i < 25; ++i) f += "f" + std::to_string(i) + "\n";
                              return f;
                            }(), "<<"),
       false, 0, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileList list;
    ASSERT_EQ(parseFileList(c.text, list), FileListError::None);
    EXPECT_EQ(list.upgradeOffered, c.upgradeOffered);
    EXPECT_EQ(list.lastEntry(), c.lastEntry);
    // Only the last entry is counted: in the row with two entries that is B with its two files.
    EXPECT_EQ(list.entries.back().files.size(), c.filesOfLast);
  }
}

TEST(FileList, RefusesBadFiles) {
  struct Case {
    const char* name;
    std::string text;
    FileListError want;
  };
  // Two valid opening lines, so that the error of a row using them comes from its entry.
  const std::string head = "FLAG1\nC:\\\n";
  const std::string longLine(256, 'x');
  std::string twentySix;
  // One more than the 25 files accepted above.
  for (int i = 0; i < 26; ++i) twentySix += "f" + std::to_string(i) + "\n";
  // The figure 2147483648 is one more than a signed 32-bit number can hold. The row with the zero
  // byte needs the s suffix, as the text would otherwise end at that byte and be reported as
  // truncated. File names may hold no path at all, whereas a subdirectory may have levels but must
  // be relative, end in a backslash and not climb with "..".
  const Case cases[] = {
      {"empty file", "", FileListError::Truncated},
      {"only the flags", "FLAG1\n", FileListError::Truncated},
      {"entry cut before its number", head + "G\nT\nSUB\\\n", FileListError::Truncated},
      {"no end marker", head + "G\nT\n\nP\n5\nfile\n", FileListError::Truncated},
      {"'>>' and then nothing", head + entry("G", "", ">>"), FileListError::Truncated},
      {"space figure 0", head + "G\nT\n\nP\n0\n<<\n", FileListError::BadSpaceFigure},
      {"space figure not a number", head + "G\nT\n\nP\nmuch\n<<\n", FileListError::BadSpaceFigure},
      {"space figure empty", head + "G\nT\n\nP\n\n<<\n", FileListError::BadSpaceFigure},
      {"space figure beyond 32 bits", head + "G\nT\n\nP\n2147483648\n<<\n", FileListError::BadSpaceFigure},
      {"space figure '+-'", head + "G\nT\n\nP\n+-5\n<<\n", FileListError::BadSpaceFigure},
      {"a 256-character line", head + "G\nT\n\nP\n5\n" + longLine + "\n<<\n", FileListError::LineTooLong},
      {"a zero byte", head + "G\nT\n\nP\n5\na\0b\n<<\n"s, FileListError::NulByte},
      {"default directory of 82", "FLAG1\n" + std::string(82, 'D') + "\n" + entry("G", "", "<<"),
       FileListError::FieldTooLong},
      {"group of 31", head + entry(std::string(31, 'g'), "", "<<"), FileListError::FieldTooLong},
      {"title of 81", head + "G\n" + std::string(81, 't') + "\n\nP\n5\n<<\n", FileListError::FieldTooLong},
      {"twenty-six files", head + entry("G", twentySix, "<<"), FileListError::TooManyFiles},
      {"file in a subdirectory", head + entry("G", "sub\\file\n", "<<"), FileListError::UnsafeFileName},
      {"file with a slash", head + entry("G", "../../.bashrc\n", "<<"), FileListError::UnsafeFileName},
      {"file '..'", head + entry("G", "..\n", "<<"), FileListError::UnsafeFileName},
      {"file on a drive", head + entry("G", "C:AUTOEXEC.BAT\n", "<<"), FileListError::UnsafeFileName},
      {"absolute file", head + entry("G", "\\AUTOEXEC.BAT\n", "<<"), FileListError::UnsafeFileName},
      {"empty file name", head + entry("G", "\n", "<<"), FileListError::UnsafeFileName},
      {"program file with a path", head + "G\nT\n\n..\\PROG.EXE\n5\n<<\n", FileListError::UnsafeFileName},
      {"subdirectory climbing out", head + "G\nT\n..\\..\\\nP\n5\n<<\n", FileListError::BadSubdirectory},
      {"absolute subdirectory", head + "G\nT\n\\WINDOWS\\\nP\n5\n<<\n", FileListError::BadSubdirectory},
      {"subdirectory with a drive", head + "G\nT\nC:\\X\\\nP\n5\n<<\n", FileListError::BadSubdirectory},
      {"subdirectory without final backslash", head + "G\nT\nSUB\nP\n5\n<<\n", FileListError::BadSubdirectory},
      {"subdirectory with an empty level", head + "G\nT\nA\\\\B\\\nP\n5\n<<\n", FileListError::BadSubdirectory},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list for each row keeps the entries of one refused text out of the next.
    FileList list;
    EXPECT_EQ(parseFileList(c.text, list), c.want);
  }
}

TEST(FileList, ReadsTheFileOfTheSourceDirectoryAndNamesAMissingOne) {
  testing::TempFolder source;
  FileList list;
  // The folder is still empty, so FILES.DAT itself is what is missing.
  EXPECT_EQ(readFileList(source.path(), list), FileListError::Missing);
  testing::writeFile(source / "FILES.DAT", kOneEntry);
  testing::writeFile(source / "tomevox.hl_", "help");
  // "tomevo_" is not there, so nothing is known to install as the program "tomevox".
  EXPECT_EQ(readFileList(source.path(), list), FileListError::ProgramMissing);

  // The program is the compressed file whose stored character completes its name.
  std::string program = testing::readFile(std::string(INSTALL_TEST_DATA) + "/readme.tx_");
  // The fixture is compressed from another name. Changing the stored character to 'x' makes
  // "tomevo_" expand to "tomevox", the entry's program file.
  program[9] = 'x';
  testing::writeFile(source / "tomevo_", program);
  ASSERT_EQ(readFileList(source.path(), list), FileListError::None);
  EXPECT_EQ(list.entries[0].files.size(), 2u);
  // The program is found by its expanded name, since the listed name "tomevo_" alone does not
  // match.
  EXPECT_EQ(list.entries[0].programFileIndex, 0);
  // What each file will take on the disk: the compressed one by the length its header states.
  const auto expanded =
      static_cast<std::int64_t>(testing::readFile(std::string(INSTALL_TEST_DATA) + "/readme.txt").size());
  // The second length is that of the uncompressed "help", taken from the file as it is.
  EXPECT_EQ(list.entries[0].fileLengths, (std::vector<std::int64_t>{expanded, 4}));

  program[9] = 'q';  // compressed as "tomevoq": no file of the entry is the program
  testing::writeFile(source / "tomevo_", program);
  EXPECT_EQ(readFileList(source.path(), list), FileListError::ProgramMissing);
  // The message names the program and not a listed file, because 'q' is a valid character and no
  // file can be blamed.
  EXPECT_EQ(fileListAlert(FileListError::ProgramMissing, list).text,
            "Corrupted or missing file!\rtomevox\rNo file of the installation disk installs as this program.");
  for (const char stored : {'.', '/', '-', ' ', '\xE9'}) {
    SCOPED_TRACE(static_cast<int>(stored));
    program[9] = stored;
    testing::writeFile(source / "tomevo_", program);
    // These characters can never be stored, so the header counts as damaged; this is reported
    // ahead of the program not being found.
    EXPECT_EQ(readFileList(source.path(), list), FileListError::BadStoredName);
  }
  EXPECT_EQ(fileListAlert(FileListError::BadStoredName, list),
            (Alert{"Corrupted or missing file!\rtomevo_\rIts compressed header is damaged.", "ERROR",
                   NoticeIcon::Stop, AlertOwner::None}));
  // A header cut before the stored character hides the program's name: that file is named.
  testing::writeFile(source / "tomevo_", program.substr(0, 7));
  EXPECT_EQ(readFileList(source.path(), list), FileListError::ProgramMissing);
  EXPECT_EQ(list.problemFile, "tomevo_");

  // One line without the default directory after it, so parsing stops before any listed file is
  // looked at, and the message names FILES.DAT.
  testing::writeFile(source / "FILES.DAT", "truncated");
  EXPECT_EQ(fileListAlert(readFileList(source.path(), list), list).text,
            "Corrupted or missing file!\rFILES.DAT\rIt ends too early.");
}

}  // namespace
}  // namespace installer
