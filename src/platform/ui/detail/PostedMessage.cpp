/*
 * Counts posted messages and hands each one to its window's send() when Qt delivers it.
 */
#include "platform/ui/detail/PostedMessage.h"

#include "platform/ui/Window.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui::detail {
namespace {
// Changed only by the constructor and destructor, so messages that Qt drops undelivered are
// counted off too. A message still counts while it is being handled.
int pendingCount = 0;
}

int pendingPostedMessages() { return pendingCount; }

PostedMessage::PostedMessage(Message m, WParam w, LParam l)
    : QEvent(eventType()), message(m), wParam(w), lParam(l) {
  ++pendingCount;
}

PostedMessage::~PostedMessage() { --pendingCount; }

QEvent::Type PostedMessage::eventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool MessageRelay::event(QEvent* event) {
  if (event->type() != PostedMessage::eventType()) return QObject::event(event);
  const auto& posted = static_cast<const PostedMessage&>(*event);
  window_.send(posted.message, posted.wParam, posted.lParam);
  return true;
}

}  // namespace platform::ui::detail
