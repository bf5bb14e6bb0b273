// The dialog resource "DETAIL_DLG": one record on two facing book pages, the fields of the
// left page from title to location, notes and critics on the right, the paging buttons at
// the foot of the pages and the tool bar below them, with the control ids the rest of the
// program addresses; and the window-menu box that opens "Copy Record" and "Paste Record".
#pragma once

#include <array>

#include "catalog/data/RecordField.h"
#include "platform/ui/DialogTemplate.h"

namespace catalog {

const platform::ui::DialogTemplate& detailDialog();

// Control ids of the details window.
namespace detailId {
inline constexpr int leftPage = 127, rightPage = 128;
inline constexpr int leftBorder = 129, rightBorder = 130;
inline constexpr int spine = 803;
inline constexpr int previous = 136, next = 135, help = 121, about = 119;
inline constexpr int search = 113, remove = 112, print = 150, newRecord = 131, cancel = 151, ok = 152;
// The box at the window's top left that opens the window menu.
inline constexpr int windowMenuBox = 187;
// Window-menu commands (WM_SYSCOMMAND).
inline constexpr int copyRecord = 188, pasteRecord = 189;

// The field controls in RecordField order.
inline constexpr std::array<int, kFieldCount> fields = {601, 602, 603, 206, 208, 209, 207,
                                                        205, 211, 215, 204, 218, 212, 213};
constexpr int of(RecordField f) { return fields[static_cast<std::size_t>(fieldIndex(f))]; }
}  // namespace detailId

// The most characters the user can type into each field, in RecordField order.
inline constexpr std::array<int, kFieldCount> kFieldCapacity = {78, 78, 78, 123, 78, 19, 19,
                                                                4, 78, 39, 19, 78, 2047, 2047};

}  // namespace catalog
