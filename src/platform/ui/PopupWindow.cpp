/*
 * Runs a free-standing window with its own push buttons, tooltips and keyboard handling. create
 * makes the Qt widget, attaches it and calls setUp last; createButton and setMinimumTrackingSize
 * do nothing until that widget exists. The buttons are kept in buttons_ in the order of their
 * creation, which runPopupKey also uses as the Tab order. A key that presses a button reaches the
 * popup as a WM_COMMAND message, and on destruction the owner is told through WM_PARENTNOTIFY.
 */
#include "platform/ui/PopupWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/detail/ButtonWidgets.h"
#include "platform/ui/detail/DialogKeyboard.h"
#include "platform/ui/detail/PlainWidget.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

// Shows the window's tipAt when the mouse rests on it.
class TipFilter : public QObject {
 public:
  // The widget is the filter's QObject parent and deletes it. The window is only referenced and
  // must outlive the filter's use.
  TipFilter(PopupWindow& window, QWidget& widget) : QObject(&widget), window_(window) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    const auto& help = static_cast<QHelpEvent&>(*event);
    const std::string tip = window_.tipAt({help.pos().x(), help.pos().y()});
    if (tip.empty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help.globalPos(), detail::toQt(tip));
    }
    // The event counts as handled even without a tip, so Qt shows no tooltip of its own.
    return true;
  }

 private:
  PopupWindow& window_;
};

}  // namespace

PopupWindow::PopupWindow(Window* parent, Window* owner, std::string_view caption, Brush background)
    : Window(parent), owner_(owner), background_(background) {
  setCaption(caption);
}

PopupWindow::~PopupWindow() {
  // The buttons' widgets belong to this window's widget; their objects go first.
  buttons_.clear();
}

void PopupWindow::create(const Rect& outer) {
  // Read before the widget is attached and set again afterwards, so that the new widget gets the
  // caption given in the constructor.
  const std::string text = caption();
  QWidget* parentWidget = parent() != nullptr ? detail::widgetOf(*parent()) : nullptr;
  auto* widget = new detail::PlainWidget(parent(), parentWidget != nullptr ? parentWidget->window() : nullptr,
                                         detail::PlainKind::Sizable);
  detail::implOf(*this).attach(*widget, detail::WidgetOwnership::Owned);
  widget->installEventFilter(new TipFilter(*this, *widget));
  setCaption(text);
  detail::installDialogKeyboard();
  widget->move(outer.left, outer.top);
  widget->resize(std::max(outer.width(), 1), std::max(outer.height(), 1));
  widget->show();
  widget->activateWindow();
  setUp();
}

void PopupWindow::setMinimumTrackingSize(Size outer) {
  QWidget* widget = detail::widgetOf(*this);
  if (widget == nullptr) return;
  // Qt's minimum size leaves out the window frame. With a frame of 8 by 30, an outer minimum of
  // 300 by 200 becomes 292 by 170.
  const QSize frame = widget->frameGeometry().size() - widget->geometry().size();
  widget->setMinimumSize(QSize(outer.width, outer.height) - frame);
}

void PopupWindow::createButton(int id, std::string_view text, const Rect& rect) {
  QWidget* surface = detail::widgetOf(*this);
  if (surface == nullptr) return;
  // The template takes a C string, and a string_view need not end in a null character; this copy
  // must live as long as the blueprint is used.
  const std::string caption(text);
  const ControlTemplate blueprint{id, ControlKind::PushButton, caption.c_str(), 0, 0, 0, 0, style::TabStop};
  auto* widget = new detail::PushButtonWidget(this, blueprint, surface);
  widget->setAutoDefault(true);  // Enter presses the focused button
  widget->setGeometry(rect.left, rect.top, rect.width(), rect.height());
  auto button = std::make_unique<Window>(this);
  detail::implOf(*button).id = id;
  // Borrowed, because the widget belongs to the popup's widget, while buttons_ owns only the
  // Window object.
  detail::implOf(*button).attach(*widget, detail::WidgetOwnership::Borrowed);
  widget->show();
  buttons_.push_back(std::move(button));
}

