#include "catalog/textio/TextExport.h"

#include <algorithm>

#include "catalog/textio/TextEncoding.h"
#include "platform/base/SafeSave.h"
#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr int kRecordsPerProgressStep = 2048;

// Which bytes of a field's text the line cannot carry as they are, and what stands in
// for them: a space, or '_' when the space itself separates the fields.
struct Blanked {
  bool lineBreaks = false;
  bool separator = false;
  char separatorByte = 0;
  char standIn() const { return separator && separatorByte == ' ' ? '_' : ' '; }
  bool operator()(char c) const {
    return (lineBreaks && (c == kCr || c == kLf)) || (separator && c == separatorByte);
  }
};

// Appends `text` with the bytes `blanked` names as spaces and `delimiter` (0: none)
// doubled; true when anything was written other than it is.
bool appendFieldText(std::string_view text, const Blanked& blanked, char delimiter, std::string& line) {
  const bool plain = std::none_of(text.begin(), text.end(), [&](char c) { return blanked(c) || (delimiter != 0 && c == delimiter); });
  if (plain) {
    line.append(text);
    return false;
  }
  for (const char c : text) {
    if (blanked(c)) {
      line.push_back(blanked.standIn());
      continue;
    }
    line.push_back(c);
    if (delimiter != 0 && c == delimiter) line.push_back(c);
  }
  return true;
}

std::uint64_t recordCount(const CatalogFile& catalog) {
  std::uint64_t n = 0;
  for (const LetterCollection& letter : catalog.letters()) n += static_cast<std::uint64_t>(letter.count());
  return n;
}

}  // namespace

void appendRecordLine(const CatalogRecord& record, const TextTransferOptions& options, std::string& line,
                      std::size_t& changedFields) {
  const char delimiter = static_cast<char>(options.delimiter);
  const char separator = static_cast<char>(options.separator);
  for (int field = 0; field < kFieldCount; ++field) {
    if (!options.included[static_cast<std::size_t>(field)]) continue;
    const Blanked blanked{isLongField(field) || !options.delimited(), !options.delimited(), separator};
    if (options.delimited()) line.push_back(delimiter);
    if (appendFieldText(record.field(field), blanked, delimiter, line)) ++changedFields;
    if (options.delimited()) line.push_back(delimiter);
    line.push_back(separator);
  }
  line.push_back(kCr);
  line.push_back(kLf);
}

WrittenText writeCatalogText(const CatalogFile& catalog, const TextTransferOptions& options, TextForm form,
                             platform::ByteSink& sink, platform::Progress& progress) {
  WrittenText result;
  const std::uint64_t total = recordCount(catalog);
  platform::ByteWriter out(sink);
  Utf8Scan scan;
  if (form == TextForm::Utf8WithBom) out.bytes(kUtf8Bom);
  std::string line;
  std::uint64_t done = 0;
  bool startsWithBom = false;
  for (const LetterCollection& letter : catalog.letters()) {
    for (int i = 0; i < letter.count(); ++i) {
      line.clear();
      appendRecordLine(letter.at(i), options, line, result.changedFields);
      if (form == TextForm::Utf8WithBom) {
        out.bytes(platform::toUtf8(line));
      } else {
        if (done == 0) startsWithBom = line.starts_with(kUtf8Bom);
        scan.feed({reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
        out.bytes(line);
      }
      if (++done % kRecordsPerProgressStep == 0) {
        if (!out.ok()) return result;
        if (!progress.advance(done, total)) {
          result.status = ExportStatus::Cancelled;
          return result;
        }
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
  bool replaced = platform::replaceFile(path, platform::Backup::None, produce(TextForm::Windows1252), fs);
  if (!replaced && written.readsAsUtf8)
    replaced = platform::replaceFile(path, platform::Backup::None, produce(TextForm::Utf8WithBom), fs);
  if (replaced) return {ExportStatus::Written, written.changedFields};
  return {written.status == ExportStatus::Cancelled ? ExportStatus::Cancelled : ExportStatus::Failed, 0};
}

}  // namespace catalog
