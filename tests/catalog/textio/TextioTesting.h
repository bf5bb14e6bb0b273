// Helpers for the text export and import tests: text held in memory as a source (that
// may fail a read part-way), progress that cancels on cue, and the export of a catalogue
// into a string.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "CatalogTesting.h"
#include "catalog/textio/ImportMapping.h"
#include "catalog/textio/TextExport.h"
#include "catalog/textio/TextImport.h"
#include "catalog/textio/TextSource.h"

namespace textiotest {

class MemorySource final : public catalog::TextSource {
 public:
  // Serves `text` in pieces of at most `piece` bytes; with `failAt`, the read that would
  // pass that offset fails instead.
  explicit MemorySource(std::string text, std::size_t piece = 7, std::optional<std::size_t> failAt = std::nullopt)
      : text_(std::move(text)), piece_(piece), failAt_(failAt) {}
  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    const std::size_t n = std::min({buffer.size(), piece_, text_.size() - at_});
    if (failAt_ && at_ + n > *failAt_) return std::nullopt;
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
  std::string text_;
  std::size_t piece_;
  std::optional<std::size_t> failAt_;
  std::size_t at_ = 0;
};

// Answers "go on" until the `cancelAt`th report (1-based; 0 never cancels).
class ScriptedProgress final : public platform::Progress {
 public:
  explicit ScriptedProgress(int cancelAt = 0) : cancelAt_(cancelAt) {}
  bool advance(std::uint64_t, std::uint64_t) override { return ++reports != cancelAt_; }
  int reports = 0;

 private:
  int cancelAt_;
};

inline std::string exportToString(const catalog::CatalogFile& catalog, const catalog::TextTransferOptions& options,
                                  catalog::TextForm form = catalog::TextForm::Windows1252) {
  platform::MemorySink sink;
  platform::NoProgress progress;
  const auto written = catalog::writeCatalogText(catalog, options, form, sink, progress);
  EXPECT_EQ(written.status, catalog::ExportStatus::Written);
  return {sink.bytes().begin(), sink.bytes().end()};
}

inline catalog::ImportOutcome importString(const std::string& text, catalog::CatalogFile& catalog,
                                           const catalog::TextTransferOptions& options) {
  MemorySource source(text);
  platform::NoProgress progress;
  return catalog::importText(source, catalog, options, progress);
}

// Reads `source` as the import first offers it: by the names of its first line when
// they read as names (the preview's guess accepted), else by position.
inline catalog::ImportOutcome importAsOffered(catalog::TextSource& source, catalog::CatalogFile& catalog,
                                              const catalog::TextTransferOptions& options) {
  platform::NoProgress progress;
  const auto names = catalog::readColumnNames(source, options);
  const catalog::ColumnPlan plan = names ? catalog::ImportMapping(*names, options).plan() : catalog::positionalPlan(options);
  return catalog::importText(source, catalog, options, plan, progress);
}

// Options with `fields` included (all others left out).
inline catalog::TextTransferOptions withFields(std::uint8_t separator, std::uint8_t delimiter,
                                               std::initializer_list<catalog::RecordField> fields) {
  catalog::TextTransferOptions options{separator, delimiter, {}};
  for (const catalog::RecordField f : fields) options.included[static_cast<std::size_t>(catalog::fieldIndex(f))] = true;
  return options;
}

// Every record of the catalogue as its fourteen fields, letter by letter.
inline std::vector<std::vector<std::string>> contentsOf(const catalog::CatalogFile& catalog) {
  std::vector<std::vector<std::string>> rows;
  for (const catalog::LetterCollection& letter : catalog.letters())
    for (int i = 0; i < letter.count(); ++i) {
      std::vector<std::string>& row = rows.emplace_back();
      for (int f = 0; f < catalog::kFieldCount; ++f) row.emplace_back(letter.at(i).field(f));
    }
  return rows;
}

}  // namespace textiotest
