#include "catalog/data/RecordsAhead.h"

#include <algorithm>
#include <new>

#include "catalog/data/CatalogTypes.h"
#include "catalog/data/FileImage.h"
#include "catalog/data/StoredRecord.h"
#include "platform/base/ParallelParts.h"

namespace catalog::detail {
namespace {

// Records with more fields than this are left to the walk: a part never reads far on a
// guess. Records made here have 14.
constexpr int kMostFieldsAhead = 64;
// How many records in a row must read cleanly before a part trusts a place as a start.
constexpr int kTrustedRun = 3;
// How far a part looks for a start, from the start of its share or from where its records
// stopped reading, before it gives the rest of its share to the walk.
constexpr std::size_t kSearchBytes = std::size_t{64} << 10;
// The letters between two records: up to all of them empty.
constexpr int kMostSeams = 26;

const std::uint8_t* startOfRecord(const std::uint8_t* p, const std::uint8_t* end, std::size_t seamBytes) {
  for (int seams = 0; seams <= kMostSeams && end - p >= 2; ++seams) {
    if (storedU16At(p) == kCatalogRecordTypeId) return p;
    if (static_cast<std::size_t>(end - p) < seamBytes) break;
    p += seamBytes;
  }
  return nullptr;
}

class PartDecoder {
 public:
  PartDecoder(FileImage& image, const std::uint8_t* end, std::size_t seamBytes)
      : image_(image), slots_(image.addSlots()), end_(end), seamBytes_(seamBytes) {}

  // Decodes the records that start in [from, to).
  std::vector<std::unique_ptr<CatalogRecord>> decode(const std::uint8_t* from, const std::uint8_t* to) {
    std::vector<std::unique_ptr<CatalogRecord>> records;
    try {
      // Room for as many records as the share could hold, so the list never moves: only the
      // pages it fills are ever given memory.
      records.reserve(static_cast<std::size_t>(to - from) / kStoredRecordHeadBytes);
      const std::uint8_t* at = trustedStart(from, to);
      while (at && at < to) {
        const auto stored = storedRecordAt(at, end_, kMostFieldsAhead);
        if (!stored) {
          at = trustedStart(at + 1, to);
          continue;
        }
        records.push_back(recordOver(image_, slots_, *stored));
        at = startOfRecord(stored->end, end_, seamBytes_);
      }
    } catch (const std::bad_alloc&) {
      // What is decoded stays; the walk reads the rest itself, and runs out of memory there
      // if it must.
    }
    return records;
  }

 private:
  // The first place in [from, to), within kSearchBytes of `from`, where kTrustedRun
  // records in a row read cleanly.
  const std::uint8_t* trustedStart(const std::uint8_t* from, const std::uint8_t* to) const {
    const std::uint8_t* last = from + std::min<std::size_t>(kSearchBytes, static_cast<std::size_t>(to - from));
    for (const std::uint8_t* p = from; p < last; ++p)
      if (readsCleanly(p)) return p;
    return nullptr;
  }
  bool readsCleanly(const std::uint8_t* at) const {
    for (int n = 0; n < kTrustedRun; ++n) {
      const auto stored = at ? storedRecordAt(at, end_, kMostFieldsAhead) : std::nullopt;
      if (!stored) return false;
      at = startOfRecord(stored->end, end_, seamBytes_);
    }
    return true;
  }

  FileImage& image_;
  RecordSlots& slots_;
  const std::uint8_t* end_;
  std::size_t seamBytes_;
};

const std::uint8_t* startOf(const CatalogRecord& record) {
  return reinterpret_cast<const std::uint8_t*>(record.storedFields().data()) - kStoredRecordHeadBytes;
}
const std::uint8_t* endOf(const CatalogRecord& record) {
  return reinterpret_cast<const std::uint8_t*>(record.storedFields().data() + record.storedFields().size());
}

}  // namespace

RecordsAhead::RecordsAhead(FileImage& image, std::size_t from, std::size_t seamBytes, std::size_t parts) {
  if (parts < 2) return;
  const std::uint8_t* data = image.bytes().data();
  const std::size_t size = image.bytes().size();
  if (from >= size) return;
  parts_.resize(parts);
  std::vector<PartDecoder> decoders;
  decoders.reserve(parts);
  for (std::size_t part = 0; part < parts; ++part) decoders.emplace_back(image, data + size, seamBytes);
  const std::size_t share = size - from;
  platform::runParts(parts, [&](std::size_t part) {
    parts_[part] = decoders[part].decode(data + from + share * part / parts, data + from + share * (part + 1) / parts);
  });
  // The references of records made on other threads, counted here on this one.
  std::size_t decoded = 0;
  for (const auto& records : parts_) decoded += records.size();
  image.retain(decoded);
}

std::span<std::unique_ptr<CatalogRecord>> RecordsAhead::run(const std::uint8_t* at, std::size_t most) {
  for (; part_ < parts_.size(); ++part_, next_ = 0) {
    std::vector<std::unique_ptr<CatalogRecord>>& records = parts_[part_];
    while (next_ < records.size() && startOf(*records[next_]) < at) records[next_++].reset();
    if (next_ == records.size()) continue;
    if (startOf(*records[next_]) != at) return {};
    std::size_t length = 1;
    while (length < most && next_ + length < records.size() &&
           startOf(*records[next_ + length]) == endOf(*records[next_ + length - 1]))
      ++length;
    const std::span<std::unique_ptr<CatalogRecord>> found(records.data() + next_, length);
    next_ += length;
    return found;
  }
  return {};
}

}  // namespace catalog::detail
