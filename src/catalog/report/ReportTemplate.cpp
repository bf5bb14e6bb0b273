#include "catalog/report/ReportTemplate.h"

#include <algorithm>
#include <cstring>

#include "platform/base/AsciiCase.h"
#include "platform/base/ByteReader.h"
#include "platform/base/TypeRegistry.h"

namespace catalog {
namespace {

using platform::ui::LogFont;

bool nameBefore(std::string_view a, std::string_view b) {
  return platform::compareText(a, b, platform::CaseMode::Insensitive) < 0;
}

LogFont readFont(platform::ByteReader& reader) {
  LogFont font{};
  font.height = reader.i16();
  font.width = reader.i16();
  font.escapement = reader.i16();
  font.orientation = reader.i16();
  font.weight = reader.i16();
  font.italic = reader.u8();
  font.underline = reader.u8();
  font.strikeOut = reader.u8();
  font.charSet = reader.u8();
  font.outPrecision = reader.u8();
  font.clipPrecision = reader.u8();
  font.quality = reader.u8();
  font.pitchAndFamily = reader.u8();
  const std::string_view face = reader.bytes(sizeof font.faceName);
  if (reader.ok()) std::memcpy(font.faceName, face.data(), face.size());
  return font;
}

void writeFont(const LogFont& font, platform::ByteWriter& writer) {
  writer.i16(font.height);
  writer.i16(font.width);
  writer.i16(font.escapement);
  writer.i16(font.orientation);
  writer.i16(font.weight);
  for (std::uint8_t b : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                         font.clipPrecision, font.quality, font.pitchAndFamily})
    writer.u8(b);
  writer.bytes(std::string_view(font.faceName, sizeof font.faceName));
}

// A face name is a terminated run of printable characters.
bool faceNameIsSound(const LogFont& font) {
  const char* end = static_cast<const char*>(std::memchr(font.faceName, '\0', sizeof font.faceName));
  if (end == nullptr) return false;
  return std::all_of(font.faceName, end, [](char c) { return static_cast<unsigned char>(c) >= 32; });
}

}  // namespace

void registerReportTypes() {
  platform::registerPersistentType(kReportTemplateTypeId, "ReportTemplate");
  platform::registerPersistentType(kReportTemplateListTypeId, "ReportTemplateList");
}

int ReportTemplateList::find(std::string_view name) const {
  const auto it = std::lower_bound(templates_.begin(), templates_.end(), name,
                                   [](const ReportTemplate& t, std::string_view n) { return nameBefore(t.name, n); });
  if (it == templates_.end() || nameBefore(name, it->name)) return -1;
  return static_cast<int>(it - templates_.begin());
}

bool ReportTemplateList::insert(ReportTemplate entry) {
  if (count() >= kMaxTemplates || find(entry.name) >= 0) return false;
  const auto at = std::upper_bound(templates_.begin(), templates_.end(), entry.name,
                                   [](std::string_view n, const ReportTemplate& t) { return nameBefore(n, t.name); });
  templates_.insert(at, std::move(entry));
  while (capacity_ < count()) capacity_ += std::max(growthStep_, 1);
  return true;
}

void ReportTemplateList::remove(int index) {
  templates_.erase(templates_.begin() + index);
}

DecodedTemplateFile decodeTemplateFile(std::span<const std::uint8_t> bytes) {
  platform::ByteReader reader(bytes);
  const int count = reader.i16();
  const int capacity = reader.i16();
  const int growthStep = reader.i16();
  if (!reader.ok()) return {{}, TemplateFileError::Truncated};
  if (count < 0 || count > ReportTemplateList::kMaxTemplates) return {{}, TemplateFileError::CountOutOfRange};

  DecodedTemplateFile decoded{ReportTemplateList(std::clamp(capacity, 1, ReportTemplateList::kMaxTemplates),
                                                 std::max(growthStep, 1)),
                              TemplateFileError::None};
  for (int i = 0; i < count; ++i) {
    if (reader.u16() != kReportTemplateTypeId) {
      decoded.error = reader.ok() ? TemplateFileError::BadTypeTag : TemplateFileError::Truncated;
      return decoded;
    }
    const std::uint16_t nameLength = reader.u16();
    if (reader.ok() && nameLength > ReportTemplateList::kMaxNameLength) {
      decoded.error = TemplateFileError::NameTooLong;
      return decoded;
    }
    ReportTemplate entry;
    entry.name = reader.bytes(nameLength);
    for (auto& word : entry.options.words) word = reader.u16();
    entry.options.groupBy = static_cast<std::int8_t>(reader.u16() & 0xFF);
    entry.options.orderBy = static_cast<std::int16_t>(reader.u16() & 0xFF);
    entry.options.font = readFont(reader);
    if (!reader.ok()) {
      decoded.error = TemplateFileError::Truncated;
      return decoded;
    }
    if (!faceNameIsSound(entry.options.font)) {
      decoded.error = TemplateFileError::BadFontFace;
      return decoded;
    }
    normalise(entry.options);
    (void)decoded.list.insert(std::move(entry));
  }
  (void)reader.u8();  // the duplicates byte: names are never duplicated
  if (!reader.ok()) decoded.error = TemplateFileError::Truncated;
  return decoded;
}

void encodeTemplateFile(const ReportTemplateList& list, platform::ByteWriter& writer) {
  writer.i16(static_cast<std::int16_t>(list.count()));
  writer.i16(static_cast<std::int16_t>(std::max(list.capacity(), list.count())));
  writer.i16(static_cast<std::int16_t>(list.growthStep()));
  for (const ReportTemplate& entry : list.templates()) {
    writer.u16(kReportTemplateTypeId);
    writer.countedString(entry.name);
    for (std::uint16_t word : entry.options.words) writer.u16(word);
    writer.u16(static_cast<std::uint8_t>(entry.options.groupBy));
    writer.u16(static_cast<std::uint8_t>(entry.options.orderBy));
    writeFont(entry.options.font, writer);
  }
  writer.u8(0);
}

}  // namespace catalog
