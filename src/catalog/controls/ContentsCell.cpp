/*
 * Adds to the help edit control the notices its window needs from a field. Losing the focus is
 * sent, so the window deals with it before the base class does, while short text and a double
 * click are posted and handled later from the message loop. A selection asked for through
 * focusAndSelect waits in pendingSelection_ until the cell has the focus.
 */
#include "catalog/controls/ContentsCell.h"

#include "platform/ui/Dialog.h"

namespace catalog {

using namespace platform::ui;

ContentsCell::ContentsCell(Dialog& parent, int id, int capacity, int helpId) : HelpEdit(parent, id, capacity, helpId) {}

ContentsCell::~ContentsCell() = default;

void ContentsCell::focusInEvent(const FocusEvent& event) {
  HelpEdit::focusInEvent(event);
  // Clears the selection first, so that a pending one, applied last, is what remains.
  setSelection(0, 0);
  applyPendingSelection();
}

void ContentsCell::focusOutEvent(const FocusEvent& event) {
  parent()->send(kCellLostFocus, id());
  HelpEdit::focusOutEvent(event);
}

void ContentsCell::charEvent(const CharEvent& event) {
  if (event.byte == '\r') {
    // A typed character replaces the selection of an edit control, so Enter first collapses it:
    // with 2 to 5 selected the caret goes to 5.
    const TextSelection s = selection();
    if (s.start != s.end) setSelection(s.end, s.end);
  }
  HelpEdit::charEvent(event);
  const int length = textLength();
  if (length <= 1) parent()->post(kCellTextShort, length);
}

void ContentsCell::doubleClickEvent(const MouseEvent& event) {
  if (event.button == MouseButton::Left) parent()->post(kCellDoubleClicked, id());
  HelpEdit::doubleClickEvent(event);
}

Result ContentsCell::userMessage(const UserMessage& message) {
  switch (message.number()) {
    case kSetCellColors: {
      const auto& pair = message.object<const ColorPair>();
      if (pair != colors_) {
        colors_ = pair;
        invalidate();
      }
      return 0;
    }
    case kGetCellColors:
      return pointerResult(colors_);
    default:
      return HelpEdit::userMessage(message);
  }
}

void ContentsCell::focusAndSelect(int start, int end) {
  pendingSelection_ = TextSelection{start, end};
  if (hasFocus()) applyPendingSelection();
  else setFocus();
}

void ContentsCell::applyPendingSelection() {
  if (!pendingSelection_) return;
  setSelection(pendingSelection_->start, pendingSelection_->end);
  pendingSelection_.reset();
}

}  // namespace catalog
