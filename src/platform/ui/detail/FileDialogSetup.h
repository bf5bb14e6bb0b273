// The toolkit's file dialog set up for a request, before it is shown; apart so that its
// settings can be checked without a user to answer it.
#pragma once

#include <QFileDialog>
#include <memory>

#include "platform/ui/FileDialog.h"

namespace platform::ui::detail {

// The working directory as the toolkit can reach it: its path, or, when the path does not
// survive the toolkit's text (a name that is not UTF-8), the kernel's link to it.
QString workingDirectory();

std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, QWidget* parent);

}  // namespace platform::ui::detail
