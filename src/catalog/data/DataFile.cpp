#include "catalog/data/DataFile.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "catalog/data/CatalogFile.h"
#include "catalog/data/CatalogTypes.h"
#include "catalog/data/FileImage.h"
#include "catalog/data/RecordsAhead.h"
#include "catalog/data/StoredRecord.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ParallelParts.h"

namespace catalog {
namespace {

constexpr int kMaxCount = LetterCollection::kMaxCount;
// The fewest bytes a stored record takes: type id, count, capacity, growth step.
constexpr std::size_t kMinRecordBytes = detail::kStoredRecordHeadBytes;
// Below this many bytes a file is decoded by the walk alone.
constexpr std::size_t kBytesPerPart = std::size_t{4} << 20;

// The bytes between one letter's last record and the next letter's first: the duplicates
// byte of a sorted letter, then the next letter's count, capacity and growth step.
std::size_t seamBytes(Sorting sorting) { return (sorting == Sorting::Sorted ? 1 : 0) + 6; }

// The walk over the letters, which alone decides what the file holds: it takes each record
// decoded ahead that starts where it expects one and decodes any other itself.
class LetterWalk {
 public:
  LetterWalk(detail::FileImage& image, platform::ByteReader& in, Sorting sorting, RecordSerials& serials,
             std::size_t parts)
      : image_(image),
        in_(in),
        sorting_(sorting),
        serials_(serials),
        slots_(image.addSlots()),
        ahead_(image, in.position(), seamBytes(sorting), parts) {}

  bool readLetter(LetterCollection& out) {
    const int count = in_.i16();
    const int capacity = in_.i16();
    const int growthStep = in_.i16();
    if (!in_.ok() || count < 0 || count > kMaxCount || kMinRecordBytes * static_cast<std::size_t>(count) > in_.remaining())
      return false;
    LetterCollection letter(detail::loadedCapacity(capacity, count), growthStep);
    letter.reserve(count);
    for (int i = 0; i < count;) {
      const std::span<std::unique_ptr<CatalogRecord>> run = recordsFromHere(static_cast<std::size_t>(count - i));
      if (run.empty()) return false;
      for (const std::unique_ptr<CatalogRecord>& record : run) serials_.number(*record);
      const std::string_view last = run.back()->storedFields();
      in_.seek(static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(last.data() + last.size()) - data()));
      letter.appendLoaded(run);
      i += static_cast<int>(run.size());
    }
    if (sorting_ == Sorting::Sorted) in_.u8();  // duplicates allowed: always so here
    if (!in_.ok()) return false;
    out = std::move(letter);
    return true;
  }

 private:
  const std::uint8_t* data() const { return image_.bytes().data(); }

  // The records from the reader's position on, at most `most`: those decoded ahead that lie
  // one after the other from here, or else the one record here, decoded now. Empty when the
  // bytes here are no record: only records belong in a letter, and a null object or any
  // other type is damage.
  std::span<std::unique_ptr<CatalogRecord>> recordsFromHere(std::size_t most) {
    const std::uint8_t* at = data() + in_.position();
    const std::span<std::unique_ptr<CatalogRecord>> ahead = ahead_.run(at, most);
    if (!ahead.empty()) return ahead;
    const auto stored = detail::storedRecordAt(at, data() + image_.bytes().size(), kMaxCount);
    if (!stored) return {};
    here_ = detail::recordOver(image_, slots_, *stored);
    image_.retain();
    return {&here_, 1};
  }

  detail::FileImage& image_;
  platform::ByteReader& in_;
  Sorting sorting_;
  RecordSerials& serials_;
  detail::RecordSlots& slots_;
  detail::RecordsAhead ahead_;
  std::unique_ptr<CatalogRecord> here_;  // the record decoded now, until the letter takes it
};

void decodeInto(detail::FileImage& image, Sorting sorting, RecordSerials& serials, std::size_t parts,
                DecodedDataFile& out) {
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
  LetterWalk walk(image, in, sorting, serials, parts);
  for (LetterCollection& letter : out.letters) {
    if (!walk.readLetter(letter)) {
      out.error = LoadError::Damaged;
      for (LetterCollection& l : out.letters) l.clear();
      return;
    }
  }
  // Whatever follows the last letter belongs to no one here.
}

}  // namespace

DecodedDataFile decodeDataFile(platform::FileView bytes, Sorting sorting, RecordSerials& serials) {
  const std::size_t parts = platform::partsFor(bytes.size(), kBytesPerPart);
  return detail::decodeDataFileInParts(std::move(bytes), sorting, serials, parts);
}

DecodedDataFile detail::decodeDataFileInParts(platform::FileView bytes, Sorting sorting, RecordSerials& serials,
                                              std::size_t parts) {
  DecodedDataFile out;
  auto* image = new detail::FileImage(std::move(bytes));
  image->retain();  // held while decoding, so clearing a half-read letter cannot free it
  decodeInto(*image, sorting, serials, parts, out);
  image->release();
  return out;
}

namespace {

// A record's stored head: type id, count, capacity, growth step.
using StoredHead = std::array<std::uint8_t, detail::kStoredRecordHeadBytes>;
StoredHead storedHeadOf(const CatalogRecord& record) {
  const std::uint16_t fields[4] = {kCatalogRecordTypeId, static_cast<std::uint16_t>(record.fieldCount()),
                                   static_cast<std::uint16_t>(std::max(record.capacity(), record.fieldCount())),
                                   static_cast<std::uint16_t>(record.growthStep())};
  StoredHead head;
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
      assert(std::ranges::equal(storedHeadOf(record), stored.bytes.first(detail::kStoredRecordHeadBytes)) &&
             "record differs from its image");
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
    const StoredHead head = storedHeadOf(record);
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
