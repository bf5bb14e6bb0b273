// A data file decoded in parts at the same time must give exactly what one walk gives, for
// clean files and damaged ones alike: the same verdict, the same records in the same order
// with the same numbers, and the same bytes written back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "catalog/data/DataFile.h"

namespace {

using catalog::Sorting;

// A data file written by hand, little-endian, so that it can hold what the writer never
// makes: clamped capacities, records with many fields, texts that look like records.
class FileBuilder {
 public:
  explicit FileBuilder(Sorting sorting) : sorting_(sorting) { u16(0xFE20).u8(0).u8('A').u8('Z'); }
  FileBuilder& letter(int count) {
    return u16(count).u16(count).u16(1);
  }
  FileBuilder& endLetter() {
    if (sorting_ == Sorting::Sorted) u8(1);
    return *this;
  }
  FileBuilder& record(const std::vector<std::string>& fields, int capacity) {
    u16(9991).u16(static_cast<int>(fields.size())).u16(capacity).u16(2);
    for (const std::string& f : fields) u16(static_cast<int>(f.size())).raw(f);
    return *this;
  }
  FileBuilder& raw(std::string_view s) {
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  FileBuilder& u8(int v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  FileBuilder& u16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  Sorting sorting_;
  std::vector<std::uint8_t> bytes_;
};

// Three well-formed records of two empty fields each, as bytes inside a text: a part that
// starts in such a text takes it for records, and the walk must not.
std::string recordsInAText() {
  std::string fake;
  for (int i = 0; i < 3; ++i) fake += std::string("\x07\x27\x02\x00\x02\x00\x01\x00\x00\x00\x00\x00", 12);
  return fake;
}

// A catalogue of every kind of record the walk must agree on, its letters of random sizes
// (some empty, some large enough to span parts).
std::vector<std::uint8_t> mixedCatalogue(Sorting sorting, unsigned seed) {
  std::mt19937 random(seed);
  FileBuilder file(sorting);
  for (int letter = 0; letter < 26; ++letter) {
    const int count = letter % 5 == 3 ? 0 : static_cast<int>(random() % 300);
    file.letter(count);
    for (int i = 0; i < count; ++i) {
      const unsigned kind = random() % 20;
      std::vector<std::string> fields(kind == 0 ? 70 : kind == 1 ? 0 : 14);
      for (std::string& f : fields) f = std::string(random() % 12, static_cast<char>('a' + random() % 26));
      if (kind == 2 && !fields.empty()) fields[0] = recordsInAText();
      if (kind == 3 && !fields.empty()) fields[0] = std::string("\x07\x27", 2);
      const int capacity = kind == 4 ? 0 : kind == 5 ? 30000 : static_cast<int>(fields.size());
      file.record(fields, capacity);
    }
    file.endLetter();
  }
  return file.bytes();
}

struct Decoded {
  catalog::LoadError error;
  std::vector<std::uint8_t> written;
  std::vector<std::int32_t> serials;
};

Decoded decode(const std::vector<std::uint8_t>& bytes, Sorting sorting, std::size_t parts) {
  catalog::RecordSerials serials;
  const catalog::DecodedDataFile decoded =
      catalog::detail::decodeDataFileInParts(platform::FileBytes(bytes.begin(), bytes.end()), sorting, serials, parts);
  Decoded out{decoded.error, {}, {}};
  if (decoded.error != catalog::LoadError::None) return out;
  platform::MemorySink sink;
  EXPECT_TRUE(catalog::encodeDataFile(sink, decoded.letters, sorting, decoded.keyFirst, decoded.keyLast));
  out.written = sink.bytes();
  for (const catalog::LetterCollection& letter : decoded.letters)
    for (int i = 0; i < letter.count(); ++i) out.serials.push_back(letter.at(i).serial());
  return out;
}

void expectSameInEveryNumberOfParts(const std::vector<std::uint8_t>& bytes, Sorting sorting) {
  const Decoded alone = decode(bytes, sorting, 1);
  for (const std::size_t parts : {2, 3, 4, 7, 16, 64}) {
    const Decoded inParts = decode(bytes, sorting, parts);
    EXPECT_EQ(inParts.error, alone.error) << parts << " parts";
    EXPECT_EQ(inParts.written, alone.written) << parts << " parts";
    EXPECT_EQ(inParts.serials, alone.serials) << parts << " parts";
  }
}

}  // namespace

TEST(DecodeInPartsTest, CleanFilesDecodeAsOneWalkDecodesThem) {
  for (const Sorting sorting : {Sorting::Sorted, Sorting::Unsorted}) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(seed);
      const std::vector<std::uint8_t> bytes = mixedCatalogue(sorting, seed);
      ASSERT_EQ(decode(bytes, sorting, 1).error, catalog::LoadError::None);
      expectSameInEveryNumberOfParts(bytes, sorting);
    }
  }
}

TEST(DecodeInPartsTest, DamagedFilesGetTheSameVerdict) {
  const Sorting sorting = Sorting::Sorted;
  const std::vector<std::uint8_t> clean = mixedCatalogue(sorting, 7);
  std::mt19937 random(11);
  for (int n = 0; n < 12; ++n) {
    std::vector<std::uint8_t> damaged = clean;
    switch (n % 3) {
      case 0:  // cut short anywhere
        damaged.resize(random() % clean.size());
        break;
      case 1:  // one byte changed anywhere: a length, a count, a type id or a text
        damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
        break;
      case 2: {  // a run of bytes that look like records dropped in the middle
        const std::string fake = recordsInAText();
        damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(random() % damaged.size()), fake.begin(), fake.end());
        break;
      }
    }
    SCOPED_TRACE(n);
    expectSameInEveryNumberOfParts(damaged, sorting);
  }
}
