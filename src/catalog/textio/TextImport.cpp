#include "catalog/textio/TextImport.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "catalog/data/Ordering.h"
#include "catalog/textio/TextEncoding.h"
#include "catalog/textio/TextParser.h"

namespace catalog {
namespace {

constexpr std::size_t kPieceSize = 1 << 16;

using Piece = std::vector<std::uint8_t>;

// The records read so far, by letter, up to the room each letter has left; each is numbered
// in the catalogue as it is read, so equal ones keep the order of the text.
class PendingRecords {
 public:
  explicit PendingRecords(CatalogFile& catalog) : catalog_(catalog) {
    for (int i = 0; i < kLetterCount; ++i)
      room_[static_cast<std::size_t>(i)] = static_cast<std::size_t>(std::max(0, catalog.letters()[static_cast<std::size_t>(i)].room()));
  }

  void take(ParsedRecord parsed) {
    auto& letter = letters_[static_cast<std::size_t>(letterOf(*parsed.record) - 'A')];
    if (letter.size() >= room_[static_cast<std::size_t>(&letter - letters_.data())]) {
      ++notFiled_;
      return;
    }
    changedFields_ += static_cast<std::size_t>(parsed.changedFields);
    catalog_.number(*parsed.record);
    letter.push_back(std::move(parsed.record));
  }

  // Files everything into the catalogue; the records added.
  std::size_t fileIntoCatalogue() {
    CatalogFile& catalog = catalog_;
    std::size_t added = 0;
    for (int i = 0; i < kLetterCount; ++i) {
      auto& records = letters_[static_cast<std::size_t>(i)];
      added += records.size();
      if (catalog.sorting() == Sorting::Sorted) {
        std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
          return compareRecords(*a, *b, catalog.ordering()) < 0;
        });
        catalog.mergeRecords(static_cast<char>('A' + i), std::move(records));
      } else {
        for (auto& record : records) (void)catalog.addRecord(std::move(record));
      }
      records.clear();
    }
    return added;
  }

  std::size_t notFiled() const { return notFiled_; }
  std::size_t changedFields() const { return changedFields_; }

 private:
  CatalogFile& catalog_;
  std::array<std::vector<std::unique_ptr<CatalogRecord>>, kLetterCount> letters_;
  std::array<std::size_t, kLetterCount> room_{};
  std::size_t notFiled_ = 0;
  std::size_t changedFields_ = 0;
};

enum class Pass { Done, ReadFailed, Cancelled };

// Reads `source` from where it is, handing every piece to `use` until it returns false;
// progress counts from `done`.
template <typename Use>
Pass readPieces(TextSource& source, std::uint64_t& done, std::uint64_t total, platform::Progress& progress, Use use) {
  Piece piece(kPieceSize);
  for (;;) {
    const std::optional<std::size_t> n = source.read(piece);
    if (!n) return Pass::ReadFailed;
    if (*n == 0) return Pass::Done;
    const bool more = use(std::span<const std::uint8_t>(piece.data(), *n));
    done += *n;
    if (!more) return Pass::Done;
    if (!progress.advance(done, total)) return Pass::Cancelled;
  }
}

ImportStatus statusOf(Pass pass) { return pass == Pass::Cancelled ? ImportStatus::Cancelled : ImportStatus::ReadFailed; }

}  // namespace

ImportOutcome importText(TextSource& source, CatalogFile& catalog, const TextTransferOptions& options,
                         platform::Progress& progress) {
  // First pass: the encoding. A byte-order mark settles it.
  std::string head;  // the first bytes, as far as the mark goes
  Utf8Scan scan;
  std::uint64_t done = 0;
  std::uint64_t total = source.size() * 2;  // read twice at most
  const Pass scanned = readPieces(source, done, total, progress, [&](std::span<const std::uint8_t> bytes) {
    const std::size_t wanted = std::min(bytes.size(), kUtf8Bom.size() - head.size());
    head.append(reinterpret_cast<const char*>(bytes.data()), wanted);
    scan.feed(bytes);
    // The first byte that is not UTF-8 settles it, unless the mark does.
    return scan.valid() || head.size() < kUtf8Bom.size();
  });
  const bool bom = head == kUtf8Bom;
  if (scanned != Pass::Done) return {statusOf(scanned)};
  if (!source.rewind()) return {ImportStatus::ReadFailed};

  PendingRecords pending(catalog);
  TextParser parser(options, [&](ParsedRecord parsed) { pending.take(std::move(parsed)); });
  Pass parsed;
  if (bom || scan.looksLikeUtf8()) {
    Utf8To1252 decoder;
    Utf8To1252::Output text;
    std::size_t markLeft = bom ? kUtf8Bom.size() : 0;
    parsed = readPieces(source, done, total, progress, [&](std::span<const std::uint8_t> bytes) {
      const std::size_t skipped = std::min(bytes.size(), markLeft);
      bytes = bytes.subspan(skipped);
      markLeft -= skipped;
      text.clear();
      decoder.feed(bytes, text);
      parser.feed(text.bytes, text.replaced);
      return true;
    });
    text.clear();
    decoder.finish(text);
    parser.feed(text.bytes, text.replaced);
  } else {
    parsed = readPieces(source, done, total, progress, [&](std::span<const std::uint8_t> bytes) {
      parser.feed(bytes);
      return true;
    });
  }
  if (parsed != Pass::Done) return {statusOf(parsed)};
  parser.finish();

  ImportOutcome outcome;
  outcome.added = pending.fileIntoCatalogue();
  outcome.changedFields = pending.changedFields();
  outcome.notFiled = pending.notFiled();
  return outcome;
}

}  // namespace catalog
