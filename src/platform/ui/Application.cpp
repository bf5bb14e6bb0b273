#include "platform/ui/Application.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStyle>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/ui/Message.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/DialogKeyboard.h"
#include "platform/ui/detail/DisabledText.h"
#include "platform/ui/detail/FixedSizeWindows.h"
#include "platform/ui/detail/ProgramEndControl.h"
#include "platform/ui/detail/Routed.h"
#include "platform/ui/detail/WindowRegistry.h"

namespace platform::ui {
namespace {

Application* current = nullptr;
// True while run() runs the event loop: only then may the main window's end stop it.
bool loopRunning = false;
// The write end of the polite-end pipe; the signal handler's only business.
volatile std::sig_atomic_t politeEndWriter = -1;

constexpr int kPoliteEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void onPoliteEndSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (politeEndWriter >= 0) (void)!write(politeEndWriter, &byte, 1);
  errno = saved;
}

// Qt's application, with right clicks taken before Qt's mouse handling gives the
// clicked widget the focus (Routed.h).
class ProgramQtApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (detail::deliverRightButton(receiver, event)) return true;
    return QApplication::notify(receiver, event);
  }
};

}  // namespace

struct Application::Impl {
  std::unique_ptr<QApplication> app;
  Window* mainWindow = nullptr;
  int exitCode = 0;
  std::function<void()> politeEnd;
  AcceleratorTables accelerators;
  int pipe[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;

  // The close path, once the polite end has unwound everything modal.
  void closeAfterUnwinding() {
    if (politeEnd) {
      politeEnd();
    } else if (mainWindow != nullptr) {
      mainWindow->post(WM_SYSCOMMAND, SC_CLOSE);
    }
  }

  void installPoliteEnd() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipe) != 0) return;
    politeEndWriter = pipe[1];
    notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
      char buffer[64];
      while (read(pipe[0], buffer, sizeof buffer) > 0) {
      }
      endProgramPolitely();
    });
    struct sigaction action {};
    action.sa_handler = onPoliteEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kPoliteEndSignals) sigaction(signal, &action, nullptr);
    QObject::connect(app.get(), &QGuiApplication::commitDataRequest, [this](QSessionManager&) {
      QTimer::singleShot(0, app.get(), [] { endProgramPolitely(); });
    });
  }

  void removePoliteEnd() {
    struct sigaction action {};
    // Once a polite end has begun, a later signal changes nothing, also while the
    // program's last objects go.
    action.sa_handler = programEnding() ? SIG_IGN : SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kPoliteEndSignals) sigaction(signal, &action, nullptr);
    politeEndWriter = -1;
    notifier.reset();
    for (int& fd : pipe) {
      if (fd >= 0) close(fd);
      fd = -1;
    }
  }
};

Application::Application(std::string_view name, int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  impl_->app = std::make_unique<ProgramQtApplication>(argc, argv);
  QCoreApplication::setApplicationName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  // The program ends when its main window is destroyed, not when windows close.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Whatever style Qt chose (a user's QT_STYLE_OVERRIDE included), with readable disabled text.
  QApplication::setStyle(new detail::ReadableDisabledTextStyle(QApplication::style()->name()));
  detail::installDialogKeyboard();
  detail::installFixedSizeWindows();
  impl_->installPoliteEnd();
  detail::setCloseAfterUnwinding([impl = impl_.get()] { impl->closeAfterUnwinding(); });
  // WM_ACTIVATEAPP: every top-level window hears when the program gains or loses the user.
  QObject::connect(impl_->app.get(), &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
    const WParam active = state == Qt::ApplicationActive ? 1 : 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      detail::RoutedWidget* routed = detail::routedOf(top);
      if (routed != nullptr && routed->owner() != nullptr && top->isVisible()) {
        routed->owner()->send(WM_ACTIVATEAPP, active);
      }
    }
  });
  current = this;
}

Application::~Application() {
  impl_->removePoliteEnd();
  detail::setCloseAfterUnwinding(nullptr);
  if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

void Application::setMainWindow(Window* window) { impl_->mainWindow = window; }

Window* Application::mainWindow() const { return impl_->mainWindow; }

AcceleratorTables& Application::accelerators() { return impl_->accelerators; }

const AcceleratorTables& Application::accelerators() const { return impl_->accelerators; }

int Application::run() {
  if (impl_->mainWindow == nullptr || !impl_->mainWindow->exists()) return impl_->exitCode;
  loopRunning = true;
  QApplication::exec();
  loopRunning = false;
  return impl_->exitCode;
}

void Application::quit(int exitCode) {
  impl_->exitCode = exitCode;
  if (loopRunning) QCoreApplication::exit(exitCode);
}

void Application::setPoliteEndHandler(std::function<void()> handler) { impl_->politeEnd = std::move(handler); }

namespace detail {

void applicationWindowGone(Window& window, bool deleted) {
  if (current == nullptr || current->mainWindow() != &window) return;
  if (deleted) current->setMainWindow(nullptr);
  if (loopRunning) QCoreApplication::exit(0);
}

}  // namespace detail
}  // namespace platform::ui
