// Shows the notices of Qt-free code (platform/base/Notice.h) as the program's message
// boxes: OK only, the notice's icon and caption, owned by the main window or by nobody.
#pragma once

#include "platform/base/Notice.h"

namespace platform::ui {

class MessageBoxNoticeSink : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& notice) override;
};

// The message-box flags for a notice's icon, with an OK button.
unsigned messageBoxFlags(platform::NoticeIcon icon);

}  // namespace platform::ui
