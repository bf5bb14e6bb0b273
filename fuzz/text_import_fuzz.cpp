// Feeds arbitrary text to the import under options taken from its first bytes: whatever
// the file holds, the records it gives fit the catalogue (a title, no field beyond what
// the details window takes, no NUL), the pieces the file arrives in change nothing, and
// exporting them and importing the export gives them back as the export's rules say.
// The first four bytes choose the options: separator (1 TAB, 2 comma, else a typed byte or
// 0), delimiter (1 quote, else a typed byte or none), and a mask of the fields left out,
// whose top bit reads the file as the import offers it (by the names of its first line
// when they read as names) and exports with a first line of names, and whose next bit
// exports UTF-8.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "catalog/data/Ordering.h"
#include "catalog/textio/ImportMapping.h"
#include "catalog/textio/TextExport.h"
#include "catalog/textio/TextImport.h"

namespace {

class Quiet final : public platform::NoticeSink {
  void notify(const platform::Notice&) override {}
};

class Source final : public catalog::TextSource {
 public:
  Source(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    const std::size_t n = std::min({buffer.size(), piece_, text_.size() - at_});
    std::memcpy(buffer.data(), text_.data() + at_, n);
    at_ += n;
    return n;
  }
  bool rewind() override {
    at_ = 0;
    return true;
  }
  std::uint64_t size() const override { return text_.size(); }

 private:
  std::string_view text_;
  std::size_t piece_;
  std::size_t at_ = 0;
};

using Rows = std::vector<std::vector<std::string>>;

Rows contentsOf(const catalog::CatalogFile& catalog) {
  Rows rows;
  for (const catalog::LetterCollection& letter : catalog.letters())
    for (int i = 0; i < letter.count(); ++i) {
      auto& row = rows.emplace_back();
      for (int f = 0; f < catalog::kFieldCount; ++f) row.emplace_back(letter.at(i).field(f));
    }
  return rows;
}

Rows import(std::string_view text, std::size_t piece, const catalog::TextTransferOptions& options, bool byName,
            catalog::ImportOutcome* outcome = nullptr) {
  Quiet quiet;
  catalog::CatalogFile catalog(quiet);
  Source source(text, piece);
  platform::NoProgress progress;
  std::optional<std::vector<std::string>> names;
  if (byName) names = catalog::readColumnNames(source, options);
  const catalog::ColumnPlan plan = names ? catalog::ImportMapping(*names, options).plan() : catalog::positionalPlan(options);
  const catalog::ImportOutcome got = catalog::importText(source, catalog, options, plan, progress);
  if (got.status != catalog::ImportStatus::Imported) std::abort();
  if (outcome) *outcome = got;
  return contentsOf(catalog);
}

// What a field turns into on its way through an export, and back; read by name, a value
// written as a spreadsheet formula for text (="...") comes back as its text.
std::string travelled(std::string text, int field, const catalog::TextTransferOptions& options, bool byName) {
  for (char& c : text) {
    const bool lineBreak = c == '\r' || c == '\n';
    if ((lineBreak && (catalog::isLongField(field) || !options.delimited())) ||
        (!options.delimited() && c == static_cast<char>(options.separator)))
      c = !options.delimited() && options.separator == ' ' ? '_' : ' ';
  }
  if (byName && text.size() >= 3 && text.starts_with("=\"") && text.ends_with('"')) text = text.substr(2, text.size() - 3);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // Separators and delimiters a user can choose: the given ones, or a byte typed in "Other".
  auto typed = [](std::uint8_t b) { return b >= 32 ? b : std::uint8_t{0}; };
  catalog::TextTransferOptions options;
  options.separator = data[0] == 1 ? catalog::kTab : data[0] == 2 ? catalog::kComma : typed(data[0]);
  options.delimiter = data[1] == 1 ? catalog::kQuote : typed(data[1]);
  const unsigned mask = static_cast<unsigned>(data[2]) | (static_cast<unsigned>(data[3]) << 8);
  for (int f = 0; f < catalog::kFieldCount; ++f) options.included[static_cast<std::size_t>(f)] = ((mask >> f) & 1) == 0;
  if (options.delimiter == options.separator) options.delimiter = 0;
  const bool byName = (data[3] & 0x80) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

  catalog::ImportOutcome outcome;
  const Rows rows = import(text, 1 << 16, options, byName, &outcome);
  if (rows.size() != outcome.added) std::abort();
  for (const auto& row : rows) {
    if (row[0].empty()) std::abort();
    for (int f = 0; f < catalog::kFieldCount; ++f) {
      const std::string& value = row[static_cast<std::size_t>(f)];
      if (value.size() > catalog::importCapacity(f) || value.find('\0') != std::string::npos) std::abort();
      if (!options.included[static_cast<std::size_t>(f)] && !value.empty() && f != 0) std::abort();
    }
  }
  if (import(text, 1 + data[0] % 5, options, byName) != rows) std::abort();

  // Export what was read and read the export: nothing changes beyond the export's rules.
  // Read by name, a file without titles gives no record for a line without text.
  options.columnNames = byName;
  options.utf8 = (data[3] & 0x40) != 0;
  if (byName && (!options.included[0] || !catalog::optionsProblem(options).empty())) return 0;
  Quiet quiet;
  catalog::CatalogFile imported(quiet);
  for (const auto& row : rows) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    for (const std::string& value : row) record->appendField(value);
    if (imported.addRecord(std::move(record))) std::abort();
  }
  platform::MemorySink sink;
  platform::NoProgress progress;
  const auto written = catalog::writeCatalogText(imported, options, catalog::TextForm::Windows1252, sink, progress);
  if (written.status != catalog::ExportStatus::Written) std::abort();
  const std::string exported(sink.bytes().begin(), sink.bytes().end());
  Rows want;
  {
    catalog::CatalogFile expected(quiet);
    for (const auto& row : rows) {
      auto record = std::make_unique<catalog::CatalogRecord>();
      for (int f = 0; f < catalog::kFieldCount; ++f) {
        const std::string& value = row[static_cast<std::size_t>(f)];
        // A field left out is not written: only the title's "Unknown" stands there.
        record->appendField(options.included[static_cast<std::size_t>(f)] ? travelled(value, f, options, byName) : value);
      }
      // Read by name, a line whose title came back empty gives no record.
      if (record->title().empty()) continue;
      if (expected.addRecord(std::move(record))) std::abort();
    }
    want = contentsOf(expected);
  }
  // Text that passes for UTF-8 travels in the UTF-8 form, as the export to a file does.
  const std::string& file = written.readsAsUtf8 || options.utf8 ? [&]() -> const std::string& {
    static std::string utf8;
    platform::MemorySink again;
    (void)catalog::writeCatalogText(imported, options, catalog::TextForm::Utf8WithBom, again, progress);
    utf8.assign(again.bytes().begin(), again.bytes().end());
    return utf8;
  }() : exported;
  catalog::ImportOutcome second;
  if (import(file, 1 << 16, options, byName, &second) != want || second.changedFields != 0) std::abort();
  return 0;
}
