// A top-level window with a caption, a system menu and a sizing border, for windows that
// no dialog template describes (a chart): the program makes its push buttons at run time,
// places them itself and can keep the user from dragging the window smaller than a
// minimum. Keys among its buttons work as in a dialog: Tab and Shift+Tab move between
// them, Enter and Space press the focused one, an underlined letter (with or without Alt)
// presses its button. When the window is destroyed it first tells its owner with
// WM_PARENTNOTIFY (WParam WM_DESTROY), sent, never posted.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/Window.h"

namespace platform::ui {

class PopupWindow : public Window {
 public:
  // `parent` owns the window on the desktop; `owner` (may be null) hears of its end.
  PopupWindow(Window* parent, Window* owner, std::string_view caption, Brush background);
  ~PopupWindow() override;

  // Makes the widget with its outer rectangle at `outer` (screen pixels), shows and
  // activates it, then runs setUp().
  void create(const Rect& outer);
  // The smallest outer size the user can give the window.
  void setMinimumTrackingSize(Size outer);
  // Makes push button `id` with `text` ("&" marks the mnemonic) at `rect` in client
  // pixels, shown; clicks arrive as command(id). Only while the widget exists.
  void createButton(int id, std::string_view text, const Rect& rect);
  // The window object of button `id` (caption, show, hide, moveWindow, setFocus), or null.
  Window* button(int id) const;
  // The buttons, in creation order.
  const std::vector<std::unique_ptr<Window>>& buttons() const { return buttons_; }
  Window* owner() const { return owner_; }

  // The tooltip shown while the mouse rests at `p` (client pixels); "" shows none.
  virtual std::string tipAt(Point p) const {
    (void)p;
    return {};
  }

  // Fills with the background brush.
  bool eraseEvent(const EraseEvent& event) override;
  // Tells the owner (WM_PARENTNOTIFY) before the window goes.
  void destroyEvent(const DestroyEvent& event) override;

 private:
  Window* owner_;
  Brush background_;
  std::vector<std::unique_ptr<Window>> buttons_;
};

}  // namespace platform::ui
