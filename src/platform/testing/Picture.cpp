/*
 * Renders a window's widget, children included, into a pixmap and encodes it as PNG; a window
 * without a widget yields false before any file is written.
 */
#include "platform/testing/Picture.h"

#include <QPixmap>

#include "platform/ui/detail/WindowImpl.h"

namespace platform::testing {

bool savePicture(const platform::ui::Window& window, const std::string& path) {
  QWidget* widget = platform::ui::detail::widgetOf(window);
  if (widget == nullptr) return false;
  return widget->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace platform::testing
