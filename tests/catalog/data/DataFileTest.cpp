/*
 * Checks the bytes of the data file, what a load makes of good and bad files, and how a save
 * treats what it replaces. Files are built by hand or taken from fixtures, placed in a temporary
 * current directory, loaded through a catalogue and compared with what a later save writes. The
 * sink collects messages across calls, so tests clear it before the step they judge. A catalogue's
 * status links the steps: a failed load must be followed by startEmpty before the tests go on to
 * save. The final fixture works one level lower, on the encoder and its output pieces.
 */
#include "catalog/data/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "CatalogTesting.h"
#include "FaultyFileSystem.h"
#include "PieceSink.h"
#include "TempDir.h"

using catalog::CatalogFile;
using catalog::FileStatus;
using catalog::RecordField;
using catalogtest::makeRecord;
using catalogtest::titlesOf;
using platform::Notice;
using platform::NoticeIcon;
using platform::NoticeOwner;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

const Notice kCannotOpen{"Cannot open the data file!\rA new file will be created.", "WARNING",
                         NoticeIcon::Information, NoticeOwner::None};
const Notice kCorruptedWarning{"Data file corrupted or in the wrong format!\rFile not loaded.", "WARNING",
                               NoticeIcon::Information, NoticeOwner::None};
// The text is the warning's, but the caption, icon and owner differ. In the table below this one
// comes first, followed by the warning, when the file ends right after the magic number or inside
// the creator name.
const Notice kCorruptedError{"Data file corrupted or in the wrong format!\rFile not loaded.", "ERROR",
                             NoticeIcon::Exclamation, NoticeOwner::MainWindow};
const Notice kSaveError{"Error Saving data to a file", "ERROR", NoticeIcon::Exclamation, NoticeOwner::MainWindow};

// Fixtures come from a directory fixed at build time, while plain file names in the tests mean the
// temporary directory.
std::string fixture(const char* name) { return readFile(std::string(TOMEVOX_TEST_DATA_DIR) + "/" + name); }

// Little-endian pieces of a data file, for damaged files written by hand.
struct Bytes {
  std::string s;
  // Stores the low eight bits and returns the object, so calls can be chained in file order.
  Bytes& u8(int v) {
    s.push_back(static_cast<char>(v));
    return *this;
  }
  // Low byte first: 9991 is 0x2707 and is stored as 07 27.
  Bytes& u16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  // A two-byte length and then the bytes, with no terminator: Ace becomes 03 00 41 63 65.
  Bytes& text(std::string_view t) {
    u16(static_cast<int>(t.size()));
    s += t;
    return *this;
  }
  // Five bytes: the magic number as 20 FE, a creator name of length 0, then the first and last key
  // field, both 0.
  Bytes& header() { return u16(0xFE20).u8(0).u8(0).u8(0); }
  // Seven bytes a letter: count 0, capacity 1, growth step 1 and the duplicates byte, which sorted
  // catalogues write after a letter's records.
  Bytes& emptyLetters(int n) {
    for (int i = 0; i < n; ++i) u16(0).u16(1).u16(1).u8(1);
    return *this;
  }
  Bytes& record(std::initializer_list<std::string_view> fields) {
    return record(static_cast<int>(fields.size()), fields);
  }
  // A record whose stored capacity is `capacity`, whatever its count.
  Bytes& record(int capacity, std::initializer_list<std::string_view> fields) {
    // Eight bytes go before the fields: type id 9991, field count, capacity and growth step. The
    // growth step is fixed at 1 here.
    u16(9991).u16(static_cast<int>(fields.size())).u16(capacity).u16(1);
    for (auto f : fields) text(f);
    return *this;
  }
};

// The letters of a whole data file, which must be readable.
catalog::Letters decoded(const std::string& file, catalog::RecordSerials& serials) {
  catalog::DecodedDataFile out =
      catalog::decodeDataFile(platform::FileBytes(file.begin(), file.end()), catalog::Sorting::Sorted, serials);
  // ASSERT cannot be used in a function that returns a value, so a failed decode is reported and
  // the test carries on with whatever letters there are.
  EXPECT_EQ(out.error, catalog::LoadError::None);
  // A member of a local object is not moved on return by itself, and the letters own their
  // records.
  return std::move(out.letters);
}

