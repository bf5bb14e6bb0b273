/*
 * Converts report options to and from the fixed-size body stored in a template file. Encoding and
 * decoding walk the same sequence of words, two codes and font, so a change to one side needs the
 * same change to the other and to the format's size. Decoding does not rely on the content: it
 * checks that the reader succeeded, then replaces an unusable face name, and normalises last.
 */
#include "catalog/report/ReportTemplate.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/base/ByteReader.h"
#include "platform/base/TypeRegistry.h"

namespace catalog {
namespace {

using platform::ui::LogFont;

// Five 16-bit values, eight single bytes and the face name, in the order writeFont puts them.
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
  // Copied only after a full read; otherwise the name stays zeroed and the caller sees the failure
  // through the reader.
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
  // The whole array is written, including what follows the terminator, to keep the body length
  // constant.
  writer.bytes(std::string_view(font.faceName, sizeof font.faceName));
}

// A face name is a terminated run of printable characters.
bool faceNameIsSound(const LogFont& font) {
  // The search is bounded by the array, so a name without a terminator is not read past its end.
  // An empty name passes, and so do bytes of 128 and above.
  const char* end = static_cast<const char*>(std::memchr(font.faceName, '\0', sizeof font.faceName));
  if (end == nullptr) return false;
  return std::all_of(font.faceName, end, [](char c) { return static_cast<unsigned char>(c) >= 32; });
}

}  // namespace

void registerReportTypes() {
  platform::registerPersistentType(kReportTemplateTypeId, "ReportTemplate");
  platform::registerPersistentType(kReportTemplateListTypeId, "ReportTemplateList");
}

TemplateFile reportTemplateFile(platform::FileSystem& fs) {
  return TemplateFile(kReportTemplateFileName, kReportTemplateFormat, fs);
}

std::vector<std::uint8_t> encodeReportTemplate(const ReportOptions& options) {
  platform::MemorySink sink;
  {
    platform::ByteWriter writer(sink);
    for (std::uint16_t word : options.words) writer.u16(word);
    // Narrowing to a byte first turns -1 into 255, stored as 0x00FF and not 0xFFFF.
    writer.u16(static_cast<std::uint8_t>(options.groupBy));
    writer.u16(static_cast<std::uint8_t>(options.orderBy));
    writeFont(options.font, writer);
    (void)writer.flush();  // a memory sink never fails
  }
  assert(sink.bytes().size() == kReportTemplateFormat.bodySize);
  return sink.bytes();
}

ReportOptions decodeReportTemplate(std::span<const std::uint8_t> body) {
  platform::ByteReader reader(body);
  ReportOptions options;
  for (auto& word : options.words) word = reader.u16();
  // The signed cast brings 255 back to -1. The ordering code is not sign-extended, so 255 there
  // stays 255 and normalise makes it 0, the title.
  options.groupBy = static_cast<std::int8_t>(reader.u16() & 0xFF);
  options.orderBy = static_cast<std::int16_t>(reader.u16() & 0xFF);
  options.font = readFont(reader);
  // A short body yields plain defaults instead of a half-filled set.
  if (!reader.ok()) return ReportOptions();
  if (!faceNameIsSound(options.font)) {
    // Cleared first, since the shorter default name would leave old bytes behind it that encoding
    // would write out again.
    std::memset(options.font.faceName, 0, sizeof options.font.faceName);
    std::strcpy(options.font.faceName, defaultReportFont(1, 1).faceName);
  }
  normalise(options);
  return options;
}

}  // namespace catalog
