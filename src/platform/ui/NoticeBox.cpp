/*
 * Maps a notice's icon to message-box flags, picks an owner and hands the rest to messageBox, so a
 * polite end or an interceptor can answer it too.
 */
#include "platform/ui/NoticeBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

namespace platform::ui {

unsigned messageBoxFlags(platform::NoticeIcon icon) {
  switch (icon) {
    case platform::NoticeIcon::Information:
      return MB_OK | MB_ICONINFORMATION;
    case platform::NoticeIcon::Exclamation:
      return MB_OK | MB_ICONEXCLAMATION;
    case platform::NoticeIcon::Question:
      return MB_OK | MB_ICONQUESTION;
    case platform::NoticeIcon::Stop:
      return MB_OK | MB_ICONSTOP;
  }
  return MB_OK;
}

void MessageBoxNoticeSink::notify(const platform::Notice& notice) {
  Window* owner = nullptr;
  if (notice.owner == platform::NoticeOwner::MainWindow && Application::instance() != nullptr) {
    owner = Application::instance()->mainWindow();
  }
  // The result is dropped because the box has only an OK button.
  messageBox(owner, notice.text, notice.caption, messageBoxFlags(notice.icon));
}

}  // namespace platform::ui