// What a save writes for `letters`, put together record by record and field by field.
std::string writtenRecordByRecord(const catalog::Letters& letters) {
  Bytes out;
  out.header();
  for (const catalog::LetterCollection& letter : letters) {
    // A stored capacity below the count is raised to the count, for letters here and for records
    // below: two fields with capacity 1 are written with capacity 2.
    out.u16(letter.count()).u16(std::max(letter.capacity(), letter.count())).u16(letter.growthStep());
    for (int i = 0; i < letter.count(); ++i) {
      const catalog::CatalogRecord& r = letter.at(i);
      out.u16(9991).u16(r.fieldCount()).u16(std::max(r.capacity(), r.fieldCount())).u16(r.growthStep());
      // The stored fields already have the file's form, each with its length in front, so they are
      // appended as they are.
      out.s += r.storedFields();
    }
    out.u8(1);
  }
  return out.s;
}

// 5 + 26 * 7 = 187 bytes.
std::string emptyFile() { return Bytes().header().emptyLetters(26).s; }

class DataFileTest : public testing::Test {
 protected:
  // Declared first, so that the temporary directory is current before the catalogue works out its
  // file name.
  TempDir dir{TempDir::Enter::Yes};
  catalogtest::RecordedNotices notices;
  CatalogFile catalog{notices};
};

}  // namespace

TEST_F(DataFileTest, NameIsDATAdatInTheCurrentDirectoryAsSpelled) {
  EXPECT_EQ(CatalogFile::defaultFileName(), "DATA.dat");
  EXPECT_EQ(catalog.fileName(), std::filesystem::current_path().string() + "/DATA.dat");
  // 115 characters with a space and mixed case, all of which must come back unchanged in the full
  // path.
  const std::string longName = "Bibliothek " + std::string(100, 'x') + ".Dat";
  writeFile(longName, emptyFile());
  catalog.loadFrom(longName);
  EXPECT_EQ(catalog.fileName(), dir.file(longName));
  EXPECT_TRUE(notices.seen.empty());
}

TEST_F(DataFileTest, EmptyCatalogueIsThe187ByteFileAndLoadsBackEmpty) {
  catalog.load();
  // A missing file is announced but is no failure: the status stays Usable and the save below
  // creates the file.
  EXPECT_EQ(notices.seen, std::vector<Notice>{kCannotOpen});
  EXPECT_EQ(catalog.status(), FileStatus::Usable);
  catalog.save();
  EXPECT_EQ(catalog.status(), FileStatus::Usable);
  // The bytes are spelled out without the Bytes helper, so the layout is checked independently of
  // it.
  std::string want = catalogtest::bytesOf({0x20, 0xFE, 0, 0, 0});
  for (int i = 0; i < 26; ++i) want += catalogtest::bytesOf({0, 0, 1, 0, 1, 0, 1});
  EXPECT_EQ(readFile("DATA.dat"), want);
  EXPECT_EQ(want.size(), 187u);

  notices.seen.clear();
  catalog.load();
  EXPECT_TRUE(notices.seen.empty());
  EXPECT_TRUE(catalog.isEmpty());
  EXPECT_EQ(catalog.status(), FileStatus::Usable);
}

