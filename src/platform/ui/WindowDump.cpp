/*
 * Answers two signals by writing the shown windows to a file or asking for the active one to be
 * maximised. The signal handler only sends a byte through a socket pair; a notifier on the event
 * loop reads it and does the real work, since Qt and file streams must not be used inside a signal
 * handler. installWindowDump sets this up once, after the application object exists.
 */
#include "platform/ui/WindowDump.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Routed.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

// The end the handler writes to, or -1 before installation. This type can be read in a signal
// handler without seeing a half-written value.
volatile std::sig_atomic_t dumpWriter = -1;

constexpr char kDumpRequest = 'd';
constexpr char kMaximiseRequest = 'm';

extern "C" void onDumpSignal(int signal) {
  // write() may change errno, and the interrupted code may be about to read it.
  const int saved = errno;
  const char byte = signal == SIGUSR2 ? kMaximiseRequest : kDumpRequest;
  if (dumpWriter >= 0) (void)!write(dumpWriter, &byte, 1);
  errno = saved;
}

// Line breaks and quotes written as escapes, so that every text stays on its line.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '"': out += "\\\""; break;
      // Backslashes are doubled so that a literal backslash and n in a text differs from an
      // escaped line break.
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// A hidden widget ends the walk for its whole subtree. A widget that is not routed writes no line,
// yet its children are visited one level deeper.
void writeWidget(std::ofstream& out, QWidget& widget, int depth) {
  if (!widget.isVisible()) return;
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  if (detail::RoutedWidget* routed = dynamic_cast<detail::RoutedWidget*>(&widget)) {
    out << indent << (depth == 0 ? "window " : "control ") << routed->controlId() << " " << quoted(routed->windowText())
        << "\n";
    if (depth == 0) out << indent << "  size " << widget.width() << " " << widget.height() << "\n";
    if (Window* owner = routed->owner()) {
      for (const std::string& text : detail::implOf(*owner).paintedTexts) out << indent << "  painted " << quoted(text) << "\n";
    }
  }
  for (QObject* child : widget.children()) {
    // Child widgets that are windows are left out here because topLevelWidgets() lists them on
    // their own.
    if (auto* w = qobject_cast<QWidget*>(child); w != nullptr && !w->isWindow()) writeWidget(out, *w, depth + 1);
  }
}

struct Dump {
  std::string path;
  int pipe[2] = {-1, -1};
  QSocketNotifier* notifier = nullptr;

  void write() const {
    const std::string partial = path + ".part";
    {
      // The inner block closes the stream, and so flushes it, before the rename.
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      for (QWidget* top : QApplication::topLevelWidgets()) writeWidget(out, *top, 0);
    }
    // Whole or not at all for the reader.
    std::rename(partial.c_str(), path.c_str());
  }
};

// What the active window's title bar button asks of the window system.
void askToMaximiseActive() {
  if (QWidget* active = QApplication::activeWindow()) {
    // Adding the flag keeps the other window states. There may be no active window or no native
    // handle, and then nothing happens.
    if (QWindow* window = active->windowHandle()) window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
  }
}

Dump* installed = nullptr;

}  // namespace

void installWindowDump(const char* variable) {
  const char* path = std::getenv(variable);
  if (installed != nullptr || path == nullptr || *path == '\0' || QCoreApplication::instance() == nullptr) return;
  auto* dump = new Dump{path};  // lives as long as the program
  // Non-blocking matters at both ends: the handler must not stall on a full socket, and the read
  // loop must end when the socket is empty.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, dump->pipe) != 0) {
    delete dump;
    return;
  }
  installed = dump;
  dumpWriter = dump->pipe[1];
  dump->notifier = new QSocketNotifier(dump->pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(dump->notifier, &QSocketNotifier::activated, [dump] {
    char buffer[64];
    bool dumpAsked = false;
    bool maximiseAsked = false;
    // Drains all waiting bytes, so repeated requests merge: three dump bytes and one maximise byte
    // cause one maximise request and one dump.
    for (ssize_t n; (n = read(dump->pipe[0], buffer, sizeof buffer)) > 0;) {
      for (ssize_t i = 0; i < n; ++i) (buffer[i] == kMaximiseRequest ? maximiseAsked : dumpAsked) = true;
    }
    if (maximiseAsked) askToMaximiseActive();
    if (dumpAsked) dump->write();
  });
  // The handlers go in last, when the socket and notifier are ready to take a request.
  struct sigaction action {};
  action.sa_handler = onDumpSignal;
  sigemptyset(&action.sa_mask);
  // Lets interrupted system calls that can be restarted carry on instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &action, nullptr);
  sigaction(SIGUSR2, &action, nullptr);
}

namespace detail {
bool windowDumpInstalled() { return installed != nullptr; }
}  // namespace detail

}  // namespace platform::ui
