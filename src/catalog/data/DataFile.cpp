#include "catalog/data/DataFile.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "catalog/data/CatalogFile.h"
#include "catalog/data/CatalogTypes.h"
#include "catalog/data/FileImage.h"
#include "platform/base/ByteReader.h"

namespace catalog {
namespace {

constexpr int kMaxCount = LetterCollection::kMaxCount;
// The fewest bytes a stored record takes: type id, count, capacity, growth step.
constexpr std::size_t kMinRecordBytes = 8;

// The capacity a loaded collection gets: the stored one or the count, whichever is
// larger, but never more than a collection can hold.
int loadedCapacity(int stored, int count) { return std::min(std::max(stored, count), kMaxCount); }

// The end of `count` counted strings starting at `p`, or null when they run past `end`.
// The hot loop of a load: one pass over every field of the file.
const std::uint8_t* skipCountedStrings(const std::uint8_t* p, const std::uint8_t* end, int count) {
  for (int i = 0; i < count; ++i) {
    if (end - p < 2) return nullptr;
    const std::size_t length = static_cast<std::size_t>(p[0] | (p[1] << 8));
    p += 2;
    if (static_cast<std::size_t>(end - p) < length) return nullptr;
    p += length;
  }
  return p;
}

std::unique_ptr<CatalogRecord> readRecord(platform::ByteReader& in, detail::FileImage& image, RecordSerials& serials) {
  const int count = in.i16();
  const int capacity = in.i16();
  const int growthStep = in.i16();
  if (!in.ok() || count < 0 || count > kMaxCount) return nullptr;
  const std::uint8_t* data = image.bytes().data();
  const std::uint8_t* start = data + in.position();
  const std::uint8_t* end = skipCountedStrings(start, data + image.bytes().size(), count);
  if (!end) return nullptr;
  in.seek(static_cast<std::size_t>(end - data));
  auto record = CatalogRecord::overImage(image, start, static_cast<std::uint32_t>(end - start), count,
                                         loadedCapacity(capacity, count), growthStep);
  serials.number(*record);
  return record;
}

bool readLetter(platform::ByteReader& in, detail::FileImage& image, Sorting sorting, RecordSerials& serials,
                LetterCollection& out) {
  const int count = in.i16();
  const int capacity = in.i16();
  const int growthStep = in.i16();
  if (!in.ok() || count < 0 || count > kMaxCount || kMinRecordBytes * static_cast<std::size_t>(count) > in.remaining())
    return false;
  LetterCollection letter(loadedCapacity(capacity, count), growthStep);
  letter.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Only records belong in a letter; a null object or any other type is damage.
    if (in.u16() != kCatalogRecordTypeId || !in.ok()) return false;
    auto record = readRecord(in, image, serials);
    if (!record) return false;
    letter.appendLoaded(std::move(record));
  }
  if (sorting == Sorting::Sorted) in.u8();  // duplicates allowed: always so here
  if (!in.ok()) return false;
  out = std::move(letter);
  return true;
}

void decodeInto(detail::FileImage& image, Sorting sorting, RecordSerials& serials, DecodedDataFile& out) {
  platform::ByteReader in(image.bytes());
  const std::uint16_t magic = in.u16();
  if (!in.ok() || (magic != kDataFileMagic && magic != kOlderDataFileMagic)) {
    // Older files start with the letters themselves.
    in.clearError();
    in.seek(0);
  } else {
    const std::string_view creator = in.shortString();
    if (!in.ok()) {
      out.error = LoadError::CreatorUnreadable;
      return;
    }
    if (creator != kCreatorName) {
      out.error = LoadError::ForeignCreator;
      out.creator = std::string(creator);
      return;
    }
    out.keyFirst = in.u8();
    out.keyLast = in.u8();
    out.hasKeyRange = in.ok();
  }
  for (LetterCollection& letter : out.letters) {
    if (!readLetter(in, image, sorting, serials, letter)) {
      out.error = LoadError::Damaged;
      for (LetterCollection& l : out.letters) l.clear();
      return;
    }
  }
  // Whatever follows the last letter belongs to no one here.
}

}  // namespace

