#include "catalog/textio/TextParser.h"

#include <algorithm>

#include "catalog/data/RecordField.h"

namespace catalog {
namespace {

constexpr std::uint8_t kCr = '\r';
constexpr std::uint8_t kLf = '\n';
constexpr std::uint8_t kNul = 0;
constexpr std::string_view kJoiner = "; ";
// A column name longer than this is no name a program writes.
constexpr std::size_t kNameCapacity = 256;
// Lines are kept as read only to write back those that gave no record; longer ones are cut.
constexpr std::size_t kMostLineBytes = std::size_t{1} << 20;
// Room for the ="..." around a value written as a spreadsheet formula.
constexpr std::size_t kFormulaBytes = 3;

bool isLineEnd(std::uint8_t c) { return c == kCr || c == kLf; }
bool isDroppedControl(std::uint8_t c) { return c < 32 && c != kTab; }

// ="0062014481" is how spreadsheets are told to keep a value as text.
void readFormulaText(std::string& value) {
  if (value.size() >= kFormulaBytes && value.starts_with("=\"") && value.ends_with('"'))
    value = value.substr(2, value.size() - kFormulaBytes);
}

}  // namespace

TextParser::TextParser(const TextTransferOptions& options, Sink sink)
    : TextParser(options, positionalPlan(options), std::move(sink), [](std::string_view) {}) {}

TextParser::TextParser(const TextTransferOptions& options, ColumnPlan plan, Sink sink, Skipped skipped)
    : options_(options),
      plan_(std::move(plan)),
      sink_(std::move(sink)),
      skipped_(std::move(skipped)),
      startState_(options.delimited() ? State::CellStart : State::Text),
      state_(startState_),
      inHeader_(plan_.byName) {
  for (int field = 0; field < kFieldCount; ++field) fieldCapacity_[static_cast<std::size_t>(field)] = importCapacity(field);
  for (const ColumnTarget& column : plan_.columns)
    columnCapacity_.push_back(column.field == kNotImported ? 0
                                                           : importCapacity(column.field) + (plan_.byName ? kFormulaBytes : 0));
  titleMapped_ = std::any_of(plan_.columns.begin(), plan_.columns.end(),
                             [](const ColumnTarget& c) { return c.field == fieldIndex(RecordField::title); });
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<std::uint8_t>(b);
    plainText_[c] = c != options_.separator && !isLineEnd(c) && !isDroppedControl(c);
    plainToken_[c] = c != options_.delimiter && c != kNul;
    notLineEnd_[c] = !isLineEnd(c);
    notFieldEnd_[c] = c != options_.separator && !isLineEnd(c);
  }
  startLine();
}

const TextParser::ByteSet* TextParser::plainBytes() const {
  if (afterCr_) return nullptr;
  switch (state_) {
    case State::Text:
    case State::Unquoted: return &plainText_;
    case State::Quoted: return &plainToken_;
    case State::SkipLine: return &notLineEnd_;
    case State::AfterQuoted: return &notFieldEnd_;
    default: return nullptr;
  }
}

void TextParser::feed(std::span<const std::uint8_t> bytes) {
  // Nothing can be read into no fields.
  if (plan_.columns.empty() && !inHeader_) return;
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* const end = p + bytes.size();
  pieceLineStart_ = p;
  while (p < end) {
    // Runs of plain text, and text being dropped, go in one step.
    if (const ByteSet* plain = plainBytes()) {
      const std::uint8_t* run = p;
      while (run < end && (*plain)[*run]) ++run;
      if (run != p) {
        take(p, static_cast<std::size_t>(run - p));
        p = run;
        continue;
      }
    }
    at_ = p;
    byte(*p++);
  }
  // The line goes on in the next piece.
  keepLine(pieceLineStart_, static_cast<std::size_t>(end - pieceLineStart_));
  pieceLineStart_ = nullptr;
  at_ = nullptr;
}

