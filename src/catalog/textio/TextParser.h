// Reads delimited text, a piece at a time, into records. Without a delimiter a field ends
// at the separator; with one, a field is the text between two delimiters (a doubled
// delimiter stands for one, line ends included) and text outside delimiters is ignored.
// A line end (CR LF, LF or CR) outside delimiters ends the field being read and the
// record: a line that has all its fields gives a record even with an empty title
// ("Unknown"), a line that ends early gives one only when it has a title. Once all its
// fields are read, the rest of a record's line is skipped. The end of the text ends a
// line, and a delimited field left open.
// A field keeps at most importCapacity() characters; NUL bytes, and without delimiters
// every control character but TAB, are dropped. Memory stays bounded by the field sizes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalog/data/CatalogRecord.h"
#include "catalog/textio/TextTransferOptions.h"

namespace catalog {

struct ParsedRecord {
  std::unique_ptr<CatalogRecord> record;
  int changedFields = 0;  // fields cut, or with bytes dropped or replaced
};

class TextParser {
 public:
  using Sink = std::function<void(ParsedRecord)>;
  TextParser(const TextTransferOptions& options, Sink sink);

  // Reads the next piece of the text.
  void feed(std::span<const std::uint8_t> bytes);
  // Reads `bytes`, where the bytes at the (ascending) positions `replaced` are '?' standing
  // for characters that could not be converted; they count as changes of their field.
  void feed(std::span<const std::uint8_t> bytes, std::span<const std::size_t> replaced);
  // The text ended: a delimited field left open ends here, and the last line as a line does.
  void finish();

 private:
  enum class State { Text, SkipLine, SeekDelimiter, Token, TokenDelimiter, SkipToSeparator };
  void byte(std::uint8_t c);
  void undelimitedByte(std::uint8_t c);
  void delimitedByte(std::uint8_t c);
  void append(std::uint8_t c);
  void appendRun(const std::uint8_t* bytes, std::size_t n);
  void nextField();
  bool pastLast() const { return position_ >= included_.size(); }
  void startRecord();
  // Needed: nothing is made without a title; else an empty title becomes "Unknown".
  enum class Title { Needed, MayBeEmpty };
  void makeRecord(Title check);
  void endRecord();
  void lineEnd();
  void tokenEnd();
  void delimitedLineEnd();

  using ByteSet = std::array<bool, 256>;

  TextTransferOptions options_;
  Sink sink_;
  ByteSet plainText_{};   // bytes that only add to the field, without a delimiter
  ByteSet plainToken_{};  // bytes that only add to the field, between delimiters
  ByteSet notLineEnd_{};
  std::vector<int> included_;  // the included fields, in order
  std::size_t position_ = 0;   // index into included_ of the field being read
  std::array<std::string, kFieldCount> values_;
  std::array<bool, kFieldCount> changed_{};
  std::string token_;
  bool tokenChanged_ = false;
  std::size_t tokenCapacity_ = 0;
  State state_;
  bool afterCr_ = false;      // a LF right after a CR belongs to the same line end
  bool lineStarted_ = false;  // the current line holds something besides its end
};

}  // namespace catalog
