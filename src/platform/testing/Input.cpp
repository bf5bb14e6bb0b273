/*
 * Drives windows in tests by finding the Qt widget behind a control id or window and sending it
 * mouse and key events. Whole clicks go through clickWidget, which picks the widget under the
 * point; keys go through sendKey to whatever has the focus. Both then run processEvents, so the
 * effects of one action are handled before the next begins. Lookups that find nothing record a
 * test failure and return null, which the callers must tolerate because the test runs on.
 */
#include "platform/testing/Input.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/detail/DialogData.h"
#include "platform/ui/detail/KeyMap.h"
#include "platform/ui/detail/PostedMessage.h"
#include "platform/ui/detail/Routed.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::testing {
namespace {

using platform::ui::detail::widgetOf;

// The widget a click at `pos` of `widget` lands on: its deepest child there (mouse
// events pass through decorations) or, for a list or multi-line edit, the viewport.
QWidget* landingWidget(QWidget* widget, QPoint& pos) {
  // `pos` is passed by reference and must be remapped at each step, so that it ends up in the
  // coordinates of the widget returned.
  if (QWidget* child = widget->childAt(pos)) {
    pos = child->mapFrom(widget, pos);
    widget = child;
  }
  // This applies when the point hit the scroll area itself, such as its frame. When childAt has
  // already found the viewport, the cast gives null and nothing more is mapped.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget); area != nullptr && area->viewport() != nullptr) {
    pos = area->viewport()->mapFrom(area, pos);
    widget = area->viewport();
  }
  return widget;
}

// A dialog's item, or the child window with that id of a window that makes its controls
// at run time.
QWidget* itemWidget(Window& dialog, int id) {
  auto* asDialog = dynamic_cast<platform::ui::Dialog*>(&dialog);
  if (const platform::ui::detail::DialogItem* item = asDialog != nullptr ? platform::ui::detail::dataOf(*asDialog).item(id) : nullptr)
    return item->widget;
  // Also reached for a dialog that has no item with this id. A child that has the id but no widget
  // yet is passed over.
  for (Window* child : dialog.children()) {
    if (child->id() == id && widgetOf(*child) != nullptr) return widgetOf(*child);
  }
  ADD_FAILURE() << "no control " << id << " in the window";
  return nullptr;
}

// ADD_FAILURE marks the test as failed but does not leave the function, so null still reaches the
// caller.
QWidget* windowWidget(Window& window) {
  QWidget* widget = widgetOf(window);
  if (widget == nullptr) ADD_FAILURE() << "the window has no widget";
  return widget;
}

enum class Click { Single, Double };

// `pos` is in the coordinates of `widget`, not of the child that finally gets the event. A null
// widget is ignored here, which lets callers pass on a failed lookup unchecked.
void clickWidget(QWidget* widget, QPoint pos, Qt::MouseButton button, Click kind) {
  if (widget == nullptr) return;
  QWidget* target = landingWidget(widget, pos);
  if (kind == Click::Double) {
    // Windows order: down, up, double-click, up.
    QTest::mouseClick(target, button, Qt::NoModifier, pos);
    QTest::mouseDClick(target, button, Qt::NoModifier, pos);
    QTest::mouseRelease(target, button, Qt::NoModifier, pos);
  } else {
    QTest::mouseClick(target, button, Qt::NoModifier, pos);
  }
  processEvents();
}

// The origin returned for null is never clicked, because clickWidget returns first on the same
// null widget.
QPoint centre(QWidget* widget) { return widget != nullptr ? widget->rect().center() : QPoint(); }

QPoint qtPoint(Point p) { return {p.x, p.y}; }

// Falls back to the active window when no widget has the focus; null when there is neither.
QWidget* keyReceiver() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QWidget* receiver = keyReceiver();
  if (receiver == nullptr) {
    ADD_FAILURE() << "no window has the keyboard";
    return;
  }
  // QTest::Click sends both the press and the release.
  QTest::sendKeyEvent(QTest::Click, receiver, key, text, modifiers);
  processEvents();
}

// The Qt key and text of one typed Windows-1252 byte.
std::pair<Qt::Key, QString> keyOf(unsigned char byte) {
  const QString text = platform::ui::detail::toQt(std::string(1, static_cast<char>(byte)));
  switch (byte) {
    case '\r':
      return {Qt::Key_Return, text};
    case '\t':
      return {Qt::Key_Tab, text};
    case '\b':
      return {Qt::Key_Backspace, text};
    case ' ':
      return {Qt::Key_Space, text};
    default:
      break;
  }
  // Qt's key codes for Latin-1 characters equal the upper-case character code, so 'a' becomes
  // 0x41, which is Key_A. Empty text or a code from 0x100 up gives Key_unknown, and the text alone
  // then says what was typed.
  const char16_t code = text.isEmpty() ? 0 : text[0].toUpper().unicode();
  return {code != 0 && code < 0x100 ? static_cast<Qt::Key>(code) : Qt::Key_unknown, text};
}

void clickListItem(Window& dialog, int id, int index, Qt::MouseButton button) {
  auto* list = qobject_cast<QListView*>(itemWidget(dialog, id));
  // The cast also gives null when the control is not a list view, so a wrong id and an index out
  // of range end in the same failure.
  if (list == nullptr || index < 0 || index >= list->model()->rowCount()) {
    ADD_FAILURE() << "no item " << index << " in list box " << id;
    return;
  }
  const QModelIndex item = list->model()->index(index, 0);
  // Scrolling must come before visualRect, whose answer depends on the current scroll position.
  list->scrollTo(item);
  const QPoint inViewport = list->visualRect(item).center();
  // visualRect answers in viewport coordinates, while clickWidget expects those of the list. The
  // point is mapped up here and back down by landingWidget.
  clickWidget(list, list->viewport()->mapTo(list, inViewport), button, Click::Single);
}

}  // namespace

