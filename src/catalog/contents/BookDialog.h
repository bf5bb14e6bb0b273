// The dialog resource "BOOK_DLG": the contents window laid out as an open book, with the
// control ids the rest of the program addresses.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace catalog {

const platform::ui::DialogTemplate& bookDialog();

// Control ids of the contents window.
namespace bookId {
inline constexpr int leftPage = 127, rightPage = 128;
inline constexpr int leftBorder = 129, rightBorder = 130;
inline constexpr int leftHeading = 125, rightHeading = 126;
inline constexpr int spine = 803;
inline constexpr int firstCell = 601;  // cells 601..636, three per entry
inline constexpr int firstLetter = 170;  // letter buttons 170..195
inline constexpr int first = 122, pageUp = 111, pageDown = 110, last = 123;
inline constexpr int exportText = 265, importText = 266, help = 121, about = 119;
inline constexpr int details = 132, remove = 112;
inline constexpr int findBox = 124;
inline constexpr int search = 113, filters = 260, summary = 264, colors = 138, lists = 234, print = 117,
                     load = 137, exit = 116;
}  // namespace bookId

}  // namespace catalog
