/*
 * Gives Qt's push, radio and check buttons the message behaviour of Windows buttons. Messages come
 * in through defaultProcessing, where buttonDefault answers the BM_ ones and the rest go on to
 * RoutedWidget; in the other direction Qt's signals become messages and parent notifications. The
 * program's caption stays in text_, and showCaption derives what Qt displays from it again after
 * each change of text or size.
 */
#include "platform/ui/detail/ButtonWidgets.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Bitmaps.h"
#include "platform/ui/detail/Text.h"

namespace platform::ui::detail {
namespace {

// The face bitmaps of a push button: id + 1000 normal, + 3000 pushed, + 5000 focused.
QPixmap faceOf(int id, bool pushed, bool focused) {
  if (id <= 0) return {};
  // Without a normal face the button has no bitmap at all, even if a pushed one exists. For id 7,
  // pushed and focused, 1007 must load first; then 3007 is preferred, then 5007, and 1007 is the
  // fallback.
  const QPixmap normal = loadBitmap(std::to_string(id + 1000));
  if (normal.isNull()) return {};
  if (pushed) {
    const QPixmap face = loadBitmap(std::to_string(id + 3000));
    if (!face.isNull()) return face;
  }
  if (focused) {
    const QPixmap face = loadBitmap(std::to_string(id + 5000));
    if (!face.isNull()) return face;
  }
  return normal;
}

}  // namespace

std::optional<Result> ButtonCore::buttonDefault(Message message, WParam wParam) {
  QAbstractButton& b = button();
  switch (message) {
    case BM_GETCHECK:
      return b.isChecked() ? 1 : 0;
    case BM_SETCHECK:
      setCheckedState(wParam != 0);
      return 0;
    case BM_GETSTATE:
      // A checked button that is held down answers 5.
      return (b.isDown() ? 4 : 0) | (b.isChecked() ? 1 : 0);
    case BM_SETSTATE:
      // Qt marks the button down before it emits pressed, so the BM_SETSTATE which that signal
      // delivers finds nothing to change; only a message sent by the program alters the state
      // here.
      if (b.isDown() != (wParam != 0)) {
        b.setDown(wParam != 0);
        b.update();
      }
      return 0;
    case BM_SETSTYLE:
      if (auto* push = qobject_cast<QPushButton*>(&b)) {
        // Any style other than exactly BS_DEFPUSHBUTTON takes the default mark away.
        push->setDefault(wParam == BS_DEFPUSHBUTTON);
        push->update();
      }
      return 0;
    default:
      return std::nullopt;
  }
}

void ButtonCore::setCheckedState(bool checked) {
  QAbstractButton& b = button();
  QButtonGroup* group = b.group();
  const bool exclusive = group != nullptr && group->exclusive();
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the one
  // call. Afterwards the group may have no checked button, which code asking for checkedButton()
  // must expect. Checking needs no such step, as the group unchecks the other button itself.
  if (exclusive && !checked) group->setExclusive(false);
  b.setChecked(checked);
  if (exclusive && !checked) group->setExclusive(true);
}

template <class QtButton>
ButtonWidget<QtButton>::ButtonWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent)
    : Routed<QtButton>(parentWindow, blueprint.id, blueprint.style, parent), kind_(blueprint.kind) {
  setWindowText(blueprint.text != nullptr ? blueprint.text : "");
  this->setFocusPolicy((blueprint.style & style::TabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
  if constexpr (std::is_same_v<QtButton, QPushButton>) {
    // Qt would otherwise let a focused push button in a QDialog become the default one; here only
    // the template style and BM_SETSTYLE decide that.
    this->setAutoDefault(false);
    this->setDefault((blueprint.style & style::DefaultButton) != 0);
  } else {
    this->setCheckable(true);
    // Radio buttons always belong to a button group, which alone decides what is
    // exclusive; the flag makes a screen reader hear a radio button, not a check box.
    this->setAutoExclusive(std::is_same_v<QtButton, QRadioButton>);
  }
  // A button that wears a face instead of a caption: the standard ones say what they do.
  if (blueprint.text == nullptr || *blueprint.text == '\0') {
    if (blueprint.id == IDOK) this->setAccessibleName(QStringLiteral("OK"));
    if (blueprint.id == IDCANCEL) this->setAccessibleName(QStringLiteral("Cancel"));
  }
  QObject::connect(this, &QAbstractButton::clicked, [this] { this->notifyParent(BN_CLICKED); });
  QObject::connect(this, &QAbstractButton::pressed, [this] { this->deliver(BM_SETSTATE, 1, 0, nullptr, nullptr); });
  QObject::connect(this, &QAbstractButton::released, [this] { this->deliver(BM_SETSTATE, 0, 0, nullptr, nullptr); });
}

template <class QtButton>
Result ButtonWidget<QtButton>::defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event,
                                                 EventTarget* target) {
  if (const auto result = buttonDefault(message, wParam)) return *result;
  return RoutedWidget::defaultProcessing(message, wParam, lParam, event, target);
}

template <class QtButton>
void ButtonWidget<QtButton>::setWindowText(std::string_view text) {
  text_ = text;
  showCaption();
}

template <class QtButton>
void ButtonWidget<QtButton>::showCaption() {
  // Qt reads a single '&' as a mnemonic mark, so a NoPrefix caption has each one doubled to show
  // it literally.
  QString caption = (this->controlStyle() & style::NoPrefix) != 0
                        ? toQt(text_).replace(QLatin1Char('&'), QStringLiteral("&&"))
                        : toQt(text_);
  if constexpr (std::is_same_v<QtButton, QPushButton>) {
    // A caption too wide for the button breaks at its middle space when two lines fit.
    const QFontMetrics metrics(this->font());
    // The space nearest the middle wins, the earlier one on a tie. In "Save all files" the middle
    // is 7 and the spaces are at 4 and 8, so the break replaces the one at 8.
    const int middle = static_cast<int>(caption.size()) / 2;
    const int before = static_cast<int>(caption.lastIndexOf(QLatin1Char(' '), middle));
    const int after = static_cast<int>(caption.indexOf(QLatin1Char(' '), middle));
    const int space = before < 0 ? after : after < 0 ? before : (middle - before <= after - middle ? before : after);
    // A result of -1 means no space was found, and a break at 0 would leave the first line empty.
    if (space > 0 && metrics.horizontalAdvance(caption) > this->width() - 4 &&
        this->height() >= 2 * metrics.lineSpacing() + 6)
      caption[space] = QLatin1Char('\n');
  }
  this->setText(caption);
}

template <class QtButton>
void ButtonWidget<QtButton>::resizeEvent(QResizeEvent* event) {
  QtButton::resizeEvent(event);
  // Starting again from text_ lets a caption broken for a narrow button return to one line when
  // the button grows.
  showCaption();
}

template <class QtButton>
Result ButtonWidget<QtButton>::dialogCode() {
  if constexpr (std::is_same_v<QtButton, QPushButton>) {
    // DialogKeys::enter looks for either of these two bits to tell that Enter should run the
    // focused button itself.
    return DLGC_BUTTON | (this->isDefault() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
  } else if constexpr (std::is_same_v<QtButton, QRadioButton>) {
    return DLGC_BUTTON | DLGC_RADIOBUTTON;
  } else {
    return DLGC_BUTTON;
  }
}

template <class QtButton>
void ButtonWidget<QtButton>::paintEvent(QPaintEvent* event) {
  if constexpr (std::is_same_v<QtButton, QPushButton>) {
    // Custom buttons use this same widget class but keep Qt's painting, whatever bitmaps exist for
    // their id. A face is stretched to the whole button and replaces caption and frame.
    if (kind_ == ControlKind::PushButton) {
      const QPixmap face = faceOf(this->controlId(), this->isDown(), this->hasFocus());
      if (!face.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(this->rect(), face);
        return;
      }
    }
  }
  QtButton::paintEvent(event);
}

// The member templates are defined in this source file, so each button type used elsewhere has to
// be instantiated here.
template class ButtonWidget<QPushButton>;
template class ButtonWidget<QRadioButton>;
template class ButtonWidget<QCheckBox>;

// A cross cast between unrelated bases, so it needs the runtime type; it gives null for a null
// pointer or a widget that is not a button.
ButtonCore* buttonCoreOf(RoutedWidget* routed) { return dynamic_cast<ButtonCore*>(routed); }

}  // namespace platform::ui::detail
