// The polite end: SIGTERM, SIGINT, SIGHUP and the session's logout end the program from
// whatever state it is in, exactly as Alt+F4 would once nothing modal is running.
//
// What runs is unwound first, innermost first, each level once the one above it has
// returned to it: a message box is answered as politeEndAnswer says (Cancel, else No,
// else Abort, else OK); a Dialog run by execute() ends through its endForProgramEnd()
// (Cancel unless the dialog says otherwise); the open-file dialog is cancelled. When no
// modal level is left, the application's polite-end handler starts the close path
// (Application::setPoliteEndHandler; by default SC_CLOSE posted to the main window).
// From the first signal on, nothing modal is shown any more: a message box writes its
// caption and text to standard error and takes its polite answer at once, a dialog that
// is started ends at once the same way, and further signals change nothing.
//
// How a window takes part:
//  - message boxes, Dialog::execute() and openFileDialog() take part by themselves, at any
//    depth; a dialog whose polite end is not Cancel overrides Dialog::endForProgramEnd();
//  - any other modal loop runs inside a ModalScope whose callback makes it return;
//  - a modeless window that must be gone before the main window closes holds a
//    ClosesBeforeMainWindow; the program's close path calls closeWindowsBeforeMainWindow().
#pragma once

#include <functional>

namespace platform::ui {

// True from the first polite-end request until the process ends.
bool programEnding();
// Starts the polite end, as a signal does; nothing when it has started already.
void endProgramPolitely();

// The answer a message box with these MB_* flags gets on a polite end: the one that
// changes nothing (Cancel, No, Abort), or OK for a box that only informs.
int politeEndAnswer(unsigned flags);

// One running modal level. `end` must make the level return to its caller soon (from the
// event loop); it is called at most once, at once from the constructor when the program
// is already ending. Levels nest: the innermost is ended first.
class ModalScope {
 public:
  explicit ModalScope(std::function<void()> end);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

  // True once `end` was called.
  bool endRequested() const { return endRequested_; }

 private:
  friend struct ProgramEndState;
  std::function<void()> end_;
  bool endRequested_ = false;
};

// Registers a modeless window that closes itself (through `close`) before the main window
// closes, for as long as this object lives. `close` may destroy this object.
class ClosesBeforeMainWindow {
 public:
  explicit ClosesBeforeMainWindow(std::function<void()> close);
  ~ClosesBeforeMainWindow();
  ClosesBeforeMainWindow(const ClosesBeforeMainWindow&) = delete;
  ClosesBeforeMainWindow& operator=(const ClosesBeforeMainWindow&) = delete;

 private:
  friend struct ProgramEndState;
  std::function<void()> close_;
};

// Closes every registered modeless window, the latest first.
void closeWindowsBeforeMainWindow();

}  // namespace platform::ui
