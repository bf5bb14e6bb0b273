#include "catalog/textio/TextExport.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "catalog/textio/ColumnNames.h"
#include "catalog/textio/TextEncoding.h"
#include "platform/base/SafeSave.h"
#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr int kRecordsPerProgressStep = 2048;

// Writes lines under one set of options. Bytes a field cannot carry as they are become
// a stand-in: a space, or '_' when the space itself separates the fields; a delimiter is
// doubled.
class LineWriter {
 public:
  explicit LineWriter(const TextTransferOptions& options)
      : delimiter_(static_cast<char>(options.delimiter)), separator_(static_cast<char>(options.separator)),
        included_(options.included) {
    const bool delimited = options.delimited();
    standIn_ = standInOf(options);
    for (int kind = 0; kind < 2; ++kind) {
      const bool longField = kind == 1;
      for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<char>(b);
        const bool lineBreak = c == kCr || c == kLf;
        Treatment& t = treatment_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(b)];
        if ((lineBreak && (longField || !delimited)) || (!delimited && c == separator_)) t = Treatment::StandIn;
        else if (delimited && c == delimiter_) t = Treatment::Double;
      }
    }
  }

  // The most bytes the line of `record` can take.
  static std::size_t mostBytes(const CatalogRecord& record) {
    return 2 * record.storedFields().size() + 3 * static_cast<std::size_t>(kFieldCount) + 2;
  }

  // Writes the line of `record` at `out`, which has room for mostBytes(); returns its end.
  // Adds the fields written other than they are held to `changedFields`.
  char* write(const CatalogRecord& record, char* out, std::size_t& changedFields) const {
    // A field the record does not hold is written empty.
    std::array<std::string_view, kFieldCount> texts{};
    record.forEachField([&texts](int field, std::string_view text) {
      if (field < kFieldCount) texts[static_cast<std::size_t>(field)] = text;
    });
    for (int field = 0; field < kFieldCount; ++field) {
      const std::string_view text = texts[static_cast<std::size_t>(field)];
      if (!included_[static_cast<std::size_t>(field)]) continue;
      if (delimiter_ != 0) *out++ = delimiter_;
      bool changed = false;
      out = writeText(text, treatment_[isLongField(field) ? 1 : 0], out, changed);
      if (changed) ++changedFields;
      if (delimiter_ != 0) *out++ = delimiter_;
      *out++ = separator_;
    }
    *out++ = kCr;
    *out++ = kLf;
    return out;
  }

 private:
  enum class Treatment : std::uint8_t { Keep, StandIn, Double };
  using Treatments = std::array<Treatment, 256>;

  // Writes `text` at `out` as the line carries it; `changed` when it will not read back as it is.
  char* writeText(std::string_view text, const Treatments& treatment, char* out, bool& changed) const {
    for (const char c : text) {
      const Treatment t = treatment[static_cast<std::uint8_t>(c)];
      if (t == Treatment::Keep) {
        *out++ = c;
        continue;
      }
      // A doubled delimiter reads back as one: only a stand-in changes the field. A
      // stand-in that is the delimiter (a space) is doubled like one.
      changed = changed || t == Treatment::StandIn;
      const char written = t == Treatment::StandIn ? standIn_ : c;
      *out++ = written;
      if (t == Treatment::Double || written == delimiter_) *out++ = written;
    }
    return out;
  }

  char delimiter_;
  char separator_;
  char standIn_;
  std::array<bool, kFieldCount> included_;
  std::array<Treatments, 2> treatment_{};  // short fields, long fields
};

// Collects lines into large pieces for the sink, so that a file is written in few calls;
// a failure of the sink is kept.
class PieceWriter {
 public:
  static constexpr std::size_t kPieceSize = 1 << 20;
  explicit PieceWriter(platform::ByteSink& sink) : sink_(sink) {}

  // Room for `n` more bytes at the end of the piece, handing the piece over first when it
  // is full; null once the sink failed.
  char* room(std::size_t n) {
    if (used_ > 0 && used_ + n > kPieceSize && !flush()) return nullptr;
    if (used_ + n > buffer_.size()) buffer_.resize(std::max(kPieceSize, used_ + n));
    return buffer_.data() + used_;
  }
  void used(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }
  std::string_view piece() const { return {buffer_.data(), used_}; }
  [[nodiscard]] bool flush() {
    onPiece_(piece());
    ok_ = ok_ && (used_ == 0 || sink_.write({reinterpret_cast<const std::uint8_t*>(buffer_.data()), used_}));
    used_ = 0;
    return ok_;
  }
  // Sees every piece before it goes to the sink.
  void watch(std::function<void(std::string_view)> onPiece) { onPiece_ = std::move(onPiece); }

 private:
  platform::ByteSink& sink_;
  std::vector<char, platform::UninitializedAllocator<char>> buffer_;
  std::size_t used_ = 0;
  bool ok_ = true;
  std::function<void(std::string_view)> onPiece_ = [](std::string_view) {};
};

}  // namespace

