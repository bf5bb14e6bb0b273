/*
 * Builds the top-level widget in create(), separately from the constructor, which only records the
 * caption.
 */
#include "platform/ui/FrameWindow.h"

#include "platform/ui/detail/FixedSizeWindows.h"
#include "platform/ui/detail/PlainWidget.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {

FrameWindow::FrameWindow(std::string_view caption) : Window(nullptr) { setCaption(caption); }

FrameWindow::~FrameWindow() = default;

void FrameWindow::create() {
  // Read before attaching and set again afterwards, so that the new widget shows it.
  const std::string text = caption();
  auto* widget = new detail::PlainWidget(nullptr, nullptr, detail::PlainKind::Frame);
  detail::implOf(*this).attach(*widget, detail::WidgetOwnership::Owned);
  detail::installFixedSizeWindows();
  setCaption(text);
  if (!detail::implOf(*this).iconName.empty()) setIcon(detail::implOf(*this).iconName);
  // Last, so setUp() finds the widget attached with caption and icon.
  setUp();
}

// Has no effect before create(), when there is no widget to size.
void FrameWindow::setClientSize(Size size) {
  if (QWidget* widget = detail::widgetOf(*this)) widget->setFixedSize(size.width, size.height);
}

}  // namespace platform::ui
