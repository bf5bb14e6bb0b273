// The toolkit's file dialog set up for a request, before it is shown; apart so that its
// settings can be checked without a user to answer it.
#pragma once

#include <QFileDialog>
#include <memory>

#include "platform/ui/FileDialog.h"

namespace platform::ui::detail {

std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, QWidget* parent);

}  // namespace platform::ui::detail
