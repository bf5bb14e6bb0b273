/*
 * Runs the window menu as a small modal dialog of two buttons, whose ids double as its result.
 */
#include "catalog/details/WindowMenu.h"

#include "catalog/details/DetailDialog.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using namespace platform::ui;

// Two rows of 13 units fill the template's height of 26, so a further command needs a taller menu.
constexpr ControlTemplate kControls[] = {
    {detailId::copyRecord, K::PushButton, "&Copy Record", 0, 0, 64, 13, S::TabStop},
    {detailId::pasteRecord, K::PushButton, "&Paste Record", 0, 13, 64, 13, S::TabStop},
};

constexpr DialogTemplate kWindowMenu{
    .name = "WINDOW_MENU",
    .caption = nullptr,
    .x = 0, .y = 0, .w = 64, .h = 26,
    .font = "MS Sans Serif",
    .pointSize = 8,
    .controls = kControls,
    .child = false,
    .style = 0,
};

class WindowMenu : public Dialog {
 public:
  WindowMenu(Window& owner, Point anchor, PasteItem paste)
      : Dialog(&owner, kWindowMenu), anchor_(anchor), paste_(paste) {}

  void setUp() override {
    Dialog::setUp();
    // The size is read from the finished window, since the template's units are not pixels; only
    // the position changes.
    const Rect at = windowRect();
    moveWindow(rectOf(anchor_, at.size()), Repaint::Yes);
    if (paste_ == PasteItem::Grayed) disableItem(detailId::pasteRecord);
    focusItem(detailId::copyRecord);
  }

  // Ends with 0 on IDCANCEL; other ids leave the menu open.
  void command(int id) override {
    if (id == detailId::copyRecord || id == detailId::pasteRecord) endDialog(id);
    else if (id == IDCANCEL) endDialog(0);
  }

 private:
  Point anchor_;
  PasteItem paste_;
};

}  // namespace

int runWindowMenu(Window& owner, Point anchor, PasteItem paste) {
  WindowMenu menu(owner, anchor, paste);
  const int chosen = menu.execute();
  // Whatever else execute() returns becomes 0, so callers need only test for that.
  return chosen == detailId::copyRecord || chosen == detailId::pasteRecord ? chosen : 0;
}

}  // namespace catalog
