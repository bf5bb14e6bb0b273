// Report templates: named copies of the report options kept in "data.rpt", a file of named
// templates (catalog/templates) whose body is the twenty option words, the grouping and
// ordering codes (low byte each, so "none" is 255) and the 50-byte font. A body read from
// the file is brought into range before use (see normalise); a font face that is not a
// terminated printable name becomes the default face.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "catalog/report/ReportOptions.h"
#include "catalog/templates/TemplateFile.h"

namespace catalog {

constexpr std::uint16_t kReportTemplateTypeId = 8990;
constexpr std::uint16_t kReportTemplateListTypeId = 8991;

// Registers both ids; call exactly once per run.
void registerReportTypes();

inline constexpr const char* kReportTemplateFileName = "data.rpt";
// 40 bytes of words, two codes of 2 bytes, 50 bytes of font.
inline constexpr TemplateFormat kReportTemplateFormat{kReportTemplateTypeId, 94};

// The file of report templates in the working directory.
TemplateFile reportTemplateFile(platform::FileSystem& fs = platform::FileSystem::host());

// The stored body of `options`.
std::vector<std::uint8_t> encodeReportTemplate(const ReportOptions& options);
// The options a stored body holds, normalised; `body` is kReportTemplateFormat.bodySize long.
ReportOptions decodeReportTemplate(std::span<const std::uint8_t> body);

}  // namespace catalog
