/*
 * Builds the line of column names for an export and removes such a line from an import. The
 * skipping source does its work at the first read: it consumes pieces up to the first line feed,
 * hands out what it kept from the last piece, and then passes reads straight to the source it
 * owns.
 */
#include "catalog/cli/HeaderLine.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "catalog/cli/CommandLine.h"
#include "catalog/data/CatalogRecord.h"
#include "catalog/textio/TextEncoding.h"
#include "catalog/textio/TextExport.h"

namespace catalog {
namespace {

class FirstLineSkipped final : public TextSource {
 public:
  explicit FirstLineSkipped(std::unique_ptr<TextSource> source) : source_(std::move(source)) {}

  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    // The skip waits for the first read and runs once per pass; a read error inside it is passed
    // on as a failed read.
    if (!skipped_ && !skip()) return std::nullopt;
    if (next_ < kept_.size()) {
      const std::size_t n = std::min(buffer.size(), kept_.size() - next_);
      std::memcpy(buffer.data(), kept_.data() + next_, n);
      next_ += n;
      return n;
    }
    return source_->read(buffer);
  }
  bool rewind() override {
    skipped_ = false;
    kept_.clear();
    next_ = 0;
    // With the state cleared first, the next read skips the first line again, so a second pass
    // gives the same bytes.
    return source_->rewind();
  }
  std::uint64_t size() const override { return source_->size(); }

 private:
  // Reads past the first line feed; what follows it in the last piece read is kept.
  bool skip() {
    std::array<std::uint8_t, 4096> piece;
    bool first = true;
    for (;;) {
      const std::optional<std::size_t> n = source_->read(piece);
      if (!n) return false;
      std::span<const std::uint8_t> bytes(piece.data(), *n);
      if (first && bytes.size() >= kUtf8Bom.size() &&
          std::equal(kUtf8Bom.begin(), kUtf8Bom.end(), bytes.begin(), [](char a, std::uint8_t b) {
            return static_cast<std::uint8_t>(a) == b;
          }))
        kept_.assign(kUtf8Bom.begin(), kUtf8Bom.end());
      first = false;
      const auto lf = std::find(bytes.begin(), bytes.end(), std::uint8_t{'\n'});
      // A read of 0 bytes is the end: a text without a line feed is all first line, so at most the
      // mark remains.
      if (lf != bytes.end() || *n == 0) {
        if (lf != bytes.end()) kept_.insert(kept_.end(), lf + 1, bytes.end());
        skipped_ = true;
        return true;
      }
    }
  }

  std::unique_ptr<TextSource> source_;
  bool skipped_ = false;
  std::vector<std::uint8_t> kept_;
  std::size_t next_ = 0;
};

}  // namespace

std::string headerLine(const TextTransferOptions& options) {
  CatalogRecord names;
  for (int f = 0; f < kFieldCount; ++f) names.appendField(fieldName(f));
  std::string line;
  std::size_t changed = 0;
  // The count of changed fields is required by the call but not used for the names.
  appendRecordLine(names, options, line, changed);
  return line;
}

std::unique_ptr<TextSource> withoutFirstLine(std::unique_ptr<TextSource> source) {
  if (!source) return nullptr;
  return std::make_unique<FirstLineSkipped>(std::move(source));
}

}  // namespace catalog
