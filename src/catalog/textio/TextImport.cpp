/*
 * Reads a text source into catalogue records, and also offers its column names or a preview
 * without touching a catalogue. All three go through readText(), which finds the encoding in a
 * first pass, rewinds, and feeds the parser in a second; the parser hands each line to a callback
 * as a record or as a skipped line. An import gathers its records in PendingRecords and files them
 * only after the whole text was read, so a cancelled or failed read leaves the catalogue
 * unchanged.
 */
#include "catalog/textio/TextImport.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalog/data/Ordering.h"
#include "catalog/textio/ColumnNames.h"
#include "catalog/textio/TextEncoding.h"
#include "catalog/textio/TextParser.h"

namespace catalog {
namespace {

constexpr std::size_t kPieceSize = 1 << 16;

using Piece = std::vector<std::uint8_t>;

// The records read so far, by letter, up to the room each letter has left.
class PendingRecords {
 public:
  // The room is measured once, here, so the catalogue must not gain records between this and
  // fileInto().
  explicit PendingRecords(const CatalogFile& catalog) {
    for (int i = 0; i < kLetterCount; ++i)
      room_[static_cast<std::size_t>(i)] = static_cast<std::size_t>(std::max(0, catalog.letters()[static_cast<std::size_t>(i)].room()));
  }

  // Keeps the record unless its letter is full; false then.
  bool take(ParsedRecord parsed) {
    auto& letter = letters_[static_cast<std::size_t>(letterOf(*parsed.record) - 'A')];
    // The letter's index is its distance from the start of the array. With room for 3, the fourth
    // record of a letter is refused.
    if (letter.size() >= room_[static_cast<std::size_t>(&letter - letters_.data())]) {
      ++notFiled_;
      return false;
    }
    // Counted only after the room check, so changed fields of refused records are left out.
    changedFields_ += static_cast<std::size_t>(parsed.changedFields);
    letter.push_back(std::move(parsed.record));
    return true;
  }

