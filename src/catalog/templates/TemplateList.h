// Named templates, as the colour templates (`color_t.lst`) and the report templates
// (`data.rpt`) both keep them: a list sorted by name with ASCII letters folded, no two
// names equal that way, stored as a sorted collection of the program's stream encoding.
// Each kind of template only says its type tag and the size of its body; what the body's
// bytes mean (palette indices, option words, a font) is that kind's own business, so the
// list, its file and the Save and Load dialogs (TemplateDialogs.h) serve every kind alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ByteWriter.h"

namespace catalog {

// What a kind of template looks like in its file.
struct TemplateFormat {
  std::uint16_t typeTag;  // written before every template
  std::size_t bodySize;   // the bytes after the name, the same for every template
};

struct StoredTemplate {
  std::string name;                 // Windows-1252, case kept
  std::vector<std::uint8_t> body;   // exactly bodySize bytes of the kind's own form
};

// The most characters a template name can have: what its name edit takes.
inline constexpr int kTemplateNameCapacity = 79;

class TemplateList {
 public:
  // The most templates a stored collection can count.
  static constexpr int kMaxCount = 0x7FFF;

  TemplateList() = default;
  TemplateList(int capacity, int growthStep) : capacity_(capacity), growthStep_(growthStep) {}

  int count() const { return static_cast<int>(templates_.size()); }
  bool empty() const { return templates_.empty(); }
  int capacity() const { return capacity_; }
  int growthStep() const { return growthStep_; }
  const std::vector<StoredTemplate>& templates() const { return templates_; }
  const StoredTemplate& operator[](int index) const;
  // The names in list order.
  std::vector<std::string> names() const;

  // The index of the template whose name equals `name` with ASCII case folded, or -1.
  int indexOf(std::string_view name) const;
  // Files `entry` in name order; false (and nothing changes) when a template of an equal
  // name is there already or the list is full.
  [[nodiscard]] bool insert(StoredTemplate entry);
  void removeAt(int index);

 private:
  std::vector<StoredTemplate> templates_;
  int capacity_ = 1;
  int growthStep_ = 1;
};

enum class TemplateFileError {
  None,
  Truncated,        // the file ends inside a template or before the duplicates byte
  CountOutOfRange,  // a negative count
  BadTypeTag,       // a template does not carry the kind's type tag
  NameTooLong,      // a name longer than kTemplateNameCapacity
  DuplicateName,    // a name equal to an earlier one (case folded); the later is not listed
  CountMismatch,    // bytes follow the duplicates byte: the count is short of what the file holds
};

struct DecodedTemplateFile {
  TemplateList list;
  TemplateFileError error = TemplateFileError::None;
};

// The list `bytes` hold, sorted by name whatever order the file has them in. On damage
// the list keeps every template read whole before it and `error` says what was wrong; a
// name that repeats another (case folded) keeps the first, and the reading goes on.
[[nodiscard]] DecodedTemplateFile decodeTemplateFile(std::span<const std::uint8_t> bytes, const TemplateFormat& format);

// Writes `list` in its stored form.
void encodeTemplateFile(const TemplateList& list, const TemplateFormat& format, platform::ByteWriter& writer);

}  // namespace catalog
