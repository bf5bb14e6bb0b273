// The report target dialog ("PRT_TARGET"): the printer (selected each time), a text file
// named in the Save As dialog, or the preview of the printed pages.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Window.h"

namespace catalog {

namespace targetId {
inline constexpr int printer = 101, file = 102, preview = 103;
}  // namespace targetId

enum class TargetKind { Printer, File, Preview };

struct ReportTarget {
  TargetKind kind = TargetKind::Printer;
  std::string fileName;  // for a file
};

// Nothing when the user cancels the dialog or the Save As dialog.
std::optional<ReportTarget> chooseReportTarget(platform::ui::Window& owner);

}  // namespace catalog