DecodedDataFile decodeDataFile(platform::FileBytes bytes, Sorting sorting, RecordSerials& serials) {
  DecodedDataFile out;
  auto* image = new detail::FileImage(std::move(bytes));
  image->retain();  // held while decoding, so clearing a half-read letter cannot free it
  decodeInto(*image, sorting, serials, out);
  image->release();
  return out;
}

namespace {

// A record's stored head: type id, count, capacity, growth step.
std::array<std::uint8_t, 8> storedHeadOf(const CatalogRecord& record) {
  const std::uint16_t fields[4] = {kCatalogRecordTypeId, static_cast<std::uint16_t>(record.fieldCount()),
                                   static_cast<std::uint16_t>(std::max(record.capacity(), record.fieldCount())),
                                   static_cast<std::uint16_t>(record.growthStep())};
  std::array<std::uint8_t, 8> head;
  for (int k = 0; k < 4; ++k) {
    head[2 * k] = static_cast<std::uint8_t>(fields[k]);
    head[2 * k + 1] = static_cast<std::uint8_t>(fields[k] >> 8);
  }
  return head;
}

// Writes records in stored form. A record read from a file and never changed whose image
// holds exactly the bytes it is written as joins the run of such records before it when it
// lies right after them in the same image; a run goes to the writer in one piece, which
// hands a long one to the sink without copying it. Every other record is written field by
// field, and ends the run.
class RecordWriter {
 public:
  explicit RecordWriter(platform::ByteWriter& out) : out_(out) {}
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  void write(const CatalogRecord& record) {
    const CatalogRecord::StoredInImage stored = record.storedInImage();
    if (!stored.bytes.empty()) {
      assert(std::ranges::equal(storedHeadOf(record), stored.bytes.first(8)) && "record differs from its image");
      if (stored.image == runImage_ && stored.bytes.data() == run_.data() + run_.size()) {
        run_ = {run_.data(), run_.size() + stored.bytes.size()};
      } else {
        endRun();
        runImage_ = stored.image;
        run_ = stored.bytes;
      }
      return;
    }
    endRun();
    const std::array<std::uint8_t, 8> head = storedHeadOf(record);
    out_.bytes({reinterpret_cast<const char*>(head.data()), head.size()});
    out_.bytes(record.storedFields());
  }

  // Writes the run held back so far; call before anything else goes to the writer.
  void endRun() {
    if (!run_.empty()) out_.bytes({reinterpret_cast<const char*>(run_.data()), run_.size()});
    runImage_ = nullptr;
    run_ = {};
  }

 private:
  platform::ByteWriter& out_;
  const detail::FileImage* runImage_ = nullptr;
  std::span<const std::uint8_t> run_;
};

}  // namespace

bool encodeDataFile(platform::ByteSink& sink, const Letters& letters, Sorting sorting, int keyFirst, int keyLast) {
  platform::ByteWriter out(sink);
  out.u16(kDataFileMagic);
  out.shortString(kCreatorName);
  out.u8(static_cast<std::uint8_t>(keyFirst));
  out.u8(static_cast<std::uint8_t>(keyLast));
  RecordWriter records(out);
  for (const LetterCollection& letter : letters) {
    out.i16(static_cast<std::int16_t>(letter.count()));
    out.i16(static_cast<std::int16_t>(std::max(letter.capacity(), letter.count())));
    out.i16(static_cast<std::int16_t>(letter.growthStep()));
    for (int i = 0; i < letter.count(); ++i) records.write(letter.at(i));
    records.endRun();
    if (sorting == Sorting::Sorted) out.u8(1);
  }
  return out.flush();
}

}  // namespace catalog
