#include "catalog/textio/TextParser.h"

#include <algorithm>
#include <string_view>

#include "catalog/data/RecordField.h"

namespace catalog {
namespace {

constexpr std::uint8_t kCr = '\r';
constexpr std::uint8_t kLf = '\n';
constexpr std::uint8_t kNul = 0;

bool isLineEnd(std::uint8_t c) { return c == kCr || c == kLf; }
bool isDroppedControl(std::uint8_t c) { return c < 32 && c != kTab; }

}  // namespace

TextParser::TextParser(const TextTransferOptions& options, Sink sink)
    : options_(options), sink_(std::move(sink)), state_(options.delimited() ? State::SeekDelimiter : State::Text) {
  for (int field = 0; field < kFieldCount; ++field)
    if (options_.included[static_cast<std::size_t>(field)]) included_.push_back(field);
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<std::uint8_t>(b);
    plainText_[c] = c != options_.separator && !isLineEnd(c) && !isDroppedControl(c);
    plainToken_[c] = c != options_.delimiter && c != kNul;
    notLineEnd_[c] = !isLineEnd(c);
  }
  startRecord();
}

void TextParser::feed(std::span<const std::uint8_t> bytes) {
  // Nothing can be read into no fields.
  if (included_.empty()) return;
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* const end = p + bytes.size();
  while (p < end) {
    // Runs of plain text, and lines being skipped, go in one step.
    const ByteSet* plain = nullptr;
    if (!afterCr_) {
      if (state_ == State::Text) plain = &plainText_;
      else if (state_ == State::Token) plain = &plainToken_;
      else if (state_ == State::SkipLine) plain = &notLineEnd_;
    }
    if (plain != nullptr) {
      const std::uint8_t* run = p;
      while (run < end && (*plain)[*run]) ++run;
      if (run != p) {
        if (state_ != State::SkipLine) appendRun(p, static_cast<std::size_t>(run - p));
        if (state_ == State::Text) lineStarted_ = true;
        p = run;
        continue;
      }
    }
    byte(*p++);
  }
}

void TextParser::feed(std::span<const std::uint8_t> bytes, std::span<const std::size_t> replaced) {
  if (included_.empty()) return;
  std::size_t from = 0;
  for (const std::size_t at : replaced) {
    feed(bytes.subspan(from, at - from));
    // The stand-in is text, whatever the options make of '?'.
    if (state_ == State::Text || state_ == State::Token) {
      afterCr_ = false;
      lineStarted_ = true;
      append('?');
      tokenChanged_ = true;
    }
    from = at + 1;
  }
  feed(bytes.subspan(from));
}

void TextParser::finish() {
  if (included_.empty()) return;
  switch (state_) {
    case State::Text:
      if (lineStarted_) lineEnd();
      break;
    case State::Token:
    case State::TokenDelimiter:
      tokenEnd();
      if (state_ == State::SkipToSeparator) delimitedLineEnd();
      break;
    case State::SeekDelimiter:
    case State::SkipToSeparator:
      delimitedLineEnd();
      break;
    default:
      break;
  }
  state_ = options_.delimited() ? State::SeekDelimiter : State::Text;
  startRecord();
}

void TextParser::byte(std::uint8_t c) {
  if (options_.delimited()) delimitedByte(c);
  else undelimitedByte(c);
}

void TextParser::undelimitedByte(std::uint8_t c) {
  if (afterCr_) {
    afterCr_ = false;
    if (c == kLf) return;
  }
  if (state_ == State::SkipLine) {
    if (!isLineEnd(c)) return;
    state_ = State::Text;
    afterCr_ = c == kCr;
    return;
  }
  if (c == options_.separator) {
    lineStarted_ = true;
    nextField();
    if (pastLast()) endRecord();
    return;
  }
  if (isLineEnd(c)) {
    if (lineStarted_) lineEnd();
    afterCr_ = c == kCr;
    return;
  }
  lineStarted_ = true;
  if (isDroppedControl(c)) {
    tokenChanged_ = true;
    return;
  }
  append(c);
}

void TextParser::delimitedByte(std::uint8_t c) {
  switch (state_) {
    case State::SeekDelimiter:
      if (c == options_.delimiter) state_ = State::Token;
      else if (isLineEnd(c)) delimitedLineEnd();
      return;
    case State::Token:
      if (c == options_.delimiter) {
        state_ = State::TokenDelimiter;
      } else if (c == kNul) {
        tokenChanged_ = true;
      } else {
        append(c);
      }
      return;
    case State::TokenDelimiter:
      if (c == options_.delimiter) {
        append(c);
        state_ = State::Token;
        return;
      }
      tokenEnd();
      // The byte after the closing delimiter already belongs to what follows the field.
      delimitedByte(c);
      return;
    case State::SkipToSeparator:
      if (isLineEnd(c)) delimitedLineEnd();
      else if (c == options_.separator) state_ = State::SeekDelimiter;
      return;
    case State::SkipLine:
      if (isLineEnd(c)) state_ = State::SeekDelimiter;
      return;
    case State::Text:
      return;
  }
}

void TextParser::append(std::uint8_t c) {
  if (token_.size() < tokenCapacity_) token_.push_back(static_cast<char>(c));
  else tokenChanged_ = true;
}

void TextParser::appendRun(const std::uint8_t* bytes, std::size_t n) {
  const std::size_t room = tokenCapacity_ - std::min(tokenCapacity_, token_.size());
  if (n > room) tokenChanged_ = true;
  token_.append(reinterpret_cast<const char*>(bytes), std::min(n, room));
}

void TextParser::startRecord() {
  position_ = 0;
  tokenCapacity_ = included_.empty() ? 0 : importCapacity(included_.front());
  lineStarted_ = false;
}

void TextParser::nextField() {
  if (pastLast()) return;
  const auto field = static_cast<std::size_t>(included_[position_]);
  values_[field].swap(token_);
  changed_[field] = tokenChanged_;
  token_.clear();
  tokenChanged_ = false;
  ++position_;
  tokenCapacity_ = pastLast() ? 0 : importCapacity(included_[position_]);
}

void TextParser::makeRecord(Title check) {
  std::string& title = values_[fieldIndex(RecordField::title)];
  if (check == Title::MayBeEmpty || !title.empty()) {
    if (title.empty()) title = kUnknownValue;
    std::array<std::string_view, kFieldCount> fields;
    ParsedRecord parsed;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      fields[f] = values_[f];
      parsed.changedFields += changed_[f] ? 1 : 0;
    }
    parsed.record = CatalogRecord::withFields(fields);
    sink_(std::move(parsed));
  }
  for (std::string& value : values_) value.clear();
  changed_.fill(false);
  token_.clear();
  tokenChanged_ = false;
}

void TextParser::endRecord() {
  makeRecord(Title::MayBeEmpty);
  state_ = State::SkipLine;
  startRecord();
}

void TextParser::lineEnd() {
  nextField();
  // A line that ends early gives a record only when it has a title.
  makeRecord(pastLast() ? Title::MayBeEmpty : Title::Needed);
  startRecord();
}

void TextParser::delimitedLineEnd() {
  state_ = State::SeekDelimiter;
  // A line that ends before its last field: what it has read makes the record.
  if (position_ == 0) return;
  makeRecord(Title::Needed);
  startRecord();
}

void TextParser::tokenEnd() {
  nextField();
  if (pastLast()) endRecord();
  else state_ = State::SkipToSeparator;
}

}  // namespace catalog
