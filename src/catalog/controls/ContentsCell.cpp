#include "catalog/controls/ContentsCell.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Keys.h"

namespace catalog {

using namespace platform::ui;

ContentsCell::ContentsCell(Dialog& parent, int id, int capacity, int helpId) : HelpEdit(parent, id, capacity, helpId) {}

ContentsCell::~ContentsCell() = default;

Result ContentsCell::message(Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_SETFOCUS: {
      const Result r = HelpEdit::message(message, wParam, lParam);
      setSelection(0, 0);
      applyPendingSelection();
      return r;
    }
    case WM_KILLFOCUS:
      parent()->send(kCellLostFocus, static_cast<WParam>(id()));
      return HelpEdit::message(message, wParam, lParam);
    case WM_CHAR: {
      if (wParam == VK_RETURN) {
        const TextSelection s = selection();
        if (s.start != s.end) setSelection(s.end, s.end);
      }
      const Result r = HelpEdit::message(message, wParam, lParam);
      const int length = textLength();
      if (length <= 1) parent()->post(kCellTextShort, static_cast<WParam>(length));
      return r;
    }
    case WM_LBUTTONDBLCLK:
      parent()->post(kCellDoubleClicked, static_cast<WParam>(id()));
      return HelpEdit::message(message, wParam, lParam);
    case kSetCellColors: {
      const ColorPair& pair = colorPairAt(lParam);
      if (pair != colors_) {
        colors_ = pair;
        invalidate();
      }
      return 0;
    }
    case kGetCellColors:
      return toLParam(colors_);
    default:
      return HelpEdit::message(message, wParam, lParam);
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
