// The catalogue's text searches: substring search across letters and fields, and the
// title-prefix lookup of the incremental find.
#include "catalog/data/CatalogFile.h"

#include <algorithm>

namespace catalog {
namespace {

// Walks the stored fields of one record in order without looking any up twice.
class FieldWalk {
 public:
  FieldWalk(const CatalogRecord& record, int first) : rest_(record.storedFields()), index_(0), count_(record.fieldCount()) {
    while (index_ < first && index_ < count_) next();
  }
  bool done() const { return index_ >= count_; }
  int index() const { return index_; }
  std::string_view text() const { return rest_.substr(2, length()); }
  void next() {
    rest_.remove_prefix(2 + length());
    ++index_;
  }

 private:
  std::size_t length() const {
    return static_cast<unsigned char>(rest_[0]) | (static_cast<std::size_t>(static_cast<unsigned char>(rest_[1])) << 8);
  }
  std::string_view rest_;
  int index_;
  int count_;
};

constexpr int kAllFields = 32767;

}  // namespace

bool CatalogFile::findInField(std::string_view text, int field, int& recIndex, int& charPos) {
  int fieldIndex = field;
  return findText(text, field, field, recIndex, fieldIndex, charPos);
}

bool CatalogFile::findInAllFields(std::string_view text, int& recIndex, int& fieldIndex, int& charPos) {
  return findText(text, 0, kAllFields, recIndex, fieldIndex, charPos);
}

bool CatalogFile::findText(std::string_view text, int firstField, int lastField, int& recIndex, int& fieldIndex,
                           int& charPos) {
  if (text.empty()) return false;
  for (char c = currentLetter_; c <= 'Z'; ++c) {
    setLetter(c);
    if (searchLetter(text, firstField, lastField, recIndex, fieldIndex, charPos)) return true;
    recIndex = 0;
    fieldIndex = firstField;
    charPos = 0;
  }
  return false;
}

bool CatalogFile::searchLetter(std::string_view text, int firstField, int lastField, int& recIndex, int& fieldIndex,
                               int& charPos) const {
  const LetterCollection& records = current();
  if (recIndex >= records.count() || lastField < 0) return false;
  // The letter's first record tells how many fields its records hold.
  lastField = std::min(lastField, records.at(0).fieldCount() - 1);
  if (fieldIndex < firstField || fieldIndex > lastField) fieldIndex = firstField;

  std::size_t from = static_cast<std::size_t>(std::max(charPos, 0));
  for (int r = std::max(recIndex, 0); r < records.count(); ++r) {
    // A text that is nowhere in the record's stored fields is in none of them: one scan of
    // the record instead of one per field. (A hit there may straddle two fields; the
    // fields are then searched one by one.)
    if (platform::findFolded(records.at(r).storedFields(), text) == std::string_view::npos) {
      fieldIndex = firstField;
      from = 0;
      continue;
    }
    for (FieldWalk f(records.at(r), fieldIndex); !f.done() && f.index() <= lastField; f.next()) {
      const std::size_t at = platform::findFolded(f.text(), text, from);
      if (at != std::string_view::npos) {
        recIndex = r;
        fieldIndex = f.index();
        charPos = static_cast<int>(at);
        return true;
      }
      from = 0;
    }
    fieldIndex = firstField;
    from = 0;
  }
  return false;
}

bool CatalogFile::findPrefix(std::string_view text, int field, int& index) {
  if (text.empty()) return false;
  const char c = letterOfText(text);
  const LetterCollection& records = letter(c);
  for (int i = 0; i < records.count(); ++i) {
    if (platform::startsWithFolded(records.at(i).field(field), text)) {
      setLetter(c);
      index = i;
      return true;
    }
  }
  return false;
}

}  // namespace catalog
