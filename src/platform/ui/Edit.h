// An edit control bound by id. Texts are Windows-1252 bytes: a text that the user has
// not changed comes back byte for byte as it was set, even when it is longer than the
// capacity or holds tabs, CR/LF or bytes the code page leaves undefined. The capacity
// and the character filter apply to what the user types or pastes (in WM_CHAR's default
// processing), never to setText. Refused characters beep.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "platform/ui/Control.h"

namespace platform::ui {

enum class ReadOnly { No, Yes };

struct TextSelection {
  int start = 0;  // character positions; start == end is the caret
  int end = 0;
  friend constexpr bool operator==(TextSelection, TextSelection) = default;
};

class Edit : public Control {
 public:
  // `capacity`: the most characters the user can type, 0 = the template's or no limit.
  Edit(Dialog& parent, int id, int capacity = 0);
  ~Edit() override;

  std::string text() const;
  void setText(std::string_view text);
  int textLength() const;

  int capacity() const;
  void setCapacity(int capacity);
  void setReadOnly(ReadOnly readOnly);
  bool isReadOnly() const;
  // Returns true for a typed byte the edit accepts; null accepts every byte.
  using CharacterFilter = std::function<bool(unsigned char)>;
  void setCharacterFilter(CharacterFilter filter);

  TextSelection selection() const;
  // Selects from `start` to `end` (-1: the end of the text); the caret goes to `end`.
  void setSelection(int start, int end);
  int caretPosition() const;
  void setCaretPosition(int position);
  // The first line a multi-line edit shows (0 for a single-line one); scrolling it by
  // `lines` (negative: up) notifies the parent with EN_VSCROLL, as the scroll bar does.
  int firstVisibleLine() const;
  void scrollLines(int lines);
  // What a multi-line edit shows as a tooltip while the mouse rests on each line ("": none).
  void setLineTips(const std::vector<std::string>& tips);
  // The tip of line `line`, "" when it has none.
  std::string lineTip(int line) const;


 protected:
  void widgetAttached() override;

 private:
  struct Settings;
  std::unique_ptr<Settings> settings_;
};

}  // namespace platform::ui
