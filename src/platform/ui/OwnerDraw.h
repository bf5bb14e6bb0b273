// Owner-drawn list boxes (style::OwnerDrawFixed): the list box asks its parent once for
// the height of its items (WM_MEASUREITEM) and has the parent draw each item
// (WM_DRAWITEM), passing the item's data, its rectangle and whether it is selected or
// has the focus. Both are sent, never posted: the structures live only during the call.
// Qt repaints whole items, so every draw comes with DrawAction::Entire.
//
//   bool drawItemEvent(DrawItemEvent& event) override {
//     const DrawItem& item = event.item;
//     item.dc->fillRect(item.rect, Brush::solid(ColorPalette(item.itemData)));
//     return true;
//   }
#pragma once

#include <cstdint>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/Message.h"

namespace platform::ui {

// What changed (the ODA_* numbering of Windows).
enum class DrawAction : unsigned { Entire = 1, Select = 2, Focus = 4 };

// Item states (ODS_*), or-ed together.
inline constexpr unsigned ODS_SELECTED = 0x0001;
inline constexpr unsigned ODS_FOCUS = 0x0010;

struct MeasureItem {
  int controlId = 0;
  int itemId = 0;
  std::uintptr_t itemData = 0;
  int itemHeight = 0;  // the answer, in pixels; 0 keeps the list's own height

  static MeasureItem& from(LParam lParam) { return *reinterpret_cast<MeasureItem*>(lParam); }
  LParam toLParam() { return reinterpret_cast<LParam>(this); }
};

struct DrawItem {
  int controlId = 0;
  int itemId = 0;
  DrawAction action = DrawAction::Entire;
  unsigned state = 0;  // ODS_* flags
  DeviceContext* dc = nullptr;
  Rect rect;  // the item's rectangle, in the coordinates of the list's item area (inside its border)
  std::uintptr_t itemData = 0;

  bool selected() const { return (state & ODS_SELECTED) != 0; }
  bool focused() const { return (state & ODS_FOCUS) != 0; }
  static DrawItem& from(LParam lParam) { return *reinterpret_cast<DrawItem*>(lParam); }
  LParam toLParam() { return reinterpret_cast<LParam>(this); }
};

}  // namespace platform::ui