TEST_F(DataFileTest, EveryByteSurvivesASaveAndALoad) {
  std::string all256;
  for (int b = 0; b < 256; ++b) all256.push_back(static_cast<char>(b));
  const std::string odd[] = {
      "line one\r\nline two\nthree",  "tab\tseparated\tvalues", all256,
      "\x81\x8D\x8F\x90\x9D undefined", std::string(3000, '\xE9'),  // longer than any control
  };
  catalog.startEmpty();
  auto record = makeRecord({"Odd bytes"});
  for (int i = 0; i < 5; ++i) record->setField(i + 1, odd[i]);
  // The explicit length, 3 + 1 + 6 = 10, carries the text past its zero byte.
  record->setField(RecordField::critics, std::string("nul\0inside", 10));
  catalogtest::file(catalog, std::move(record));
  catalog.save();
  const std::string written = readFile("DATA.dat");

  // A second catalogue has no records of its own, so what it shows must have come from the file.
  CatalogFile again(notices);
  again.load();
  ASSERT_EQ(again.letter('O').count(), 1);
  const catalog::CatalogRecord& back = again.letter('O').at(0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(back.field(i + 1), odd[i]) << "field " << i + 1;
  EXPECT_EQ(back.field(RecordField::critics), std::string("nul\0inside", 10));
  again.save();
  EXPECT_EQ(readFile("DATA.dat"), written);
  EXPECT_TRUE(notices.seen.empty());
}

// A large data file is read in place; a program that rewrites it behind the catalogue's back
// must not take the loaded records with it.
TEST_F(DataFileTest, ALargeFileRewrittenByAnotherProgramAfterTheLoadIsSavedWhole) {
  catalog.startEmpty();
  for (int i = 0; i < 6000; ++i) {
    // The first letter cycles through A to Z and the number keeps titles distinct: 27 gives B27.
    const std::string title = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i);
    auto record = makeRecord({title, "Some Author " + std::to_string(i % 97)});
    // Twelve fields of 12 bytes, with 8 bytes of record head and 14 lengths of 2, make at least
    // 180 bytes a record. 6000 * 180 = 1080000, above the 1048576 asserted below.
    for (int f = 2; f < catalog::kFieldCount; ++f) record->setField(f, std::string(12, static_cast<char>('a' + f)));
    catalogtest::file(catalog, std::move(record));
  }
  catalog.save();
  const std::string written = readFile("DATA.dat");
  ASSERT_GT(written.size(), std::size_t{1} << 20);

  CatalogFile again(notices);
  again.load();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it does not run the test program's exit handlers or flush
  // its copied output buffers.
  if (child == 0) {
    // O_TRUNC shortens the loaded file itself instead of putting a new one under its name, so
    // records still reading from that file would lose their bytes.
    const int fd = ::open("DATA.dat", O_WRONLY | O_TRUNC);
    ::_exit(fd >= 0 && ::write(fd, "junk", 4) == 4 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(readFile("DATA.dat"), "junk");

  again.save();
  EXPECT_EQ(readFile("DATA.dat"), written);
  // The backup takes what was on disk when the save began, which is the other program's text.
  EXPECT_EQ(readFile("DATA.$$$"), "junk");
  EXPECT_TRUE(notices.seen.empty());
}

TEST_F(DataFileTest, LoadKeepsFileOrderCapacitiesAndGrowthStepsAndSavesThemBackUnchanged) {
  // 'B' stored out of order, with a larger capacity and growth step than needed.
  const std::string file = Bytes()
                               .header()
                               .emptyLetters(1)
                               .u16(2).u16(40).u16(7)
                               .record({"Bz", "x"})
                               .record({"Ba", "y"})
                               .u8(1)
                               .emptyLetters(24)
                               .s;
  writeFile("DATA.dat", file);
  catalog.load();
  ASSERT_EQ(catalog.status(), FileStatus::Usable);
  EXPECT_EQ(titlesOf(catalog.letter('B')), (std::vector<std::string>{"Bz", "Ba"}));
  EXPECT_EQ(catalog.letter('B').capacity(), 40);
  EXPECT_EQ(catalog.letter('B').growthStep(), 7);
  // Serials follow the order in the file, so Bz has the lower one although Ba would sort first.
  EXPECT_LT(catalog.letter('B').at(0).serial(), catalog.letter('B').at(1).serial());
  catalog.save();
  EXPECT_EQ(readFile("DATA.dat"), file);
  // The backup is the file from before the save. It equals the new one because nothing was sorted,
  // trimmed or renumbered on the way.
  EXPECT_EQ(readFile("DATA.$$$"), file);
}

TEST_F(DataFileTest, OlderHeaderFormsAreRead) {
  writeFile("DATA.dat", fixture("catalog-older-magic.dat"));
  catalog.load();
  ASSERT_EQ(catalog.status(), FileStatus::Usable);
  EXPECT_EQ(titlesOf(catalog.letter('A')), (std::vector<std::string>{"Axe", "Ant"}));
  EXPECT_EQ(catalog.ordering().keyFirst, 1);  // the file's key range: author
  EXPECT_EQ(catalog.ordering().keyLast, 1);

  // A headerless file starts with the letters and leaves the key range as it was.
  writeFile("DATA.dat", fixture("catalog-headerless.dat"));
  catalog.load();
  ASSERT_EQ(catalog.status(), FileStatus::Usable);
  EXPECT_EQ(titlesOf(catalog.letter('A')), (std::vector<std::string>{"Alpha", "Anna"}));
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bravo"});
  EXPECT_EQ(catalog.ordering().keyFirst, 1);
  EXPECT_TRUE(notices.seen.empty());
  catalog.save();  // written back in the current form
  // After the empty creator name comes the key range 1 and 1, still held from the first of the two
  // files.
  EXPECT_EQ(readFile("DATA.dat").substr(0, 5), catalogtest::bytesOf({0x20, 0xFE, 0, 1, 1}));
}

TEST_F(DataFileTest, ShortRecordsReadAsEmptyFieldsAndTrailingBytesAreIgnored) {
  writeFile("DATA.dat", fixture("catalog-short-records.dat"));
  catalog.load();
  ASSERT_EQ(catalog.status(), FileStatus::Usable);
  const catalog::LetterCollection& a = catalog.letter('A');
  ASSERT_EQ(a.count(), 2);
  EXPECT_EQ(a.at(0).fieldCount(), 3);
  EXPECT_EQ(a.at(0).field(RecordField::category), "Maths");
  EXPECT_EQ(a.at(0).field(RecordField::critics), "");
  EXPECT_EQ(a.at(1).fieldCount(), 1);
  EXPECT_EQ(a.at(1).field(RecordField::author), "");
  catalog.save();
  const std::string original = fixture("catalog-short-records.dat");
  // The expected file is the fixture without its tail. Short records are written back short, not
  // filled up to fourteen fields.
  EXPECT_EQ(readFile("DATA.dat"), original.substr(0, original.size() - std::string("appended by another tool").size()));
}

// Files that cannot be read: which messages appear, in order, and what the catalogue is left with.
TEST_F(DataFileTest, UnreadableFilesShowTheirMessagesAndLoadNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Notice> notices;
    FileStatus status;
  };
  // A complete record of 8 + 2 + 3 = 13 bytes. Without its last byte the field promises three
  // characters and two are left.
  const std::string good = Bytes().record({"Ace"}).s;
  // Counts are signed 16-bit values: 0xFFFF reads as -1 and 0x8000 as -32768, while 16381 is one
  // above the limit. The foreign file is the one case that ends Usable, because its message
  // announces a new file under the same name.
  const Case cases[] = {
      {"empty file", "", {kCorruptedWarning}, FileStatus::LoadFailed},
      {"one byte", "\x20", {kCorruptedWarning}, FileStatus::LoadFailed},
      {"magic only", "\x20\xFE", {kCorruptedError, kCorruptedWarning}, FileStatus::LoadFailed},
      {"creator name cut short", "\x20\xFE\x05" "ab", {kCorruptedError, kCorruptedWarning}, FileStatus::LoadFailed},
      {"key range missing", Bytes().u16(0xFE20).u8(0).u8(0).s, {kCorruptedWarning}, FileStatus::LoadFailed},
      {"truncated in the letters", emptyFile().substr(0, 100), {kCorruptedWarning}, FileStatus::LoadFailed},
      {"truncated in a field", Bytes().header().u16(1).u16(1).u16(1).s + good.substr(0, good.size() - 1),
       {kCorruptedWarning}, FileStatus::LoadFailed},
      {"letter count above 16380", Bytes().header().u16(16381).u16(16381).u16(1).s, {kCorruptedWarning},
       FileStatus::LoadFailed},
      {"negative letter count", Bytes().header().u16(0xFFFF).u16(1).u16(1).s, {kCorruptedWarning},
       FileStatus::LoadFailed},
      {"count beyond the file", Bytes().header().u16(16000).u16(16000).u16(1).s + good, {kCorruptedWarning},
       FileStatus::LoadFailed},
      {"negative field count", Bytes().header().u16(1).u16(1).u16(1).u16(9991).u16(0x8000).u16(1).u16(1).s,
       {kCorruptedWarning}, FileStatus::LoadFailed},
      {"field count above 16380", Bytes().header().u16(1).u16(1).u16(1).u16(9991).u16(16381).u16(1).u16(1).s,
       {kCorruptedWarning}, FileStatus::LoadFailed},
      {"field length beyond the file", Bytes().header().u16(1).u16(1).u16(1).u16(9991).u16(1).u16(1).u16(1).u16(0xFFFF).s + "abc",
       {kCorruptedWarning}, FileStatus::LoadFailed},
      {"unknown type id", Bytes().header().u16(1).u16(1).u16(1).u16(9990).u16(0).u16(0).u16(1).u8(1).emptyLetters(25).s,
       {kCorruptedWarning}, FileStatus::LoadFailed},
      {"null record", Bytes().header().u16(1).u16(1).u16(1).u16(0).u8(1).emptyLetters(25).s, {kCorruptedWarning},
       FileStatus::LoadFailed},
      {"only 25 letters", Bytes().header().emptyLetters(25).s, {kCorruptedWarning}, FileStatus::LoadFailed},
      {"another program's file", fixture("catalog-foreign-creator.dat"),
       {{"You are trying to open a data file created by BookBase. A new file (with the same name) is created.",
         "ERROR", NoticeIcon::Exclamation, NoticeOwner::MainWindow},
        kCorruptedWarning},
       FileStatus::Usable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile("DATA.dat", c.bytes);
    // One catalogue and one sink serve all the cases, so messages of the case before must go
    // first.
    notices.seen.clear();
    catalog.load();
    EXPECT_EQ(notices.seen, c.notices);
    EXPECT_EQ(catalog.status(), c.status);
    EXPECT_TRUE(catalog.isEmpty());
    // A failed load must leave the file on disk exactly as it was.
    EXPECT_EQ(readFile("DATA.dat"), c.bytes);
  }
}

TEST_F(DataFileTest, AnUnreadFileIsKeptAsideBeforeTheFirstSaveReplacesIt) {
  // Cut at 120 bytes, the file ends 3 bytes into its seventeenth letter: 5 + 16 * 7 = 117.
  const std::string damaged = emptyFile().substr(0, 120);
  writeFile("DATA.dat", damaged);
  catalog.load();
  ASSERT_EQ(catalog.status(), FileStatus::LoadFailed);
  // The catalogue becomes usable again but keeps its file name, so the next save is aimed at the
  // damaged file.
  catalog.startEmpty();
  EXPECT_EQ(catalog.status(), FileStatus::Usable);
  EXPECT_EQ(catalog.fileName(), dir.file("DATA.dat"));
  catalogtest::file(catalog, makeRecord({"New"}));
  notices.seen.clear();
  catalog.save();
  ASSERT_EQ(catalog.status(), FileStatus::Usable);

  std::string aside;
  // The end of the kept file's name is not fixed, so it is found by its beginning.
  for (const std::string& name : dir.entries())
    if (name.rfind("DATA.dat.unread-", 0) == 0) aside = name;
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(readFile(aside), damaged);
  EXPECT_EQ(notices.seen, (std::vector<Notice>{{"The data file " + dir.file("DATA.dat") +
                                                    " could not be read.\rIts contents have been kept in " +
                                                    dir.file(aside) + ".",
                                                "INFORMATION", NoticeIcon::Information, NoticeOwner::MainWindow}}));

  // Two more runs of the program: the kept bytes are still there, and kept only once.
  for (int run = 0; run < 2; ++run) {
    CatalogFile next(notices);
    next.load();
    next.save();
  }
  EXPECT_EQ(readFile(aside), damaged);
  // The later runs load a good file and have nothing to keep aside, so exactly one such file
  // remains beside the data file and its backup.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.$$$", "DATA.dat", aside}));
}

// The damaged bytes are kept aside; the backup beside them is the last good save and
// stays so for every save of the run, however many there are.
TEST_F(DataFileTest, ASaveAfterAnUnreadFileLeavesTheGoodBackupAlone) {
  catalog.startEmpty();
  catalogtest::file(catalog, makeRecord({"Good"}));
  catalog.save();
  // The good save becomes the backup, and its old name is free for the damaged file.
  std::filesystem::rename("DATA.dat", "DATA.$$$");
  const std::string good = readFile("DATA.$$$");
  writeFile("DATA.dat", emptyFile().substr(0, 120));

  // The second pass deletes the data file that the first pass saved, so the same backup has to
  // survive both kinds of damage.
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "data file missing" : "data file damaged");
    if (missing) std::filesystem::remove("DATA.dat");
    CatalogFile run(notices);
    run.load();
    // A missing file already leaves the catalogue usable, so this applies to the damaged one.
    if (run.status() != FileStatus::Usable) run.startEmpty();
    catalogtest::file(run, makeRecord({"Typed after the damage"}));
    run.save();
    // This save replaces a file the same run has written. That file must not push the good backup
    // out either.
    run.save();
    ASSERT_EQ(run.status(), FileStatus::Usable);
    EXPECT_EQ(readFile("DATA.$$$"), good);
  }
}