void TextParser::take(const std::uint8_t* bytes, std::size_t n) {
  lineStarted_ = true;
  if (state_ == State::Text || state_ == State::Unquoted || state_ == State::Quoted) appendRun(bytes, n);
}

void TextParser::feed(std::span<const std::uint8_t> bytes, std::span<const std::size_t> replaced) {
  if (plan_.columns.empty() && !inHeader_) return;
  std::size_t from = 0;
  for (const std::size_t at : replaced) {
    feed(bytes.subspan(from, at - from));
    // The stand-in is text, whatever the options make of '?'.
    if (state_ == State::CellStart) state_ = State::Unquoted;
    if (state_ == State::Text || state_ == State::Unquoted || state_ == State::Quoted) {
      afterCr_ = false;
      const std::uint8_t standIn = '?';
      keepLine(&standIn, 1);
      take(&standIn, 1);
      tokenChanged_ = true;
    }
    from = at + 1;
  }
  feed(bytes.subspan(from));
}

void TextParser::finish() {
  if (plan_.columns.empty() && !inHeader_) return;
  if (lineStarted_) endLine(nullptr);
  line_.clear();
  lineHasText_ = false;
  state_ = startState_;
  afterCr_ = false;
  startLine();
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
  if (state_ == State::SkipLine && !isLineEnd(c)) return;
  if (c == options_.separator) separatorSeen();
  else if (isLineEnd(c)) lineEndSeen(c);
  else cellText(c);
}

void TextParser::delimitedByte(std::uint8_t c) {
  if (afterCr_) {
    afterCr_ = false;
    if (c == kLf && state_ != State::Quoted && state_ != State::QuotedDelimiter) return;
  }
  switch (state_) {
    case State::CellStart:
      if (c == options_.delimiter) {
        lineStarted_ = true;
        state_ = State::Quoted;
        return;
      }
      state_ = State::Unquoted;
      break;
    case State::Quoted:
      lineStarted_ = true;
      if (c == options_.delimiter) state_ = State::QuotedDelimiter;
      else if (c == kNul) tokenChanged_ = true;
      else append(c);
      return;
    case State::QuotedDelimiter:
      if (c == options_.delimiter) {
        append(c);
        state_ = State::Quoted;
        return;
      }
      state_ = State::AfterQuoted;
      break;
    default:
      break;
  }
  // Outside delimiters: a separator or a line end ends the field; after a closing
  // delimiter everything else is dropped.
  if (c == options_.separator) separatorSeen();
  else if (isLineEnd(c)) lineEndSeen(c);
  else if (state_ == State::AfterQuoted) lineStarted_ = true;
  else cellText(c);
}

void TextParser::cellText(std::uint8_t c) {
  lineStarted_ = true;
  if (isDroppedControl(c)) tokenChanged_ = true;
  else append(c);
}

void TextParser::separatorSeen() {
  lineStarted_ = true;
  nextField();
  // Without delimiters nothing past the last column can matter; with them, a delimited
  // field further on may still hold a line end.
  if (pastLast() && !options_.delimited()) state_ = State::SkipLine;
  else state_ = startState_;
}

void TextParser::lineEndSeen(std::uint8_t c) {
  if (lineStarted_) endLine(at_);
  line_.clear();
  pieceLineStart_ = at_ + 1;
  lineHasText_ = false;
  afterCr_ = c == kCr;
  state_ = startState_;
}

void TextParser::append(std::uint8_t c) {
  lineHasText_ = true;
  if (token_.size() < tokenCapacity_) token_.push_back(static_cast<char>(c));
  else tokenChanged_ = true;
}

void TextParser::appendRun(const std::uint8_t* bytes, std::size_t n) {
  lineHasText_ = true;
  const std::size_t room = tokenCapacity_ - std::min(tokenCapacity_, token_.size());
  if (n > room) tokenChanged_ = true;
  token_.append(reinterpret_cast<const char*>(bytes), std::min(n, room));
}

void TextParser::keepLine(const std::uint8_t* bytes, std::size_t n) {
  const std::size_t room = kMostLineBytes - std::min(kMostLineBytes, line_.size());
  line_.append(reinterpret_cast<const char*>(bytes), std::min(n, room));
}

