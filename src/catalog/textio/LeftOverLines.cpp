/*
 * Collects text lines in a temporary file as they arrive and later copies them into a named file.
 * add() appends to the spill file; writeTo() reads it from its start, then moves back to its end
 * so that more lines can follow. A failure to create or write the spill file stays in failed_, and
 * writeTo() then refuses.
 */
#include "catalog/textio/LeftOverLines.h"

#include <vector>

#include "catalog/textio/TextEncoding.h"
#include "platform/base/SafeSave.h"
#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kCopyPiece = std::size_t{1} << 16;

bool put(std::FILE* file, std::string_view text) { return std::fwrite(text.data(), 1, text.size(), file) == text.size(); }

}  // namespace

LeftOverLines::LeftOverLines() : spill_(std::tmpfile()) { failed_ = spill_ == nullptr; }

LeftOverLines::~LeftOverLines() {
  if (spill_ != nullptr) std::fclose(spill_);
}

void LeftOverLines::add(std::string_view line) {
  ++count_;
  if (!failed_) failed_ = !put(spill_, line) || !put(spill_, kLineEnd);
}

bool LeftOverLines::writeTo(const std::string& path, platform::FileSystem& fs) const {
  // add() writes this stream and the copy below reads it; C requires a flush or a reposition in
  // between.
  if (failed_ || std::fflush(spill_) != 0) return false;
  const auto produce = [&](platform::ByteSink& sink) {
    // The catalogue's bytes stand one for one for characters, so any piece converts alone.
    const auto put = [&](std::string_view text) {
      const std::string utf8 = utf8_ ? platform::toUtf8(text) : std::string();
      if (utf8_) text = utf8;
      return sink.write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    };
    if (utf8_ && !sink.write({reinterpret_cast<const std::uint8_t*>(kUtf8Bom.data()), kUtf8Bom.size()})) return false;
    if (!header_.empty() && !(put(header_) && put(kLineEnd))) return false;
    std::rewind(spill_);
    std::vector<char> piece(kCopyPiece);
    for (;;) {
      const std::size_t n = std::fread(piece.data(), 1, piece.size(), spill_);
      if (n > 0 && !put({piece.data(), n})) return false;
      if (n < piece.size()) return std::ferror(spill_) == 0;
    }
  };
  const bool written = platform::replaceFile(path, platform::Backup::None, produce, fs) == platform::SaveResult::Saved;
  // The copy may have stopped midway or never run; without this a later add() could overwrite
  // lines already held.
  std::fseek(spill_, 0, SEEK_END);
  return written;
}

std::string leftOverPathFor(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // In "v1.2/books" the last dot belongs to the folder, so the suffix goes at the very end:
  // "v1.2/books-not-imported".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  if (!hasExtension) return path + "-not-imported";
  return path.substr(0, dot) + "-not-imported" + path.substr(dot);
}

}  // namespace catalog