TEST_F(DataFileTest, ABackupThatCannotBeMadeDoesNotStopTheSave) {
  catalog.startEmpty();
  catalog.save();
  // A directory under the backup's name stands in the way of replacing it.
  std::filesystem::create_directory("DATA.$$$");
  catalogtest::file(catalog, makeRecord({"Saved anyway"}));
  notices.seen.clear();
  catalog.save();
  EXPECT_EQ(catalog.status(), FileStatus::Usable);
  const std::string backup = dir.file("DATA.$$$");
  EXPECT_EQ(notices.seen, (std::vector<Notice>{{"The catalogue has been saved, but its backup " + backup +
                                                   " could not be made: the catalogue as it was before this save is "
                                                   "not kept.\rCheck that " + backup + " is a file that can be replaced.",
                                               "WARNING", NoticeIcon::Exclamation, NoticeOwner::MainWindow}}));
  CatalogFile reread(notices);
  reread.load();
  EXPECT_EQ(titlesOf(reread.letter('S')), std::vector<std::string>{"Saved anyway"});
}

TEST_F(DataFileTest, ACatalogueIsSafeToDropOnlyWhenNoRecordWouldBeLost) {
  catalog.startEmpty();
  EXPECT_TRUE(catalog.isSafeToDrop()) << "empty, with no file";
  catalogtest::file(catalog, makeRecord({"Kept"}));
  EXPECT_FALSE(catalog.isSafeToDrop()) << "a record that no file holds";
  catalog.save();
  EXPECT_TRUE(catalog.isSafeToDrop()) << "just saved";
  CatalogFile reread(notices);
  reread.load();
  EXPECT_TRUE(reread.isSafeToDrop()) << "loaded and unchanged";
  reread.setLetter('K');
  // takeRecord hands over ownership and reset destroys the record, so the catalogue is empty while
  // its file still holds one.
  reread.takeRecord(0).reset();
  EXPECT_TRUE(reread.isSafeToDrop()) << "every record deleted: none can be lost";
  // Loading again brings Kept back, so the next check starts from an unchanged catalogue.
  reread.load();
  catalogtest::file(reread, makeRecord({"Kept too"}));
  EXPECT_FALSE(reread.isSafeToDrop()) << "a record added since the load";
}

TEST_F(DataFileTest, AForeignFileIsReplacedOnlyAfterItWasKeptAside) {
  const std::string foreign = fixture("catalog-foreign-creator.dat");
  writeFile("DATA.dat", foreign);
  catalog.load();
  ASSERT_EQ(catalog.status(), FileStatus::Usable);
  // No startEmpty is needed here, since the foreign file left the status Usable.
  catalog.save();
  EXPECT_EQ(readFile("DATA.dat"), emptyFile());
  EXPECT_EQ(readFile("DATA.$$$"), foreign);
  // The foreign bytes are there twice, as the backup and as the file kept aside; the third entry
  // is the new data file.
  EXPECT_EQ(dir.entries().size(), 3u);
  EXPECT_EQ(notices.seen.back().caption, "INFORMATION");
}

TEST_F(DataFileTest, WhenTheUnreadFileCannotBeKeptAsideItIsNotSavedOver) {
  const std::string damaged = "\x20\xFE";
  writeFile("DATA.dat", damaged);
  testsupport::FaultyFileSystem broken(1, testsupport::FaultMode::Persistent);
  // The failing file system goes in through the constructor, so the catalogue's own steps fail
  // while the test still reads the directory directly.
  CatalogFile onBroken(notices, catalog::Sorting::Sorted, platform::CaseMode::Insensitive, broken);
  onBroken.load();
  onBroken.startEmpty();
  notices.seen.clear();
  onBroken.save();
  EXPECT_EQ(onBroken.status(), FileStatus::SaveFailed);
  EXPECT_EQ(notices.seen, std::vector<Notice>{kSaveError});
  EXPECT_EQ(readFile("DATA.dat"), damaged);
  // A save that gives up leaves no temporary file, backup or half-made copy behind.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"DATA.dat"});
}

