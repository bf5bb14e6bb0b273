// The installer's message boxes as plain data. The Qt-free core describes each box it wants
// (text, caption, icon, owner) and hands it to an Alerts implementation: the window layer
// shows the system-style box, which sounds the icon's beep first; tests record the boxes.
#pragma once

#include <string>

#include "platform/base/Notice.h"

namespace installer {

using platform::NoticeIcon;

// Whose child a box is: a top-level box or one owned by the install dialog.
enum class AlertOwner { None, InstallDialog };

struct Alert {
  std::string text;  // "\r" is a line break
  std::string caption;
  NoticeIcon icon = NoticeIcon::Information;
  AlertOwner owner = AlertOwner::None;
  friend bool operator==(const Alert&, const Alert&) = default;
};

class Alerts {
 public:
  virtual ~Alerts() = default;
  // Sounds the icon's beep, shows an OK box and returns when it is dismissed.
  virtual void show(const Alert& alert) = 0;
  // Sounds the icon's beep and shows an OK / Cancel box; true for OK.
  [[nodiscard]] virtual bool confirm(const Alert& alert) = 0;
};

}  // namespace installer
