#include "platform/ui/ProgramEnd.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/Windows1252.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/detail/ProgramEndControl.h"

namespace platform::ui {

struct ProgramEndState {
  bool ending = false;
  bool closeStarted = false;
  std::vector<ModalScope*> levels;  // innermost last
  std::vector<ClosesBeforeMainWindow*> modeless;
  std::function<void()> close;

  // Never destroyed: windows may unregister while the program's statics go.
  static ProgramEndState& get() {
    static ProgramEndState* state = new ProgramEndState;
    return *state;
  }

  static void requestEnd(ModalScope& level) {
    if (level.endRequested_) return;
    level.endRequested_ = true;
    if (level.end_) level.end_();
  }

  // One step of the unwinding: end the innermost level, or, with none left, start the
  // close path. Runs from the event loop, so a level's caller has returned to the loop
  // of the level below before that one is asked to end.
  void step() {
    if (!ending) return;
    if (!levels.empty()) {
      requestEnd(*levels.back());
      return;
    }
    if (closeStarted) return;
    closeStarted = true;
    if (close) close();
  }

  void closeModeless() {
    // A window may go (and unregister) while it closes, or close another one.
    while (!modeless.empty()) {
      // A copy: closing may destroy the registration itself.
      const std::function<void()> closeWindow = modeless.back()->close_;
      modeless.pop_back();
      if (closeWindow) closeWindow();
    }
  }

  void stepLater() {
    if (QCoreApplication::instance() == nullptr) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { get().step(); });
  }
};

bool programEnding() { return ProgramEndState::get().ending; }

void endProgramPolitely() {
  ProgramEndState& state = ProgramEndState::get();
  if (state.ending) return;
  state.ending = true;
  state.step();
}

int politeEndAnswer(unsigned flags) {
  switch (flags & MB_BUTTONMASK) {
    case MB_OK:
      return IDOK;
    case MB_YESNO:
      return IDNO;
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    default:
      return IDCANCEL;
  }
}

ModalScope::ModalScope(std::function<void()> end) : end_(std::move(end)) {
  ProgramEndState& state = ProgramEndState::get();
  state.levels.push_back(this);
  if (state.ending) ProgramEndState::requestEnd(*this);
}

ModalScope::~ModalScope() {
  ProgramEndState& state = ProgramEndState::get();
  std::erase(state.levels, this);
  if (state.ending) state.stepLater();
}

ClosesBeforeMainWindow::ClosesBeforeMainWindow(std::function<void()> close) : close_(std::move(close)) {
  ProgramEndState::get().modeless.push_back(this);
}

ClosesBeforeMainWindow::~ClosesBeforeMainWindow() { std::erase(ProgramEndState::get().modeless, this); }

void closeWindowsBeforeMainWindow() { ProgramEndState::get().closeModeless(); }

namespace detail {

void setCloseAfterUnwinding(std::function<void()> close) { ProgramEndState::get().close = std::move(close); }

void reportAtEnd(std::string_view caption, std::string_view text) {
  std::string line = QCoreApplication::applicationName().toStdString() + ": " + toUtf8(caption) + ": ";
  const std::string body = toUtf8(text);
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\r') line += body[i];
    else if (i + 1 == body.size() || body[i + 1] != '\n') line += '\n';
  }
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

int openModalLevels() { return static_cast<int>(ProgramEndState::get().levels.size()); }

void resetProgramEnd() {
  ProgramEndState& state = ProgramEndState::get();
  state.ending = false;
  state.closeStarted = false;
}

}  // namespace detail
}  // namespace platform::ui
