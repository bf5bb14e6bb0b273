// Owner-drawn list boxes: the parent measures the items once and draws each one with its
// data, rectangle and state; clicks on an item select it like any list box's.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OwnerDraw.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

// Shows a dialog with one owner-drawn list and checks what the list asks of its parent. Swatches
// answers the measure and draw messages and keeps a record of each draw. The test registers a
// callback with the driver, then runs the dialog modally; the callback clicks an item, lets the
// repaint happen and reads the records.
constexpr ControlTemplate kControls[] = {
    {102, ControlKind::ListBox, nullptr, 4, 4, 40, 120, style::Border | style::TabStop | style::OwnerDrawFixed, 0},
};
constexpr DialogTemplate kTemplate{"SWATCHES", "Swatches", 0, 0, 60, 130, "MS Sans Serif", 8, kControls};

class Swatches : public Dialog {
 public:
  explicit Swatches(Window* parent) : Dialog(parent, kTemplate), list(*this, 102) {}
  void setUp() override {
    Dialog::setUp();
    // Items carry only data and no text, so item 1 holds 8 and its string is empty.
    for (std::uintptr_t data : {7u, 8u, 9u}) list.addItemData(data);
  }
  Result message(Message message, WParam wParam, LParam lParam) override {
    if (message == WM_MEASUREITEM) {
      ++measures;
      MeasureItem::from(lParam).itemHeight = 12;
      return 1;
    }
    if (message == WM_DRAWITEM) {
      const DrawItem& item = DrawItem::from(lParam);
      draws.push_back(item);
      item.dc->fillRect(item.rect, Brush::solid({0, 0, 255}));
      return 1;
    }
    return Dialog::message(message, wParam, lParam);
  }
  // The last draw of item `id`.
  const DrawItem* lastDrawOf(int id) const {
    // Newest first, as draws are appended. The pointer leads into the vector and a later draw may
    // invalidate it, so fetch it after events are processed. Null means the item was never drawn.
    for (auto it = draws.rbegin(); it != draws.rend(); ++it)
      if (it->itemId == id) return &*it;
    return nullptr;
  }
  ListBox list;
  int measures = 0;
  std::vector<DrawItem> draws;
};

TEST(OwnerDrawTest, TheParentMeasuresOnceAndDrawsEveryItemInItsState) {
  UiDriver ui;
  Swatches* shown = nullptr;
  ui.expectDialog("SWATCHES").run([&](Dialog& d) {
    auto& swatches = dynamic_cast<Swatches&>(d);
    shown = &swatches;
    EXPECT_EQ(swatches.list.itemData(1), 8u);
    EXPECT_EQ(swatches.list.string(1), "");
    clickItem(d, 102, 2);
    EXPECT_EQ(swatches.list.selectedIndex(), 2);
    processEvents();  // the selection changed: the items are drawn again
    ASSERT_FALSE(swatches.draws.empty());
    const DrawItem* third = swatches.lastDrawOf(2);
    const DrawItem* first = swatches.lastDrawOf(0);
    ASSERT_NE(third, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(third->controlId, 102);
    EXPECT_EQ(third->itemData, 9u);
    EXPECT_EQ(third->action, DrawAction::Entire);
    EXPECT_TRUE(third->selected());
    EXPECT_FALSE(first->selected());
    EXPECT_EQ(third->rect.height(), 12);
    // Two items of height 12 lie above the third.
    EXPECT_EQ(third->rect.top, 24);
    EXPECT_EQ(swatches.measures, 1);
  }).endWith(IDCANCEL);
  Swatches dialog(nullptr);
  (void)dialog.execute();
  // Set only inside the callback, so this proves that the checks above ran.
  EXPECT_NE(shown, nullptr);
}

}  // namespace
}  // namespace platform::ui
