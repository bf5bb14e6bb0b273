/*
 * Ties a window object, which the program owns, to a Qt widget that may come later, go earlier or
 * never exist. Messages pass through dispatch, which notes each one on a stack of frames, into the
 * virtual message(). defaultMessage reads the top frame back and hands the work to the widget, or
 * answers from the object's stored caption when there is none. Closing asks the window tree for
 * consent, sends WM_DESTROY while the widgets are still bound, then unbinds them and leaves their
 * deletion to the event loop.
 */
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <algorithm>
#include <cstring>

#include "platform/base/Windows1252.h"
#include "platform/ui/Resources.h"
#include "platform/ui/detail/PlainWidget.h"
#include "platform/ui/detail/PostedMessage.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/detail/WindowRegistry.h"

namespace platform::ui {

using detail::WindowImpl;

namespace detail {

// The relay exists from the start, so messages can be posted to a window that has no widget yet.
WindowImpl::WindowImpl(Window& s, Window* p) : self(s), parent(p), relay(std::make_unique<MessageRelay>(s)) {}

void WindowImpl::attach(RoutedWidget& routedWidget, WidgetOwnership how) {
  routed = &routedWidget;
  widget = routedWidget.widget();
  ownership = how;
  routedWidget.setOwner(&self);
  // Applies a name that was set before the widget existed; with no name set, the widget keeps its
  // own.
  if (!accessibleName.empty() && widget != nullptr) widget->setAccessibleName(toQt(accessibleName));
}

// For a widget that is still alive: its back pointer is cleared first, so it no longer reaches
// this object. Calling it again only repeats the onWidgetGone callback.
void WindowImpl::detach() {
  if (routed != nullptr) routed->setOwner(nullptr);
  routed = nullptr;
  widget = nullptr;
  if (onWidgetGone) onWidgetGone();
}

// Unlike detach, this leaves the widget itself alone and only forgets the pointers to it, then
// reports the loss through windowWidgetGone.
void WindowImpl::widgetGone() {
  routed = nullptr;
  widget = nullptr;
  if (onWidgetGone) onWidgetGone();
  windowWidgetGone(self);
}

Result WindowImpl::dispatch(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target) {
  // Handlers may send further messages, so the frames form a stack whose top is the message being
  // handled now. defaultMessage finds the Qt event there, because message() has no parameter for
  // it.
  frames.push_back({message, event, target});
  const Result result = self.message(message, wParam, lParam);
  frames.pop_back();
  return result;
}

QWidget* WindowImpl::topLevelWidget() const { return widget ? widget->window() : nullptr; }

// Unbinds every window whose widget lies in `root`'s tree (root included), so the
// widgets can be deleted later without reaching a program object.
void unbindTree(QWidget& root) {
  // Plain Qt widgets and those already without an owner are skipped. The owner is read before
  // detach(), which clears it on the widget.
  auto unbind = [](QWidget* w) {
    if (auto* routed = dynamic_cast<RoutedWidget*>(w); routed != nullptr && routed->owner() != nullptr) {
      Window* owner = routed->owner();
      detail::implOf(*owner).detach();
      windowWidgetGone(*owner);
    }
  };
  for (QWidget* child : root.findChildren<QWidget*>()) unbind(child);
  unbind(&root);
}

}  // namespace detail

namespace {

// The parent hears WM_DESTROY before its children, and children without a widget are passed over
// together with their own subtrees.
void sendDestroy(Window& window) {
  window.send(WM_DESTROY);
  for (Window* child : window.children()) {
    if (child->exists()) sendDestroy(*child);
  }
}

// Stops at the first refusal, so windows after it are not asked. Nothing has been destroyed at
// that point; close() acts only on a full yes.
bool allCanClose(Window& window) {
  if (!window.canClose()) return false;
  return std::all_of(window.children().begin(), window.children().end(),
                     [](Window* child) { return !child->exists() || allCanClose(*child); });
}

// Takes the widget out of the program's reach at once and deletes it from the event loop,
// since the widget may be in the middle of handling the event that destroys it.
void retireWidget(WindowImpl& impl) {
  // A copy is needed because unbindTree clears impl.widget through detach(), and deleteLater()
  // still has to reach the widget afterwards.
  QPointer<QWidget> widget = impl.widget;
  if (widget == nullptr) return;
  widget->hide();
  detail::unbindTree(*widget);
  widget->deleteLater();
}

}  // namespace

Window::Window(Window* parent) : impl_(std::make_unique<WindowImpl>(*this, parent)) {
  // The parent only lists its children and does not own them; each object removes itself from the
  // list in its destructor.
  if (parent != nullptr) parent->impl_->children.push_back(this);
}

Window::~Window() {
  if (impl_->parent != nullptr) {
    auto& siblings = impl_->parent->impl_->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // Children may outlive this object. Without the reset, their destructors would later reach into
  // a sibling list that is gone.
  for (Window* child : impl_->children) child->impl_->parent = nullptr;
  // An owned widget is hidden, unbound and deleted later; any other is merely let go, since its
  // deletion is not this object's business. No WM_DESTROY is sent from here, unlike in destroy().
  if (impl_->ownership == detail::WidgetOwnership::Owned) {
    retireWidget(*impl_);
  } else {
    impl_->detach();
  }
  detail::windowDeleted(*this);
}

Result Window::send(Message message, WParam wParam, LParam lParam) {
  return impl_->dispatch(message, wParam, lParam, nullptr, nullptr);
}

void Window::post(Message message, WParam wParam, LParam lParam) {
  // Qt takes ownership of the event. The relay is its receiver, and Qt removes events still queued
  // for a receiver that is destroyed, which is how pending messages end with the window.
  QCoreApplication::postEvent(impl_->relay.get(), new detail::PostedMessage(message, wParam, lParam));
}

void Window::postCommand(int id) { post(WM_COMMAND, static_cast<WParam>(id), makeLParam(0, BN_CLICKED)); }

Result Window::defaultMessage(Message message, WParam wParam, LParam lParam) {
  QEvent* event = nullptr;
  detail::EventTarget* target = nullptr;
  // The event belongs only to the message it came with. If a handler for a mouse message calls
  // this with WM_SETTEXT, the ids differ and the widget gets a null event, so the text change is
  // not taken for the mouse event.
  if (!impl_->frames.empty() && impl_->frames.back().message == message) {
    event = impl_->frames.back().event;
    target = impl_->frames.back().target;
  }
  if (impl_->routed != nullptr) return impl_->routed->defaultProcessing(message, wParam, lParam, event, target);

  // No widget: the text lives in the object.
  switch (message) {
    case WM_SETTEXT:
      impl_->caption = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
      return 1;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return detail::answerTextMessage({message, wParam, lParam}, impl_->caption);
    case WM_SYSCOMMAND:
      if (wParam == SC_CLOSE) send(WM_CLOSE);
      return 0;
    case WM_QUERYENDSESSION:
      return 1;
    default:
      return 0;
  }
}

void Window::command(int) {}
void Window::controlNotified(int, int) {}
bool Window::canClose() { return true; }
void Window::setUp() {}

void Window::createChild(const Rect& rect) {
  QWidget* parentWidget = impl_->parent != nullptr ? detail::widgetOf(*impl_->parent) : nullptr;
  auto* widget = new detail::PlainWidget(impl_->parent, parentWidget, detail::PlainKind::Child);
  widget->setGeometry(rect.left, rect.top, rect.width(), rect.height());
  // Attached before show(), so that the object is already bound when showing causes events;
  // setUp() comes last and can rely on the widget.
  impl_->attach(*widget, detail::WidgetOwnership::Owned);
  widget->show();
  setUp();
}

void Window::createPopup(const Rect& screenRect, const Window& stackedWith) {
  // Stacking uses the whole window around stackedWith's widget, which need not belong to this
  // object's parent. It is null when stackedWith has no widget.
  QWidget* above = stackedWith.impl_->widget != nullptr ? stackedWith.impl_->widget->window() : nullptr;
  auto* widget = new detail::PlainWidget(impl_->parent, above, detail::PlainKind::Popup);
  widget->setGeometry(screenRect.left, screenRect.top, screenRect.width(), screenRect.height());
  widget->setEnabled(false);
  impl_->attach(*widget, detail::WidgetOwnership::Owned);
  widget->show();
  setUp();
}

bool Window::exists() const { return impl_->widget != nullptr; }

bool Window::close() {
  // Consent is asked even of a window without a widget; if it agrees, destroy() has nothing to do
  // and the result is still true.
  if (!allCanClose(*this)) return false;
  destroy();
  return true;
}

void Window::destroy() {
  if (!exists()) return;
  // Handlers of WM_DESTROY can still read their controls, because unbinding happens only in the
  // next step.
  sendDestroy(*this);
  retireWidget(*impl_);
}

Window* Window::parent() const { return impl_->parent; }
const std::vector<Window*>& Window::children() const { return impl_->children; }
int Window::id() const { return impl_->id; }

std::string Window::caption() {
  const auto length = static_cast<std::size_t>(std::max<Result>(send(WM_GETTEXTLENGTH), 0));
  // Room for the text and its terminator, but at least 256 bytes: length 10 gives 256, length 300
  // gives 301. A negative length has been raised to 0 above.
  std::string buffer(std::max<std::size_t>(length + 1, 256), '\0');
  const Result copied = send(WM_GETTEXT, buffer.size(), reinterpret_cast<LParam>(buffer.data()));
  // Cuts the padding off. The clamp keeps a handler's answer from producing a negative size or one
  // beyond the buffer.
  buffer.resize(static_cast<std::size_t>(std::clamp<Result>(copied, 0, static_cast<Result>(buffer.size()))));
  return buffer;
}

void Window::setCaption(std::string_view text) {
  // A string_view need not end in a null byte, but WM_SETTEXT passes a C string. The copy lives
  // long enough because send() returns only after handling.
  const std::string terminated(text);
  send(WM_SETTEXT, 0, reinterpret_cast<LParam>(terminated.c_str()));
}

void Window::setCaptionFromUtf8(std::string_view utf8) {
  // With a widget the title is set directly and no WM_SETTEXT is sent; without one the text is
  // converted and takes the setCaption path.
  if (QWidget* w = impl_->widget) w->setWindowTitle(detail::fromUtf8Text(utf8));
  else setCaption(platform::fromUtf8(utf8));
}

void Window::setAccessibleName(std::string_view text) {
  impl_->accessibleName = text;
  if (QWidget* w = impl_->widget) w->setAccessibleName(detail::toQt(text));
}

void Window::show() {
  if (QWidget* w = impl_->widget) {
    w->show();
    if (w->isWindow()) {
      w->activateWindow();
    }
  }
}

void Window::hide() {
  if (QWidget* w = impl_->widget) w->hide();
}

bool Window::isVisible() const { return impl_->widget && impl_->widget->isVisible(); }

void Window::enable() {
  if (QWidget* w = impl_->widget) w->setEnabled(true);
}

void Window::disable() {
  if (QWidget* w = impl_->widget) w->setEnabled(false);
}

bool Window::isEnabled() const { return impl_->widget && impl_->widget->isEnabled(); }

void Window::setFocus() {
  if (impl_->routed != nullptr) impl_->routed->takeFocus();
}

bool Window::hasFocus() const {
  QWidget* focus = QApplication::focusWidget();
  // The focus may sit on a partner widget, so proxies are checked both ways: the one this widget
  // forwards focus to, and one that forwards to this widget.
  return impl_->widget != nullptr && focus != nullptr &&
         (focus == impl_->widget || focus == impl_->widget->focusProxy() || focus->focusProxy() == impl_->widget);
}

Window* Window::focused() {
  detail::RoutedWidget* routed = detail::routedOf(QApplication::focusWidget());
  return routed != nullptr ? routed->owner() : nullptr;
}

Rect Window::windowRect() const {
  QWidget* w = impl_->widget;
  if (w == nullptr) return {};
  // A top-level window is measured with its frame. Right and bottom are computed as position plus
  // size because QRect::right() is one less: x 10 and width 100 give 110, not 109.
  const QRect r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

Rect Window::clientRect() const {
  QWidget* w = impl_->widget;
  return w != nullptr ? Rect{0, 0, w->width(), w->height()} : Rect{};
}

void Window::moveWindow(const Rect& rect, Repaint repaint) {
  QWidget* w = impl_->widget;
  if (w == nullptr) return;
  QSize client(rect.width(), rect.height());
  if (w->isWindow()) {
    // The rectangle includes the frame but Qt sizes the inside, so the frame is taken off: 400 by
    // 300 with a frame adding 8 and 30 leaves 392 by 270.
    client -= w->frameGeometry().size() - w->geometry().size();
    w->move(rect.left, rect.top);
  } else {
    w->move(rect.left, rect.top);
  }
  // A rectangle smaller than the frame would give a negative size; it becomes 0.
  client = client.expandedTo(QSize(0, 0));
  // Equal minimum and maximum mean a fixed size, which resize() could not leave, so both limits
  // are moved along with it.
  if (w->minimumSize() == w->maximumSize()) {
    w->setFixedSize(client);
  } else {
    w->resize(client);
  }
  if (repaint == Repaint::Yes) w->update();
}

Point Window::clientToScreen(Point p) const {
  if (impl_->widget == nullptr) return p;
  const QPoint q = impl_->widget->mapToGlobal(QPoint(p.x, p.y));
  return {q.x(), q.y()};
}

Point Window::screenToClient(Point p) const {
  if (impl_->widget == nullptr) return p;
  const QPoint q = impl_->widget->mapFromGlobal(QPoint(p.x, p.y));
  return {q.x(), q.y()};
}

void Window::invalidate() {
  if (QWidget* w = impl_->widget) w->update();
}

void Window::invalidate(const Rect& rect) {
  if (QWidget* w = impl_->widget) w->update(rect.left, rect.top, rect.width(), rect.height());
}

void Window::repaintNow() {
  if (QWidget* w = impl_->widget) w->repaint();
}

void Window::captureMouse() {
  if (QWidget* w = impl_->widget) w->grabMouse();
}

void Window::releaseMouse() {
  // Another widget's capture is left alone, and the test also guarantees that the widget exists.
  if (hasMouseCapture()) impl_->widget->releaseMouse();
}

bool Window::hasMouseCapture() const {
  return impl_->widget != nullptr && QWidget::mouseGrabber() == impl_->widget;
}

void Window::setIcon(std::string_view resourceName) {
  // The name is kept even without a widget. If no resource is found, the widget's present icon
  // stays.
  impl_->iconName = resourceName;
  if (QWidget* w = impl_->widget) {
    if (const auto file = findResource(resourceName)) w->setWindowIcon(QIcon(QString::fromStdString(*file)));
  }
}

}  // namespace platform::ui
