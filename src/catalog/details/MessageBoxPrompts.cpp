/*
 * Shows the window logic's questions and notices as message boxes.
 */
#include "catalog/details/MessageBoxPrompts.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/NoticeBox.h"

namespace catalog {

using namespace platform::ui;

bool askQuestion(Window* owner, const Question& question) {
  // Only the icon bits are kept, so MB_YESNO alone decides the buttons; any answer but Yes counts
  // as No.
  const unsigned icon = messageBoxFlags(question.icon) & MB_ICONMASK;
  return messageBox(owner, question.text, question.caption, MB_YESNO | icon) == IDYES;
}

void showNotice(Window* owner, const platform::Notice& notice) {
  (void)messageBox(owner, notice.text, notice.caption, messageBoxFlags(notice.icon));
}

}  // namespace catalog