// A FIFO under the data file's name is refused at once and named; the save that follows
// keeps it aside under a new name like any file that could not be read.
TEST_F(DataFileTest, AFifoIsRefusedAtOnceAndKeptAsideByTheNextSave) {
  // Opening a FIFO for reading normally waits for a writer. None exists here, so a load that
  // opened it that way would hang the test.
  ASSERT_EQ(::mkfifo("DATA.dat", 0600), 0);
  catalog.load();
  EXPECT_EQ(catalog.status(), FileStatus::LoadFailed);
  EXPECT_EQ(notices.seen, (std::vector<Notice>{{dir.file("DATA.dat") +
                                                    " is not a regular file and cannot be read.\rFile not loaded.",
                                                "ERROR", NoticeIcon::Exclamation, NoticeOwner::MainWindow}}));
  catalog.startEmpty();
  catalogtest::file(catalog, makeRecord({"New"}));
  catalog.save();
  EXPECT_EQ(catalog.status(), FileStatus::Usable);
  EXPECT_TRUE(std::filesystem::is_regular_file("DATA.dat"));
  const std::vector<std::string> entries = dir.entries();
  ASSERT_EQ(entries.size(), 2u);
  // The second entry is still a FIFO, so it was moved aside under another name and not copied. No
  // backup was made of it.
  EXPECT_TRUE(std::filesystem::is_fifo(entries[1]));
}

