#include "platform/ui/Timer.h"

#include <QTimer>

#include "platform/ui/Message.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {

struct Timer::Impl {
  QTimer timer;
};

Timer::Timer(Window& target, int id, std::chrono::milliseconds period) : impl_(std::make_unique<Impl>()) {
  impl_->timer.setInterval(period);
  // Tied to the window's relay: a window that dies takes its ticks with it.
  QObject::connect(&impl_->timer, &QTimer::timeout, detail::implOf(target).relay.get(),
                   [&target, id] { target.send(WM_TIMER, static_cast<WParam>(id)); });
  impl_->timer.start();
}

Timer::~Timer() = default;

void Timer::stop() { impl_->timer.stop(); }

bool Timer::isRunning() const { return impl_->timer.isActive(); }

}  // namespace platform::ui
