// Messages whose parameter points to an object (a colour pair, a colour request, a text).
// They travel only through these helpers, which send and never post: the handler runs
// while the sender's object is alive, so no pointer outlives what it points to. The
// handler reads the object with UserMessage::object (Events.h).
#pragma once

#include "platform/ui/Message.h"
#include "platform/ui/Window.h"

namespace platform::ui {

// Sends `message` to `to` with LParam pointing to `object`; the handler's result.
template <class T>
Result sendPointer(Window& to, Message message, T& object, WParam wParam = 0) {
  return to.send(message, wParam, reinterpret_cast<LParam>(&object));
}

// Sends `message` to `to` and takes the result as a pointer to one of the handler's own
// objects (pointerResult); null when the handler answered 0. Read it at once.
template <class T>
T* askPointer(Window& to, Message message) {
  return reinterpret_cast<T*>(to.send(message));
}

// A handler's result that points to one of its own objects, for the sender to read at
// once with askPointer.
template <class T>
Result pointerResult(T& object) {
  return reinterpret_cast<Result>(&object);
}

}  // namespace platform::ui
