/*
 * Limits what can be typed, tidies the text after each character event and hands the result to the
 * find callback, even when the box is empty.
 */
#include "catalog/contents/FindBox.h"

#include "platform/base/AsciiCase.h"

namespace catalog {

using namespace platform::ui;

namespace {

bool isLetterOrDigit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

FindBox::FindBox(Dialog& parent, int id, std::function<void(const std::string&)> find)
    : HelpEdit(parent, id, kCapacity), find_(std::move(find)) {
  // Control characters pass the filter so that Backspace still edits the box.
  setCharacterFilter([](unsigned char c) { return c < 32 || isLetterOrDigit(c); });
}

FindBox::~FindBox() = default;

void FindBox::charEvent(const CharEvent& event) {
  HelpEdit::charEvent(event);
  std::string text = this->text().substr(0, kCapacity);
  if (!text.empty()) {
    const unsigned char first = static_cast<unsigned char>(text[0]);
    if (first >= 1 && first <= 31) {
      text.clear();
      setText(text);
    } else if (first > 'Z') {
      // Only the first character is raised, so "dune" is searched as "Dune". Digits and capitals
      // do not lie above 'Z' and go to the callback unchanged.
      text[0] = static_cast<char>(platform::upperAscii(first));
      setText(text);
      setCaretPosition(1);
    }
  }
  find_(text);
}

}  // namespace catalog
