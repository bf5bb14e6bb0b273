/*
 * Pins the byte layout that the writer produces, reads it back through the reader, and checks how
 * both behave once something fails. A memory sink serves for the layout, while a piece-recording
 * sink shows how the output is divided and can refuse a chosen piece. On both sides the first
 * failure stays until the object is gone.
 */
#include <gtest/gtest.h>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

#include "PieceSink.h"

TEST(ByteStream, WritesLittleEndianAndReadsItBack) {
  platform::MemorySink sink;
  {
    platform::ByteWriter w(sink);
    w.u16(0xFE20);
    w.shortString("");
    w.i16(-2);
    w.i32(-5);
    w.countedString("ab");
    ASSERT_TRUE(w.flush());
  }
  // In order: 0xFE20 low byte first, one zero length byte for the empty short string, -2 in two
  // bytes, -5 in four, then a two-byte count of 2 before "ab".
  const std::vector<std::uint8_t> want = {0x20, 0xFE, 0x00, 0xFE, 0xFF, 0xFB, 0xFF, 0xFF, 0xFF, 2, 0, 'a', 'b'};
  ASSERT_EQ(sink.bytes(), want);
  platform::ByteReader r(sink.bytes());
  EXPECT_EQ(r.u16(), 0xFE20);
  EXPECT_EQ(r.shortString(), "");
  EXPECT_EQ(r.i16(), -2);
  EXPECT_EQ(r.i32(), -5);
  EXPECT_EQ(r.countedString(), "ab");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteStream, ReadingPastTheEndIsAStickyError) {
  const std::uint8_t bytes[] = {5, 0, 'a', 'b'};
  platform::ByteReader r(bytes);
  EXPECT_EQ(r.countedString(), "");  // claims 5 bytes, only 2 follow
  EXPECT_FALSE(r.ok());
  // Once failed, a read gives zero and never a leftover byte such as 'a'.
  EXPECT_EQ(r.u8(), 0);
  EXPECT_FALSE(r.ok());
}

TEST(ByteStream, ALongPieceGoesToTheSinkAsItIsAfterWhatIsBuffered) {
  const std::string piece(platform::ByteWriter::kDirectSize, 'x');
  testsupport::PieceSink sink;
  {
    platform::ByteWriter w(sink);
    w.u8('a');
    w.bytes(piece);
    w.u8('b');
    ASSERT_TRUE(w.flush());
  }
  EXPECT_EQ(sink.taken, "a" + piece + "b");
  ASSERT_EQ(sink.pieces.size(), 3u);
  // The same address proves that the long piece was handed on without being copied into the
  // buffer.
  EXPECT_EQ(static_cast<const void*>(sink.pieces[1].data()), static_cast<const void*>(piece.data()));
  EXPECT_EQ(sink.pieces[1].size(), piece.size());
}

TEST(ByteStream, ASinkFailureIsStickyWhereverItHappens) {
  const std::string piece(platform::ByteWriter::kDirectSize, 'x');
  for (const auto mode : {testsupport::FaultMode::Transient, testsupport::FaultMode::Persistent}) {
    // Piece 1 is the buffered 'a', piece 2 the long one, piece 3 the 'b' sent by flush. A sink
    // that fails once would accept later pieces, so the writer itself must stop offering them.
    for (int failAt = 1; failAt <= 3; ++failAt) {
      SCOPED_TRACE(testing::Message() << "piece " << failAt << (mode == testsupport::FaultMode::Transient ? " once" : ""));
      testsupport::PieceSink sink(failAt, mode);
      platform::ByteWriter w(sink);
      w.u8('a');
      w.bytes(piece);
      w.u8('b');
      EXPECT_FALSE(w.flush());
      EXPECT_FALSE(w.ok());
      EXPECT_EQ(sink.offered, failAt);  // nothing more was offered after the failure
    }
  }
}
