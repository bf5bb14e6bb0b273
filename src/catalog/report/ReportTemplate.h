// Named report templates and their file: a list sorted by name without regard to ASCII
// case (names keep their case), stored as one sorted collection of tagged objects: count,
// capacity, growth step, then per template its type tag, counted name, the twenty option
// words, the grouping and ordering codes (low byte, so "none" is 255) and the 50-byte font,
// then the duplicates byte. The reader takes any bytes and never reads outside them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/report/ReportOptions.h"
#include "platform/base/ByteWriter.h"

namespace catalog {

constexpr std::uint16_t kReportTemplateTypeId = 8990;
constexpr std::uint16_t kReportTemplateListTypeId = 8991;

// Registers both ids; call exactly once per run.
void registerReportTypes();

struct ReportTemplate {
  std::string name;
  ReportOptions options;
};

class ReportTemplateList {
 public:
  static constexpr int kMaxTemplates = 16380;
  static constexpr std::size_t kMaxNameLength = 79;

  ReportTemplateList() = default;
  ReportTemplateList(int capacity, int growthStep) : capacity_(capacity), growthStep_(growthStep) {}

  const std::vector<ReportTemplate>& templates() const { return templates_; }
  int count() const { return static_cast<int>(templates_.size()); }
  int capacity() const { return capacity_; }
  int growthStep() const { return growthStep_; }

  // Index of the template named `name` ignoring ASCII case, or -1.
  int find(std::string_view name) const;
  // Adds `entry` at its place by name; false (nothing added) when the name is taken or
  // the list is full.
  bool insert(ReportTemplate entry);
  void remove(int index);

 private:
  std::vector<ReportTemplate> templates_;
  int capacity_ = 1;
  int growthStep_ = 1;
};

enum class TemplateFileError {
  None,
  Truncated,        // the file ends inside a template or before the duplicates byte
  CountOutOfRange,  // a negative count or more templates than a list holds
  BadTypeTag,       // a template does not start with its type tag
  NameTooLong,      // a name longer than the dialog lets anyone type
  BadFontFace,      // a face name without terminator or with control characters
};

struct DecodedTemplateFile {
  ReportTemplateList list;
  TemplateFileError error = TemplateFileError::None;
};

// The templates `bytes` hold, each normalised (see normalise). On damage the list keeps
// every template read whole before it; a repeated name keeps its first template.
[[nodiscard]] DecodedTemplateFile decodeTemplateFile(std::span<const std::uint8_t> bytes);

void encodeTemplateFile(const ReportTemplateList& list, platform::ByteWriter& writer);

}  // namespace catalog
