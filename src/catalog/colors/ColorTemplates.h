// Colour templates: named copies of a whole colour scheme, kept in `color_t.lst` as
// named templates (TemplateList.h) of type 8995 whose body is the twenty palette indices,
// signed 32-bit little-endian, in ColorElement order.
#pragma once

#include <cstdint>
#include <vector>

#include "catalog/colors/ColorScheme.h"
#include "catalog/templates/TemplateFile.h"

namespace catalog {

inline constexpr const char* kColorTemplateFileName = "color_t.lst";
inline constexpr std::uint16_t kColorTemplateTypeId = 8995;
inline constexpr std::uint16_t kColorTemplateListTypeId = 8996;
inline constexpr TemplateFormat kColorTemplateFormat{kColorTemplateTypeId, 4 * kColorElementCount};

// The stored body of a template of `scheme`.
std::vector<std::uint8_t> colorTemplateBody(const ColorScheme& scheme);
// The scheme a stored body describes; an index outside the palette becomes that
// element's default. The body has kColorTemplateFormat.bodySize bytes.
ColorScheme schemeOfColorTemplate(const std::vector<std::uint8_t>& body);

// The template file in the working directory.
TemplateFile colorTemplateFile(platform::FileSystem& fs = platform::FileSystem::host());

// Records the colour templates' type ids with the program's type registry.
void registerColorTemplateTypes();

}  // namespace catalog