char standInOf(const TextTransferOptions& options) {
  return !options.delimited() && options.separator == ' ' ? '_' : ' ';
}

void appendRecordLine(const CatalogRecord& record, const TextTransferOptions& options, std::string& line,
                      std::size_t& changedFields) {
  std::vector<char> buffer(LineWriter::mostBytes(record));
  const char* end = LineWriter(options).write(record, buffer.data(), changedFields);
  line.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

namespace {

ExportOutcome failedOutcome(const WrittenText& written) {
  return {written.status == ExportStatus::Cancelled ? ExportStatus::Cancelled : ExportStatus::Failed, 0};
}

std::uint64_t recordCount(const CatalogFile& catalog) {
  std::uint64_t n = 0;
  for (const LetterCollection& letter : catalog.letters()) n += static_cast<std::uint64_t>(letter.count());
  return n;
}

}  // namespace

WrittenText writeCatalogText(const CatalogFile& catalog, const TextTransferOptions& options, TextForm form,
                             platform::ByteSink& sink, platform::Progress& progress) {
  WrittenText result;
  const std::uint64_t total = recordCount(catalog);
  const LineWriter lines(options);
  PieceWriter out(sink);
  // Would the plain bytes be taken for UTF-8 when read back?
  Utf8Scan scan;
  bool firstPiece = true;
  bool startsWithBom = false;
  if (form == TextForm::Windows1252) {
    out.watch([&](std::string_view piece) {
      if (firstPiece) startsWithBom = piece.starts_with(kUtf8Bom);
      firstPiece = false;
      scan.feed({reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()});
    });
  } else {
    char* at = out.room(kUtf8Bom.size());
    out.used(std::copy(kUtf8Bom.begin(), kUtf8Bom.end(), at));
  }
  std::vector<char> line;
  // Writes the line of `record`; false once the sink failed.
  const auto writeLine = [&](const CatalogRecord& record, std::size_t& changedFields) {
    if (form == TextForm::Utf8WithBom) {
      line.resize(LineWriter::mostBytes(record));
      const char* end = lines.write(record, line.data(), changedFields);
      const std::string utf8 = platform::toUtf8({line.data(), static_cast<std::size_t>(end - line.data())});
      char* at = out.room(utf8.size());
      if (at == nullptr) return false;
      out.used(std::copy(utf8.begin(), utf8.end(), at));
    } else {
      char* at = out.room(LineWriter::mostBytes(record));
      if (at == nullptr) return false;
      out.used(lines.write(record, at, changedFields));
    }
    return true;
  };
  if (options.columnNames) {
    std::array<std::string_view, kFieldCount> names;
    std::copy(kFieldLabels.begin(), kFieldLabels.end(), names.begin());
    std::size_t namesChanged = 0;  // a name that meets the separator is the import's concern, not the user's
    if (!writeLine(*CatalogRecord::withFields(names), namesChanged)) return result;
  }
  std::uint64_t done = 0;
  for (const LetterCollection& letter : catalog.letters()) {
    for (int i = 0; i < letter.count(); ++i) {
      if (!writeLine(letter.at(i), result.changedFields)) return result;
      if (++done % kRecordsPerProgressStep == 0 && !progress.advance(done, total)) {
        result.status = ExportStatus::Cancelled;
        return result;
      }
    }
  }
  if (!out.flush()) return result;
  result.status = ExportStatus::Written;
  result.readsAsUtf8 = form == TextForm::Windows1252 && (scan.looksLikeUtf8() || startsWithBom);
  return result;
}

ExportOutcome exportText(const std::string& path, const CatalogFile& catalog, const TextTransferOptions& options,
                         platform::Progress& progress, platform::FileSystem& fs) {
  WrittenText written;
  auto produce = [&](TextForm form) {
    return [&, form](platform::ByteSink& sink) {
      written = writeCatalogText(catalog, options, form, sink, progress);
      // Bytes that would read back as UTF-8 must not take the file's place: they go again in the UTF-8 form.
      return written.status == ExportStatus::Written && !written.readsAsUtf8;
    };
  };
  const auto replace = [&](TextForm form) {
    return platform::replaceFile(path, platform::Backup::None, produce(form), fs) == platform::SaveResult::Saved;
  };
  // Spreadsheets open UTF-8 right only behind the mark; else the catalogue's own bytes
  // unless they would pass for UTF-8 when read back.
  bool replaced = options.utf8 ? replace(TextForm::Utf8WithBom) : replace(TextForm::Windows1252);
  if (!replaced && !options.utf8 && written.readsAsUtf8) replaced = replace(TextForm::Utf8WithBom);
  if (replaced) return {ExportStatus::Written, written.changedFields};
  return failedOutcome(written);
}

}  // namespace catalog
