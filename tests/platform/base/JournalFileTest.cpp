/*
 * Checks a journal file that holds a key and a series of frames: written through a writer, read
 * back whole, cut, damaged or replaced, and read after a simulated power cut. The damage tests
 * build one real journal, change its bytes in memory and decode them. The power tests write
 * through a recording file system and read what survived from disk. Throughout, what can be read
 * is an unbroken run of frames from the first one on.
 */
#include "platform/base/JournalFile.h"

#include <gtest/gtest.h>

#include <random>

#include "RecordingFileSystem.h"
#include "TempDir.h"

namespace {

using platform::JournalReadError;
using testsupport::readFile;

// The second frame holds a zero byte and a byte above 127, and needs its length of 8 given because
// a C string would end at the zero. The empty frame shows that a length of 0 does not end the
// journal.
const std::vector<std::string> kFrames = {"first change", std::string("\0second\xff", 8), "", "fourth, the last"};

// A journal of kFrames under `key`, as its bytes.
std::string journalBytes(const testsupport::TempDir& dir, std::string_view key = "DATA.dat 1234") {
  const std::string path = dir.file("journal");
  {
    // The first frame goes in with the creation and the rest by append, so both ways of writing
    // are read back. The block ends the writer before the file is read.
    auto writer = platform::JournalWriter::create(path, key, std::span(kFrames).first(1));
    EXPECT_TRUE(writer);
    for (std::size_t i = 1; i < kFrames.size(); ++i) EXPECT_TRUE(writer->append(kFrames[i]));
  }
  return readFile(path);
}

platform::JournalContents decode(const std::string& bytes) {
  return platform::decodeJournal({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST(JournalFileTest, ReadsBackItsKeyAndEveryFrameInOrder) {
  testsupport::TempDir dir;
  const platform::JournalContents read = decode(journalBytes(dir));
  EXPECT_EQ(read.error, JournalReadError::None);
  EXPECT_EQ(read.key, "DATA.dat 1234");
  EXPECT_EQ(read.frames, kFrames);
  EXPECT_EQ(read.unreadable, 0);
  // The name used while a journal is being created must not remain afterwards.
  EXPECT_FALSE(std::filesystem::exists(dir.file("journal.new")));
}

// A file cut at any byte (a torn last write) gives the frames before the cut, and one
// unreadable frame when the cut falls inside one.
TEST(JournalFileTest, ACutFileGivesTheWholeFramesAndCountsTheTornOne) {
  testsupport::TempDir dir;
  const std::string whole = journalBytes(dir);
  // The header size is what the frames leave over. Each frame takes 8 bytes besides its payload,
  // so payloads of 12, 8, 0 and 16 bytes make 68 bytes of frames.
  const std::size_t header = whole.size() - [] {
    std::size_t frames = 0;
    for (const std::string& f : kFrames) frames += 8 + f.size();
    return frames;
  }();
  std::vector<std::size_t> frameEnds{header};
  for (const std::string& f : kFrames) frameEnds.push_back(frameEnds.back() + 8 + f.size());
  // Starts at the end of the header, since a shorter file is no journal at all.
  for (std::size_t cut = header; cut <= whole.size(); ++cut) {
    SCOPED_TRACE(testing::Message() << "cut at " << cut);
    const platform::JournalContents read = decode(whole.substr(0, cut));
    ASSERT_EQ(read.error, JournalReadError::None);
    std::size_t wholeFrames = 0;
    while (wholeFrames + 1 < frameEnds.size() && frameEnds[wholeFrames + 1] <= cut) ++wholeFrames;
    EXPECT_EQ(read.frames, std::vector<std::string>(kFrames.begin(), kFrames.begin() + static_cast<long>(wholeFrames)));
    // With frames ending 20, 36, 44 and 68 bytes after the header, a cut at 20 gives one frame and
    // nothing torn, while a cut at 25 gives one frame and one unreadable.
    EXPECT_EQ(read.unreadable, cut == frameEnds[wholeFrames] ? 0 : 1);
  }
}

// A damaged frame ends what is read: the frames after it may build on it. Those that can
// still be told apart are counted.
TEST(JournalFileTest, ADamagedFrameStopsTheReadingAndTheRestIsCounted) {
  testsupport::TempDir dir;
  std::string bytes = journalBytes(dir);
  // Counted back from the end: 24 bytes for the fourth frame, 8 for the empty third and 8 for the
  // second payload put its start 40 bytes before the end.
  const std::size_t secondPayload = bytes.size() - (8 + kFrames[3].size()) - (8 + kFrames[2].size()) - kFrames[1].size();
  // One bit changes inside the payload and no length does, so the frames behind it can still be
  // found and counted.
  bytes[secondPayload + 3] ^= 0x40;
  const platform::JournalContents read = decode(bytes);
  EXPECT_EQ(read.frames, std::vector<std::string>{kFrames[0]});
  // The damaged frame and the two intact ones after it.
  EXPECT_EQ(read.unreadable, 3);
}

TEST(JournalFileTest, WhatIsNoJournalIsToldApart) {
  testsupport::TempDir dir;
  const std::string whole = journalBytes(dir);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The last three rows come from a real journal, so a right beginning alone must not be enough to
  // accept a file.
  const Case cases[] = {
      {"empty", ""},
      {"another file", "PK\x03\x04 not a journal at all"},
      {"magic only", whole.substr(0, 8)},
      {"key cut short", whole.substr(0, 16)},
      {"key damaged", [&] { std::string b = whole; b[13] ^= 1; return b; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode(c.bytes).error, JournalReadError::BadHeader);
  }
  // A file that is not there is told apart from one that is there but is no journal.
  EXPECT_EQ(platform::readJournal(dir.file("none")).error, JournalReadError::Missing);
}

TEST(JournalFileTest, ANewJournalReplacesTheOldOneWhole) {
  testsupport::TempDir dir;
  (void)journalBytes(dir);
  testsupport::writeFile(dir.file("journal.new"), "left by a creation that was killed");
  const std::vector<std::string> kept = {"kept"};
  ASSERT_TRUE(platform::JournalWriter::create(dir.file("journal"), "other key", kept));
  const platform::JournalContents read = platform::readJournal(dir.file("journal"));
  EXPECT_EQ(read.key, "other key");
  EXPECT_EQ(read.frames, kept);
  // The leftover from the killed creation must neither block the new one nor stay behind.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"journal"});
}

// The power goes at random moments while frames are appended: the journal then reads as
// some prefix of what was appended, never less than what flush() confirmed, and what was
// appended reaches the device by itself within two seconds.
TEST(JournalFileTest, APowerCutLeavesAPrefixOfTheAppendsWithEverythingConfirmed) {
  // A fixed seed repeats the same draws on each run, though the moment of background writing can
  // still vary.
  std::mt19937 random(20261225);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    testsupport::TempDir dir;
    testsupport::RecordingFileSystem fs;
    const std::string path = dir.file("journal");
    auto writer = platform::JournalWriter::create(path, "key", {}, fs);
    ASSERT_TRUE(writer);
    std::vector<std::string> appended;
    std::size_t confirmed = 0;
    // A count of 0 is wanted too: the journal must then still read without error, so its creation
    // has to be durable by itself.
    const int count = std::uniform_int_distribution<int>(0, 30)(random);
    for (int i = 0; i < count; ++i) {
      appended.push_back("change " + std::to_string(i) + std::string(static_cast<std::size_t>(random() % 300), 'x'));
      ASSERT_TRUE(writer->append(appended.back()));
      if (random() % 5 == 0) {
        ASSERT_TRUE(writer->flush());
        // Raised only after flush has succeeded, so it counts the frames that must survive.
        confirmed = appended.size();
      }
    }
    // The writer is still open here, so nothing its destructor might do can help the frames to
    // survive.
    fs.powerCut();
    const platform::JournalContents read = platform::readJournal(path);
    ASSERT_EQ(read.error, JournalReadError::None);
    // With 10 frames appended and the last flush after the sixth, any count from 6 to 10 is right,
    // as long as the frames are the first ones in order. A torn frame at the end is allowed and
    // not checked.
    ASSERT_GE(read.frames.size(), confirmed);
    ASSERT_LE(read.frames.size(), appended.size());
    EXPECT_EQ(read.frames, std::vector<std::string>(appended.begin(), appended.begin() + static_cast<long>(read.frames.size())));
  }
}

TEST(JournalFileTest, AnAppendReachesTheDeviceWithinTwoSecondsWithoutAFlush) {
  testsupport::TempDir dir;
  testsupport::RecordingFileSystem fs;
  auto writer = platform::JournalWriter::create(dir.file("journal"), "key", {}, fs);
  ASSERT_TRUE(writer);
  ASSERT_TRUE(writer->append("a record filed"));
  // There is no flush and the writer stays open, so only its own background work can bring the
  // frame to the device before the cut.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  fs.powerCut();
  EXPECT_EQ(platform::readJournal(dir.file("journal")).frames, std::vector<std::string>{"a record filed"});
}

}  // namespace
