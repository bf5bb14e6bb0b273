#include "platform/ui/DisplayLoss.h"

#include <QString>
#include <QtGlobal>

#include "platform/ui/ProgramEnd.h"

namespace platform::ui {
namespace {

struct Armed {
  std::function<void()> save;
  QtMessageHandler previous = nullptr;
  bool running = false;
};

Armed& armed() {
  static Armed state;
  return state;
}

void saveOnce() {
  Armed& state = armed();
  if (!state.save || state.running) return;
  state.running = true;
  endProgramPolitely();
  const std::function<void()> save = std::move(state.save);
  state.save = nullptr;
  save();
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Passed on first, so the reason is on standard error before anything the save says.
  if (QtMessageHandler previous = armed().previous) previous(type, context, message);
  if (endsDisplayConnection(message.toStdString(), type == QtFatalMsg)) saveOnce();
}

}  // namespace

bool endsDisplayConnection(std::string_view message, bool fatal) {
  constexpr std::string_view kEndings[] = {
      "The X11 connection broke",                          // xcb, then exit(1)
      "The Wayland connection broke",                      // the compositor went away, then _exit
      "The Wayland connection experienced a fatal error",  // a protocol error, then _exit
  };
  if (fatal) return true;
  for (const std::string_view ending : kEndings)
    if (message.find(ending) != std::string_view::npos) return true;
  return false;
}

DisplayLossGuard::DisplayLossGuard(std::function<void()> save) {
  Armed& state = armed();
  state.save = std::move(save);
  state.running = false;
  state.previous = qInstallMessageHandler(onMessage);
}

DisplayLossGuard::~DisplayLossGuard() {
  Armed& state = armed();
  state.save = nullptr;
  qInstallMessageHandler(state.previous);
  state.previous = nullptr;
}

}  // namespace platform::ui