  // Files everything into `catalog`; the records added.
  std::size_t fileInto(CatalogFile& catalog) {
    std::size_t added = 0;
    for (int i = 0; i < kLetterCount; ++i) {
      auto& records = letters_[static_cast<std::size_t>(i)];
      added += records.size();
      if (catalog.sorting() == Sorting::Sorted) {
        // A stable sort keeps records that compare equal in the order the text had them.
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
  std::array<std::vector<std::unique_ptr<CatalogRecord>>, kLetterCount> letters_;
  std::array<std::size_t, kLetterCount> room_{};
  std::size_t notFiled_ = 0;
  std::size_t changedFields_ = 0;
};

// Done covers both the end of the source and a pass that `use` ended early.
enum class Pass { Done, ReadFailed, Cancelled };

// Reads `source` from where it is, handing every piece to `use` until it returns false;
// progress counts from `done`.
template <typename Use>
Pass readPieces(TextSource& source, std::uint64_t& done, std::uint64_t total, platform::Progress& progress, Use use) {
  Piece piece(kPieceSize);
  for (;;) {
    const std::optional<std::size_t> n = source.read(piece);
    // No value means a failed read, while zero bytes mean the end; a short piece is neither, and
    // reading goes on.
    if (!n) return Pass::ReadFailed;
    if (*n == 0) return Pass::Done;
    const bool more = use(std::span<const std::uint8_t>(piece.data(), *n));
    done += *n;
    // Tested before the progress call, so a pass that has what it needs cannot turn into a
    // cancelled one.
    if (!more) return Pass::Done;
    if (!progress.advance(done, total)) return Pass::Cancelled;
  }
}

// Only for a pass that did not end in Done: Done would come out as ReadFailed here.
ImportStatus statusOf(Pass pass) { return pass == Pass::Cancelled ? ImportStatus::Cancelled : ImportStatus::ReadFailed; }

struct TextRead {
  Pass pass = Pass::Done;
  bool utf8 = false;  // the text was UTF-8
};

// Reads `source` from its start through `parser`, as UTF-8 or as the catalogue's own
// bytes (see TextEncoding.h), until the end or until `enough` says so; then finishes the
// parser. The source is read twice: once for its encoding, once for its text.
TextRead readText(TextSource& source, TextParser& parser, platform::Progress& progress,
                  const std::function<bool()>& enough = [] { return false; }) {
  // First pass: the encoding. A byte-order mark settles it.
  std::string head;  // the first bytes, as far as the mark goes
  Utf8Scan scan;
  std::uint64_t done = 0;
  const std::uint64_t total = source.size() * 2;  // read twice at most
  const Pass scanned = readPieces(source, done, total, progress, [&](std::span<const std::uint8_t> bytes) {
    // Reads may be short, so the mark is gathered across pieces: after a first piece of 1 byte, 2
    // are still wanted. Once the head is full this is 0.
    const std::size_t wanted = std::min(bytes.size(), kUtf8Bom.size() - head.size());
    head.append(reinterpret_cast<const char*>(bytes.data()), wanted);
    scan.feed(bytes);
    // The first byte that is not UTF-8 settles it, unless the mark does.
    return scan.valid() || head.size() < kUtf8Bom.size();
  });
  // A text shorter than the mark leaves a shorter head and compares unequal.
  const bool bom = head == kUtf8Bom;
  if (scanned != Pass::Done) return {scanned};
  if (!source.rewind()) return {Pass::ReadFailed};

  Pass parsed;
  // With the mark the text is read as UTF-8 even if the scan met malformed bytes; they become '?'
  // in the second pass.
  const bool utf8 = bom || scan.looksLikeUtf8();
  if (utf8) {
    Utf8To1252 decoder;
    Utf8To1252::Output text;
    // The mark is dropped before decoding, or it would reach the parser as part of the first
    // field. It too may be spread over several pieces.
    std::size_t markLeft = bom ? kUtf8Bom.size() : 0;
    parsed = readPieces(source, done, total, progress, [&](std::span<const std::uint8_t> bytes) {
      const std::size_t skipped = std::min(bytes.size(), markLeft);
      bytes = bytes.subspan(skipped);
      markLeft -= skipped;
      // The noted positions count from the start of text.bytes, so each piece must start from an
      // empty output to match what the parser is given.
      text.clear();
      decoder.feed(bytes, text);
      parser.feed(text.bytes, text.replaced);
      return !enough();
    });
    // A sequence still open at the end gives its '?' only now, and the parser needs it before its
    // own finish().
    text.clear();
    decoder.finish(text);
    parser.feed(text.bytes, text.replaced);
  } else {
    parsed = readPieces(source, done, total, progress, [&](std::span<const std::uint8_t> bytes) {
      parser.feed(bytes);
      return !enough();
    });
  }
  if (parsed == Pass::Done) parser.finish();
  return {parsed, utf8};
}

}  // namespace

ImportOutcome importText(TextSource& source, CatalogFile& catalog, const TextTransferOptions& options,
                         platform::Progress& progress) {
  return importText(source, catalog, options, positionalPlan(options), progress);
}

ImportOutcome importText(TextSource& source, CatalogFile& catalog, const TextTransferOptions& options,
                         const ColumnPlan& plan, platform::Progress& progress, LeftOverLines* leftOver) {
  PendingRecords pending(catalog);
  std::size_t skipped = 0;
  const auto keep = [&](std::string_view line) {
    if (leftOver != nullptr) leftOver->add(line);
  };
  TextParser parser(
      options, plan,
      [&](ParsedRecord parsed) {
        const std::string_view line = parsed.line;
        if (!pending.take(std::move(parsed))) keep(line);
      },
      [&](std::string_view line) {
        ++skipped;
        keep(line);
      });
  const TextRead read = readText(source, parser, progress);
  // Lines given to `leftOver` before the read broke off stay there, although no record was filed.
  if (read.pass != Pass::Done) return {statusOf(read.pass)};
  if (leftOver != nullptr) {
    // Known only after reading, by when lines were already added; that works because LeftOverLines
    // applies both when it writes.
    if (plan.byName) leftOver->setHeader(parser.headerLine());
    leftOver->setUtf8(read.utf8);
  }

  ImportOutcome outcome;
  outcome.added = pending.fileInto(catalog);
  outcome.changedFields = pending.changedFields();
  outcome.notFiled = pending.notFiled();
  outcome.skipped = skipped;
  return outcome;
}

std::optional<std::vector<std::string>> readColumnNames(TextSource& source, const TextTransferOptions& options) {
  ColumnPlan plan;
  // Reading by name makes the parser take the first line as the header.
  plan.byName = true;
  TextParser parser(options, plan, [](ParsedRecord) {}, [](std::string_view) {});
  platform::NoProgress progress;
  // `enough` is asked after each piece, so the parser may go on past the header within that piece;
  // the empty callbacks drop those lines. The encoding pass before it can still run through the
  // whole source.
  const Pass read = readText(source, parser, progress, [&] { return parser.headerRead(); }).pass;
  // Done before the result is judged, so that the source is back at its start for the import even
  // when no names are found.
  const bool rewound = source.rewind();
  if (read != Pass::Done || !rewound || !readsAsColumnNames(parser.header())) return std::nullopt;
  return parser.header();
}

ImportPreview previewText(TextSource& source, const TextTransferOptions& options, const ColumnPlan& plan,
                          std::size_t shown, platform::Progress& progress) {
  ImportPreview preview;
  const auto keep = [&](std::string_view line) {
    // Every line is counted, but only the first `shown` are kept: with 1000 lines and `shown` 20,
    // lines is 1000 and firstLines holds 20.
    ++preview.lines;
    if (preview.firstLines.size() < shown) preview.firstLines.emplace_back(line);
  };
  // Records and skipped lines go to the same callback, so the preview shows both in the order the
  // parser reports them.
  TextParser parser(options, plan, [&](ParsedRecord parsed) { keep(parsed.line); }, keep);
  const Pass read = readText(source, parser, progress).pass;
  const bool rewound = source.rewind();
  if (read != Pass::Done) return {statusOf(read), {}, {}, 0};
  if (!rewound) return {ImportStatus::ReadFailed, {}, {}, 0};
  preview.headerLine = parser.headerLine();
  return preview;
}

}  // namespace catalog