// Null when no button has the ID; with duplicates the first one created wins.
Window* PopupWindow::button(int id) const {
  const auto it = std::find_if(buttons_.begin(), buttons_.end(), [id](const auto& b) { return b->id() == id; });
  return it != buttons_.end() ? it->get() : nullptr;
}

bool PopupWindow::eraseEvent(const EraseEvent& event) {
  event.dc.fillRect(clientRect(), background_);
  return true;
}

void PopupWindow::destroyEvent(const DestroyEvent& event) {
  // The cast to Window* comes before the integer conversion, so a receiver can turn the value
  // straight back into a Window*.
  if (owner_ != nullptr) owner_->send(WM_PARENTNOTIFY, WM_DESTROY, reinterpret_cast<LParam>(static_cast<Window*>(this)));
  Window::destroyEvent(event);
}

namespace detail {
namespace {

bool usable(const Window& button) {
  QWidget* w = widgetOf(button);
  return w != nullptr && w->isVisible() && w->isEnabled();
}

// The upper-case mnemonic letter of a caption ("&Pie" -> 'P'), or 0.
char mnemonicOf(std::string_view caption) {
  // Stopping one short of the end means a trailing '&' names no letter. A doubled '&' is a literal
  // one and is skipped as a pair: "A && &b" gives 'B'.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char c = caption[i + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return 0;
}

}  // namespace

// With `act` false it only reports whether the popup would take the key; with true it also carries
// it out. False leaves the key to others.
bool runPopupKey(const QKeyEvent& key, QWidget& receiver, bool act) {
  RoutedWidget* routed = routedOf(&receiver);
  if (routed == nullptr) return false;
  auto* popup = dynamic_cast<PopupWindow*>(routed->parentWindow());
  if (popup == nullptr) popup = dynamic_cast<PopupWindow*>(routed->owner());
  if (popup == nullptr || !popup->exists()) return false;
  const auto& buttons = popup->buttons();
  const auto focused = std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return b->hasFocus(); });
  // The click is reported straight to the popup, at once, without going through the button's
  // widget.
  const auto press = [popup](const Window& b) {
    popup->send(WM_COMMAND, static_cast<WParam>(b.id()), makeLParam(0, BN_CLICKED));
  };
  const auto modifiers = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool plain = (modifiers & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      // The empty check also protects the modulo by n below.
      if (!plain || buttons.empty()) return false;
      if (!act) return true;
      const bool forward = key.key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) == 0;
      const int n = static_cast<int>(buttons.size());
      // With no button focused, Tab starts at -1 and reaches index 0 first. Shift+Tab starts at 0:
      // with three buttons, (-1 % 3 + 3) % 3 gives 2, the last one.
      const int from = focused != buttons.end() ? static_cast<int>(focused - buttons.begin()) : (forward ? -1 : 0);
      for (int step = 1; step <= n; ++step) {
        const Window& b = *buttons[static_cast<std::size_t>(((from + (forward ? step : -step)) % n + n) % n)];
        // Hidden and disabled buttons are passed over; after n steps each button has been tried
        // once, and the focus stays put if none is usable.
        if (usable(b)) {
          widgetOf(b)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
          break;
        }
      }
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!plain || focused == buttons.end()) return false;
      if (act) press(**focused);
      return true;
    default:
      break;
  }
  const int k = key.key();
  // Qt's codes for these keys equal the upper-case ASCII characters, so they compare directly with
  // mnemonicOf's result.
  const bool letterOrDigit = (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9);
  if (!letterOrDigit || (modifiers & Qt::ControlModifier) != 0) return false;
  const auto match = std::find_if(buttons.begin(), buttons.end(), [k](const auto& b) {
    return usable(*b) && mnemonicOf(b->caption()) == static_cast<char>(k);
  });
  if (match == buttons.end()) {
    // An unmatched letter with Alt is taken, with a beep when acting; without Alt it is passed on.
    const bool alt = (modifiers & Qt::AltModifier) != 0;
    if (alt && act) beep();
    return alt;
  }
  if (act) {
    // Focus moves first, so the command's handler already finds it on the pressed button. Nothing
    // touches the buttons after the press, whose handler may change them.
    widgetOf(**match)->setFocus(Qt::ShortcutFocusReason);
    press(**match);
  }
  return true;
}

}  // namespace detail
}  // namespace platform::ui