std::size_t TextParser::capacityHere() const {
  if (inHeader_) return kNameCapacity;
  return pastLast() ? 0 : columnCapacity_[position_];
}

void TextParser::startLine() {
  position_ = 0;
  tokenCapacity_ = capacityHere();
  lineStarted_ = false;
}

void TextParser::nextField() {
  if (inHeader_) {
    if (header_.size() < kMostColumns) header_.push_back(token_);
  } else if (pastLast()) {
    return;
  } else if (const ColumnTarget& target = plan_.columns[position_]; target.field != kNotImported) {
    if (plan_.byName) {
      store(target);
    } else {
      // By position each field has one column, and its token fits it.
      const auto f = static_cast<std::size_t>(target.field);
      values_[f].swap(token_);
      changed_[f] = tokenChanged_;
    }
  }
  token_.clear();
  tokenChanged_ = false;
  ++position_;
  tokenCapacity_ = capacityHere();
}

void TextParser::store(const ColumnTarget& target) {
  const auto f = static_cast<std::size_t>(target.field);
  const std::size_t capacity = fieldCapacity_[f];
  readFormulaText(token_);
  // The token may hold a formula's few bytes more than its field.
  if (token_.size() > capacity) {
    token_.resize(capacity);
    tokenChanged_ = true;
  }
  std::string& value = values_[f];
  if (value.empty()) {
    value.swap(token_);
    rank_[f] = target.rank;
    changed_[f] = changed_[f] || tokenChanged_;
    return;
  }
  if (token_.empty()) return;
  if (joinsValues(target.field)) {
    const std::size_t before = value.size() + kJoiner.size() + token_.size();
    value.append(kJoiner).append(token_);
    if (value.size() > capacity) value.resize(capacity);
    changed_[f] = changed_[f] || tokenChanged_ || before > capacity;
  } else if (target.rank < rank_[f]) {
    value.swap(token_);
    rank_[f] = target.rank;
    changed_[f] = tokenChanged_;
  }
}

void TextParser::endLine(const std::uint8_t* lineEnd) {
  nextField();
  // The line as read: what earlier pieces held of it, and what this one holds.
  std::string_view line(line_);
  if (lineEnd != nullptr) {
    const auto n = static_cast<std::size_t>(lineEnd - pieceLineStart_);
    if (line_.empty()) {
      line = {reinterpret_cast<const char*>(pieceLineStart_), n};
    } else {
      keepLine(pieceLineStart_, n);
      line = line_;
    }
  }
  // Without the LF of the CR LF that ended the line before.
  while (!line.empty() && isLineEnd(static_cast<std::uint8_t>(line.front()))) line.remove_prefix(1);
  while (!line.empty() && isLineEnd(static_cast<std::uint8_t>(line.back()))) line.remove_suffix(1);
  if (inHeader_) {
    inHeader_ = false;
    headerLine_ = line;
  } else {
    makeRecord(line);
  }
  startLine();
}

void TextParser::makeRecord(std::string_view line) {
  std::string& title = values_[fieldIndex(RecordField::title)];
  // By position, a line that has all its fields is a record even without a title; by
  // name, only when no column gives titles at all.
  const bool made = !title.empty() || (plan_.byName ? !titleMapped_ && lineHasText_ : pastLast());
  if (made) {
    if (title.empty()) title = kUnknownValue;
    std::array<std::string_view, kFieldCount> fields;
    ParsedRecord parsed;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      fields[f] = values_[f];
      parsed.changedFields += changed_[f] ? 1 : 0;
    }
    parsed.record = CatalogRecord::withFields(fields);
    parsed.line = line;
    sink_(std::move(parsed));
  } else if (lineHasText_) {
    skipped_(line);
  }
  for (std::string& value : values_) value.clear();
  changed_.fill(false);
  token_.clear();
  tokenChanged_ = false;
}

}  // namespace catalog
