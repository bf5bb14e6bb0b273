#include "platform/ui/detail/FixedSizeWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform::ui::detail {
namespace {

constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr const char* kWatched = "tomevoxFixedSizeWatched";
// A compositor that refuses to maximise a window of one size says nothing: after this long
// the window stops waiting for the maximised size and returns to its own state.
constexpr int kUnansweredMs = 2000;

bool hasFixedSize(const QWidget& widget) { return widget.minimumSize() == widget.maximumSize(); }
bool isFilling(const QWidget& widget) { return (widget.windowState() & kFilling) != 0; }

// The widget keeps its own minimum and maximum; only its platform window is let loose, so
// that the next configuration the compositor sends can be followed exactly.
void loosen(QWidget& widget) {
  if (QWindow* window = widget.windowHandle()) window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

bool isLoose(const QWidget& widget) {
  const QWindow* window = widget.windowHandle();
  return window != nullptr && window->maximumSize() != widget.maximumSize();
}

void restore(QWidget& widget) {
  if (QWindow* window = widget.windowHandle()) window->setMaximumSize(widget.maximumSize());
  widget.resize(widget.maximumSize());
}

// Asks for the window's own state again, outside the event that showed the change.
void returnToOwnState(QWidget& widget) {
  QTimer::singleShot(0, &widget, [guarded = QPointer<QWidget>(&widget)] {
    if (guarded != nullptr && isFilling(*guarded)) guarded->setWindowState(guarded->windowState() & ~kFilling);
  });
}

class FixedSizeFilter final : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowStateChange && type != QEvent::Resize) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow()) return false;
    // A window may take its fixed size only after it is first shown.
    if (type == QEvent::Show) {
      watch(*widget);
      return false;
    }
    if (!hasFixedSize(*widget)) return false;
    const bool ownSize = widget->size() == widget->maximumSize();
    if (isFilling(*widget)) {
      if (type == QEvent::WindowStateChange) loosen(*widget);
      // Once the compositor's size has been taken the window may go back; a compositor that
      // ignored the request is not waited for long.
      if (!ownSize) {
        returnToOwnState(*widget);
      } else if (type == QEvent::WindowStateChange) {
        QTimer::singleShot(kUnansweredMs, widget, [widget] { returnToOwnState(*widget); });
      }
    } else if (isLoose(*widget) && (ownSize || type == QEvent::Resize)) {
      // Back in its own state: held to its size again only when the compositor's answer has
      // come (the size changed back), as the last size it configured must be followed.
      QTimer::singleShot(0, widget, [widget] {
        if (hasFixedSize(*widget) && !isFilling(*widget)) restore(*widget);
      });
    }
    return false;
  }

 private:
  // A request to maximise (from the title bar, say) passes through the platform window
  // before the compositor answers it: the window is loosened in time for that answer.
  static void watch(QWidget& widget) {
    QWindow* window = widget.windowHandle();
    if (window == nullptr || window->property(kWatched).toBool()) return;
    window->setProperty(kWatched, true);
    QObject::connect(window, &QWindow::windowStateChanged, &widget, [guarded = QPointer<QWidget>(&widget)](Qt::WindowState state) {
      if (guarded != nullptr && hasFixedSize(*guarded) && (Qt::WindowStates(state) & kFilling) != 0) loosen(*guarded);
    });
  }
};

}  // namespace

void installFixedSizeWindows() {
  static FixedSizeFilter* filter = nullptr;
  if (filter != nullptr || QCoreApplication::instance() == nullptr) return;
  filter = new FixedSizeFilter;
  filter->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace platform::ui::detail