TEST_F(DataFileTest, SavingTwiceKeepsOnlyTheNewestBackupNamedAfterTheFile) {
  // The dot in the directory name checks that the extension is looked for in the file name: the
  // backup is Books.$$$ inside my.dir.
  std::filesystem::create_directory("my.dir");
  catalog.loadFrom("my.dir/Books.dat");
  EXPECT_EQ(notices.seen, std::vector<Notice>{kCannotOpen});
  catalogtest::file(catalog, makeRecord({"First"}));
  catalog.save();
  const std::string first = readFile("my.dir/Books.dat");
  catalogtest::file(catalog, makeRecord({"Second"}));
  catalog.save();
  catalogtest::file(catalog, makeRecord({"Third"}));
  catalog.save();
  EXPECT_NE(readFile("my.dir/Books.$$$"), first);
  // Each save backs up the file before it, so after the third the backup holds First and Second
  // but not Third.
  CatalogFile backup(notices);
  backup.loadFrom("my.dir/Books.$$$");
  EXPECT_EQ(titlesOf(backup.letter('S')), std::vector<std::string>{"Second"});
  EXPECT_EQ(titlesOf(backup.letter('T')), std::vector<std::string>{});
  std::vector<std::string> inDir;
  for (const auto& e : std::filesystem::directory_iterator("my.dir")) inDir.push_back(e.path().filename().string());
  std::sort(inDir.begin(), inDir.end());
  EXPECT_EQ(inDir, (std::vector<std::string>{"Books.$$$", "Books.dat"}));
  // Nothing was written to the current directory, though the file was given by a relative path.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"my.dir"});
}

TEST_F(DataFileTest, LoadFromFallsBackToThePreviousFileWhenTheNewOneCannotBeRead) {
  catalog.startEmpty();
  catalogtest::file(catalog, makeRecord({"Kept"}));
  catalog.save();
  // After the header one byte is left, half of the first letter's count.
  writeFile("broken.dat", Bytes().header().u8(5).s);
  notices.seen.clear();
  catalog.loadFrom("broken.dat");
  EXPECT_EQ(notices.seen, std::vector<Notice>{kCorruptedWarning});
  EXPECT_EQ(catalog.status(), FileStatus::Usable);
  // The name goes back together with the records, so a later save cannot land on the unreadable
  // file.
  EXPECT_EQ(catalog.fileName(), dir.file("DATA.dat"));
  EXPECT_EQ(titlesOf(catalog.letter('K')), std::vector<std::string>{"Kept"});
  catalog.save();  // nothing replaces the unread file, so nothing is kept aside
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.$$$", "DATA.dat", "broken.dat"}));

  // The name's spelling is kept: upper-casing it would open another file.
  writeFile("books.dat", emptyFile());
  catalog.loadFrom("books.dat");
  EXPECT_EQ(catalog.fileName(), dir.file("books.dat"));
}

TEST_F(DataFileTest, UnsortedCataloguesWriteLettersWithoutTheDuplicatesByte) {
  CatalogFile plain(notices, catalog::Sorting::Unsorted);
  plain.startEmpty();
  catalogtest::file(plain, makeRecord({"Bz"}));
  // The position 0 puts Ba in front of Bz; an unsorted letter takes the place it is given.
  ASSERT_EQ(plain.addRecord(makeRecord({"Ba"}), 0), nullptr);
  EXPECT_EQ(titlesOf(plain.letter('B')), (std::vector<std::string>{"Ba", "Bz"}));
  plain.save();
  // Letters take 6 bytes instead of 7. Each record has an 8-byte head, 14 lengths of 2 bytes and a
  // 2-byte title, so the total is 5 + 156 + 76 = 237.
  EXPECT_EQ(readFile("DATA.dat").size(), 5u + 26 * 6 + 2 * (8 + 2 * 14 + 2));
  plain.load();
  EXPECT_EQ(titlesOf(plain.letter('B')), (std::vector<std::string>{"Ba", "Bz"}));
  EXPECT_TRUE(notices.seen.empty());
}

