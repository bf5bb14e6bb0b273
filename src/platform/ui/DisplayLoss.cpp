#include "platform/ui/DisplayLoss.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/ui/ProgramEnd.h"

namespace platform::ui {
namespace {

// Qt's Wayland client reads the display on a thread of its own, so the message may come
// there, and from both threads at once; whichever thread gets it, the process goes as
// soon as the handler returns.
struct Armed {
  std::mutex mutex;
  std::condition_variable done;
  std::function<void()> save;
  QtMessageHandler previous = nullptr;
  bool saving = false;
  bool saved = false;
  QThread* savingThread = nullptr;
};

Armed& armed() {
  static Armed state;
  return state;
}

bool onProgramThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application == nullptr || QThread::currentThread() == application->thread();
}

// Runs the save here, unless it runs or ran already; returns once it has run.
void saveHere() {
  Armed& state = armed();
  std::unique_lock lock(state.mutex);
  // What the save itself writes may be one of the messages again.
  if (state.saving && state.savingThread == QThread::currentThread()) return;
  state.done.wait(lock, [&] { return !state.saving; });
  if (state.saved || !state.save) return;
  state.saving = true;
  state.savingThread = QThread::currentThread();
  const std::function<void()> save = std::move(state.save);
  state.save = nullptr;
  lock.unlock();
  endProgramPolitely();
  save();
  lock.lock();
  state.saving = false;
  state.saved = true;
  state.done.notify_all();
}

void saveOnce() {
  if (onProgramThread()) {
    saveHere();
    return;
  }
  // The windows and the catalogue belong to the program's thread: the save runs there,
  // and this thread waits for it. A program thread that never comes back to its event
  // loop (blocked on the dead display) leaves the save to this one after a while.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { saveHere(); }, Qt::QueuedConnection);
  Armed& state = armed();
  std::unique_lock lock(state.mutex);
  const bool ran = state.done.wait_for(lock, std::chrono::seconds(5), [&] { return state.saved; });
  lock.unlock();
  if (!ran) saveHere();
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
  std::lock_guard lock(state.mutex);
  state.save = std::move(save);
  state.saved = false;
  state.previous = qInstallMessageHandler(onMessage);
}

DisplayLossGuard::~DisplayLossGuard() {
  Armed& state = armed();
  std::lock_guard lock(state.mutex);
  state.save = nullptr;
  qInstallMessageHandler(state.previous);
  state.previous = nullptr;
}

}  // namespace platform::ui
