// A passkey: a function that takes a Badge<T> can be called only by T, the one type that
// can make the badge, so an API meant for a few callers says so in its signature.
#pragma once

namespace platform::ui {

template <class T>
class Badge {
  friend T;
  Badge() = default;
};

}  // namespace platform::ui
