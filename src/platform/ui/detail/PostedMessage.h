// A message queued with Window::post: a Qt event sent to the window's relay object,
// so Qt keeps posting order and drops what is queued for a window that has died.
#pragma once

#include <QEvent>
#include <QObject>

#include "platform/ui/Message.h"

namespace platform::ui {
class Window;
}

namespace platform::ui::detail {

class PostedMessage : public QEvent {
 public:
  PostedMessage(Message message, WParam wParam, LParam lParam);
  ~PostedMessage() override;
  static QEvent::Type eventType();

  Message message;
  WParam wParam;
  LParam lParam;
};

// The QObject a window's posted messages are queued on; delivers them with send().
class MessageRelay : public QObject {
 public:
  explicit MessageRelay(Window& window) : window_(window) {}
  bool event(QEvent* event) override;

 private:
  Window& window_;
};

}  // namespace platform::ui::detail
