// Reads delimited text, a piece at a time, into records. A line end (CR LF, LF or CR)
// outside delimiters ends a line, and each line is one record; fields are separated by
// the separator. Without a delimiter a field is the text up to the next separator or
// line end. With one, a field may be delimited or not: a delimited field is the text
// between two delimiters (a doubled delimiter stands for one; line ends and separators
// included), and anything between its closing delimiter and the next separator is
// dropped; an undelimited field is the text up to the next separator or line end.
// By position (ColumnPlan.h) a line that has all its fields gives a record even with an
// empty title ("Unknown"), a line that ends early gives one only when it has a title; by
// name, the first line names the columns and a record needs a title (unless no column
// gives titles: then every line with text is one, titled "Unknown"). The rest of a
// line past its last column is read (delimiters honoured) and dropped. The end of the
// text ends a line, and a delimited field left open.
// A field keeps at most importCapacity() characters; NUL bytes, and outside delimiters
// every control character but TAB, are dropped. Memory stays bounded by the field sizes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/data/CatalogRecord.h"
#include "catalog/textio/ColumnPlan.h"
#include "catalog/textio/TextTransferOptions.h"

namespace catalog {

struct ParsedRecord {
  std::unique_ptr<CatalogRecord> record;
  int changedFields = 0;   // fields cut, or with bytes dropped or replaced
  std::string_view line;   // the line as read (without its line end), valid during the call
};

class TextParser {
 public:
  using Sink = std::function<void(ParsedRecord)>;
  // A line with text that gave no record (no title); its text as read.
  using Skipped = std::function<void(std::string_view line)>;

  TextParser(const TextTransferOptions& options, Sink sink);
  TextParser(const TextTransferOptions& options, ColumnPlan plan, Sink sink, Skipped skipped);

  // Reads the next piece of the text.
  void feed(std::span<const std::uint8_t> bytes);
  // Reads `bytes`, where the bytes at the (ascending) positions `replaced` are '?' standing
  // for characters that could not be converted; they count as changes of their field.
  void feed(std::span<const std::uint8_t> bytes, std::span<const std::size_t> replaced);
  // The text ended: a delimited field left open ends here, and the last line as a line does.
  void finish();

  // By name: whether the first line has been read, its fields (the columns' names, at
  // most kMostColumns of them) and the line as read.
  bool headerRead() const { return !inHeader_; }
  const std::vector<std::string>& header() const { return header_; }
  const std::string& headerLine() const { return headerLine_; }

  static constexpr std::size_t kMostColumns = 256;

 private:
  enum class State { Text, SkipLine, CellStart, Unquoted, Quoted, QuotedDelimiter, AfterQuoted };
  using ByteSet = std::array<bool, 256>;

  const ByteSet* plainBytes() const;
  void take(const std::uint8_t* bytes, std::size_t n);
  void byte(std::uint8_t c);
  void undelimitedByte(std::uint8_t c);
  void delimitedByte(std::uint8_t c);
  void cellText(std::uint8_t c);
  void append(std::uint8_t c);
  void appendRun(const std::uint8_t* bytes, std::size_t n);
  void keepLine(const std::uint8_t* bytes, std::size_t n);
  void separatorSeen();
  void lineEndSeen(std::uint8_t c);
  void nextField();
  // By name: the token read for `target` joins, replaces or gives way to its field's value.
  void store(const ColumnTarget& target);
  bool pastLast() const { return !inHeader_ && position_ >= plan_.columns.size(); }
  std::size_t capacityHere() const;
  void startLine();
  // `lineEnd`: where in the current piece the line ends; null at the end of the text.
  void endLine(const std::uint8_t* lineEnd);
  void makeRecord(std::string_view line);

  TextTransferOptions options_;
  ColumnPlan plan_;
  Sink sink_;
  Skipped skipped_;
  State startState_;
  ByteSet plainText_{};   // bytes that only add to a field outside delimiters
  ByteSet plainToken_{};  // bytes that only add to a field between delimiters
  ByteSet notLineEnd_{};
  ByteSet notFieldEnd_{};
  std::size_t position_ = 0;  // index into the plan's columns of the field being read
  std::vector<std::size_t> columnCapacity_;  // the most a token of each column keeps
  std::array<std::size_t, kFieldCount> fieldCapacity_{};
  std::array<std::string, kFieldCount> values_;
  std::array<bool, kFieldCount> changed_{};
  std::array<int, kFieldCount> rank_{};
  std::string token_;
  bool tokenChanged_ = false;
  std::size_t tokenCapacity_ = 0;
  State state_;
  bool afterCr_ = false;      // a LF right after a CR belongs to the same line end
  bool lineStarted_ = false;  // the current line holds something besides its end
  bool lineHasText_ = false;  // some field of the current line holds text
  std::string line_;          // what earlier pieces held of the current line, up to kMostLineBytes
  const std::uint8_t* pieceLineStart_ = nullptr;  // where the current line starts in the piece being read
  const std::uint8_t* at_ = nullptr;              // the byte being read, outside runs
  bool titleMapped_ = false;
  bool inHeader_ = false;
  std::vector<std::string> header_;
  std::string headerLine_;
};

}  // namespace catalog
