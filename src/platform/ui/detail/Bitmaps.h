// Bitmap resources as Qt pixmaps.
#pragma once

#include <QPixmap>
#include <string_view>

namespace platform::ui::detail {

// The bitmap resource `name`, or a null pixmap when there is none.
QPixmap loadBitmap(std::string_view name);

}  // namespace platform::ui::detail