// Records read from a file and never changed are written straight from its image, a run of
// them at a time; everything else record by record. Either way the bytes are the same.
class ImageWritingTest : public testing::Test {
 protected:
  ImageWritingTest() {
    // Three records with this text make a run of about 90 KB, long enough to show whether it is
    // written in one piece.
    const std::string big(30000, 'n');
    const std::string first = Bytes()
                                  .header()
                                  .u16(8).u16(8).u16(1)
                                  .record({"A1", "kept"})
                                  .record({"A2", "kept"})
                                  .record(1, {"A3", "capacity below the count"})
                                  .record(30, {"A4", "capacity above the count"})
                                  .record(20000, {"A5", "capacity above what a letter holds"})
                                  .record({"A6", "to be changed"})
                                  .record({"A7", "to be moved"})
                                  .record({})
                                  .u8(1)
                                  .emptyLetters(1)
                                  .u16(3).u16(3).u16(1)
                                  .record({"C1", big})
                                  .record({"C2", big})
                                  .record({"C3", big})
                                  .u8(1)
                                  .emptyLetters(23)
                                  .s;
    const std::string second = Bytes().header().emptyLetters(25).u16(2).u16(2).u16(1).record({"Z1"}).record({"Z2"}).u8(1).s;
    // Both files are decoded with the same serials, since their records end up in one set of
    // letters.
    letters = decoded(first, serials);
    catalog::Letters other = decoded(second, serials);

    catalog::LetterCollection& a = letters[0];
    a.at(5).setField(1, "changed");
    // The take happens before the insertion, so index 2 is counted in the letter without A7.
    EXPECT_EQ(a.insertAt(2, a.take(6)), nullptr);  // A7 now between A2 and A3
    EXPECT_EQ(a.insertAt(1, other[25].take(0)), nullptr);  // from the other file, between A1 and A2
    const std::string_view madeHere[] = {"D1", "made in memory"};
    EXPECT_EQ(letters[3].insertAt(0, catalog::CatalogRecord::withFields(madeHere)), nullptr);
    // Z2 moved to index 0 when Z1 was taken above. The second file's letters end with this
    // constructor, so both records must keep their loaded bytes alive themselves.
    EXPECT_EQ(letters[25].insertAt(0, other[25].take(0)), nullptr);  // Z2 on its own
  }

  catalog::RecordSerials serials;
  catalog::Letters letters;
};

TEST_F(ImageWritingTest, WritesWhatARecordByRecordSaveWrites) {
  testsupport::PieceSink sink;
  // The two zeros are the key range and match the header that the expected bytes start with.
  ASSERT_TRUE(catalog::encodeDataFile(sink, letters, catalog::Sorting::Sorted, 0, 0));
  EXPECT_EQ(sink.taken, writtenRecordByRecord(letters));

  // The long run of unchanged records reached the sink as one piece of the image itself.
  const catalog::CatalogRecord& c1 = letters[2].at(0);
  // The record's 8-byte head lies directly before its fields in the loaded image, so stepping back
  // 8 gives the address where an uncopied piece must begin.
  const auto* c1Head = reinterpret_cast<const std::uint8_t*>(c1.storedFields().data()) - 8;
  const auto direct = std::ranges::find_if(sink.pieces, [&](const auto& piece) { return piece.data() == c1Head; });
  ASSERT_NE(direct, sink.pieces.end());
  // Each record takes 8 + 4 + 30002 = 30014 bytes, so the piece covers 90042 bytes, heads
  // included.
  EXPECT_EQ(direct->size(), 3 * (8 + c1.storedFields().size()));
}

TEST_F(ImageWritingTest, ASinkFailingAtAnyPieceFailsTheWholeEncoding) {
  // A run without faults counts the pieces, and each of them is then made to fail in turn.
  testsupport::PieceSink whole;
  ASSERT_TRUE(catalog::encodeDataFile(whole, letters, catalog::Sorting::Sorted, 0, 0));
  ASSERT_GE(whole.offered, 3);
  // A transient fault hits one piece while later ones would succeed, so the encoder must remember
  // the failure or stop at it.
  for (const auto mode : {testsupport::FaultMode::Transient, testsupport::FaultMode::Persistent}) {
    for (int failAt = 1; failAt <= whole.offered; ++failAt) {
      SCOPED_TRACE(testing::Message() << "piece " << failAt << (mode == testsupport::FaultMode::Transient ? " once" : ""));
      testsupport::PieceSink sink(failAt, mode);
      EXPECT_FALSE(catalog::encodeDataFile(sink, letters, catalog::Sorting::Sorted, 0, 0));
      // No piece is offered after the one that failed.
      EXPECT_EQ(sink.offered, failAt);
    }
  }
}