void click(Window& dialog, int id) {
  QWidget* widget = itemWidget(dialog, id);
  clickWidget(widget, centre(widget), Qt::LeftButton, Click::Single);
}

void doubleClick(Window& dialog, int id) {
  QWidget* widget = itemWidget(dialog, id);
  clickWidget(widget, centre(widget), Qt::LeftButton, Click::Double);
}

void rightClick(Window& dialog, int id) {
  QWidget* widget = itemWidget(dialog, id);
  clickWidget(widget, centre(widget), Qt::RightButton, Click::Single);
}

void clickItem(Window& dialog, int id, int index) { clickListItem(dialog, id, index, Qt::LeftButton); }

void rightClickItem(Window& dialog, int id, int index) { clickListItem(dialog, id, index, Qt::RightButton); }

void clickAt(Window& window, Point at) { clickWidget(windowWidget(window), qtPoint(at), Qt::LeftButton, Click::Single); }

void doubleClickAt(Window& window, Point at) {
  clickWidget(windowWidget(window), qtPoint(at), Qt::LeftButton, Click::Double);
}

void rightClickAt(Window& window, Point at) {
  clickWidget(windowWidget(window), qtPoint(at), Qt::RightButton, Click::Single);
}

// The single steps go straight to the window's own widget, not through landingWidget. Press, moves
// and release thus reach the same receiver during a drag, even where the point lies over a child
// or outside the window.
void pressLeft(Window& window, Point at) {
  if (QWidget* widget = windowWidget(window)) QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, qtPoint(at));
  processEvents();
}

void moveMouse(Window& window, Point to) {
  QWidget* widget = windowWidget(window);
  if (widget == nullptr) return;
  const QPoint pos = qtPoint(to);
  // A move has no button of its own, hence NoButton; the buttons currently held are passed
  // separately, so a handler can tell a drag from a plain move.
  QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, QApplication::mouseButtons(),
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  processEvents();
}

void releaseLeft(Window& window, Point at) {
  if (QWidget* widget = windowWidget(window)) QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, qtPoint(at));
  processEvents();
}

void pressKey(platform::ui::VirtualKey key, unsigned modifiers) {
  const Qt::Key qtKey = platform::ui::detail::qtKeyOf(key);
  QString text;
  if (key >= 'A' && key <= 'Z') {
    // Letter keys are numbered as capitals, so without Shift 'Q' (0x51) becomes 0x51 - 0x41 + 0x61
    // = 0x71, 'q'. Digits below keep their own text even with Shift, and keys not listed send
    // empty text.
    text = QChar((modifiers & platform::ui::ShiftKey) != 0 ? key : key - 'A' + 'a');
  } else if (key >= '0' && key <= '9') {
    text = QChar(key);
  } else if (key == platform::ui::VK_SPACE) {
    text = QStringLiteral(" ");
  } else if (key == platform::ui::VK_RETURN) {
    text = QStringLiteral("\r");
  } else if (key == platform::ui::VK_BACK) {
    text = QStringLiteral("\b");
  } else if (key == platform::ui::VK_ESCAPE) {
    text = QStringLiteral("\x1b");
  } else if (key == platform::ui::VK_TAB) {
    text = QStringLiteral("\t");
  }
  Qt::Key sent = qtKey;
  // Qt reports Shift+Tab as a key of its own, Key_Backtab; a plain Key_Tab would not match what
  // its widgets expect for moving backwards.
  if (key == platform::ui::VK_TAB && (modifiers & platform::ui::ShiftKey) != 0) sent = Qt::Key_Backtab;
  sendKey(sent, text, platform::ui::detail::qtModifiersOf(modifiers));
}

void typeKeys(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const auto [key, keyText] = keyOf(byte);
    // Shift is inferred from upper-case letters only: 'A' is sent with it, while 'a' and '!' are
    // sent without.
    const bool shifted = keyText.size() == 1 && keyText[0].isUpper();
    sendKey(key, keyText, shifted ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

void processEvents() {
  // Posted messages may post more; a bound keeps a message that re-posts itself from
  // hanging the test.
  for (int round = 0; round < 1000; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (platform::ui::detail::pendingPostedMessages() == 0) break;
  }
  // One more pass picks up what the last round queued, such as repaints. It also runs when the
  // bound was reached.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void activate(Window& window) {
  QWidget* widget = windowWidget(window);
  if (widget == nullptr) return;
  // Activation works on top-level windows, so a child window is shown and activated through the
  // one that contains it.
  QWidget* top = widget->window();
  top->show();
  top->activateWindow();
  processEvents();
}

std::string accessibleName(Window& dialog, int id) {
  QWidget* widget = itemWidget(dialog, id);
  // Qt keeps ownership of the interface, so it is not deleted here. A missing control or interface
  // gives an empty name.
  QAccessibleInterface* accessible = widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

int focusedId() {
  platform::ui::detail::RoutedWidget* routed = platform::ui::detail::routedOf(QApplication::focusWidget());
  // A focused widget for which routedOf finds nothing gives 0 as well, just like no focus at all.
  return routed != nullptr ? routed->controlId() : 0;
}

}  // namespace platform::testing
