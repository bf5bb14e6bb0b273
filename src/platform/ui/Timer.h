// A periodic timer that sends WM_TIMER (WParam = its id) to a window from the event loop.
// It runs from construction until stop() or destruction.
#pragma once

#include <chrono>
#include <memory>

namespace platform::ui {

class Window;

class Timer {
 public:
  Timer(Window& target, int id, std::chrono::milliseconds period);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void stop();
  bool isRunning() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui
