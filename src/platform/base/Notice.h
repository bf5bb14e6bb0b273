// Messages that Qt-free code has to show the user ("Cannot open the data file!" ...).
// The core reports them, in order, to a NoticeSink; the window layer turns each into the
// message box the program shows, and tests record them.
#pragma once

#include <string>

namespace platform {

enum class NoticeIcon { Information, Exclamation, Question, Stop };
// Whose child the box is: none (a top-level box) or the program's main window.
enum class NoticeOwner { None, MainWindow };

struct Notice {
  std::string text;     // "\r" is a line break
  std::string caption;  // "ERROR", "WARNING", "INFORMATION" ...
  NoticeIcon icon = NoticeIcon::Information;
  NoticeOwner owner = NoticeOwner::None;
  friend bool operator==(const Notice&, const Notice&) = default;
};

class NoticeSink {
 public:
  virtual ~NoticeSink() = default;
  // Shows one OK-only notice and returns when the user has dismissed it.
  virtual void notify(const Notice& notice) = 0;
};

}  // namespace platform
