/*
 * Draws the decorations and the dialog surface by hand and sets up the progress bar. Statics,
 * panels and dialog surfaces first send a ColorRequest through requestColors(), and each has its
 * own default for a request that goes unanswered. A dialog fills its background in
 * eraseBackground(), so its paintEvent() adds nothing but the border. The dialog widget also turns
 * WM_CLOSE into the Cancel command and chooses which control receives the focus.
 */
#include "platform/ui/detail/PaintedWidgets.h"

#include <QPainter>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/detail/AccessibleNames.h"
#include "platform/ui/detail/Bitmaps.h"
#include "platform/ui/detail/DialogData.h"
#include "platform/ui/detail/DisabledText.h"
#include "platform/ui/detail/Text.h"

namespace platform::ui::detail {
namespace {

QColor qtColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

const QColor kShadow(128, 128, 128);
const QColor kLight(255, 255, 255);
const QColor kPanelFace(192, 192, 192);

// Centered is tested first, so it wins when RightAligned is set as well. Without NoPrefix an
// ampersand marks a mnemonic: "&Name" is drawn as Name with the N underlined.
int textFlags(unsigned controlStyle) {
  int flags = Qt::AlignTop | Qt::TextWordWrap;
  if ((controlStyle & style::Centered) != 0) {
    flags |= Qt::AlignHCenter;
  } else if ((controlStyle & style::RightAligned) != 0) {
    flags |= Qt::AlignRight;
  } else {
    flags |= Qt::AlignLeft;
  }
  if ((controlStyle & style::NoPrefix) == 0) flags |= Qt::TextShowMnemonic;
  return flags;
}

}  // namespace

// A null template text is stored as an empty string. text_ must be set before
// nameForScreenReaders() runs, because that reads it.
DecorationWidget::DecorationWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent)
    : Routed<QLabel>(parentWindow, blueprint.id, blueprint.style, parent), kind_(blueprint.kind), text_(blueprint.text ? blueprint.text : "") {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  nameForScreenReaders();
}

// The text is kept in text_ and not handed to the QLabel, so the spoken name and the repaint have
// to be triggered here.
void DecorationWidget::setWindowText(std::string_view text) {
  text_ = text;
  nameForScreenReaders();
  update();
}

void DecorationWidget::nameForScreenReaders() {
  // A static reads as its text, and so does a panel's title; pictures only decorate.
  if (isLabel(kind_, text_)) setAccessibleName(toQt(accessibleNameOfLabel(text_)));
}

void DecorationWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  switch (kind_) {
    case ControlKind::ShadedPanel:
      paintPanel(painter);
      break;
    case ControlKind::Frame:
      paintFrame(painter);
      break;
    case ControlKind::Divider:
      paintDivider(painter);
      break;
    case ControlKind::Picture:
      paintPicture(painter);
      break;
    default:
      paintStatic(painter);
      break;
  }
}

void DecorationWidget::paintStatic(QPainter& painter) {
  ColorRequest request;
  request.kind = ColorKind::Static;
  const bool answered = requestColors(request);
  // The brush fills the whole widget, while the opaque background further down covers just the box
  // around the text, so this fill has to come first.
  if (answered && request.brush.style == BrushStyle::Solid) painter.fillRect(rect(), qtColor(request.brush.color));
  const QString text = withLineBreaks(text_);
  const int flags = textFlags(controlStyle());
  QRect area = rect();
  // Keeps the text off the border line: a static of 100 by 20 pixels leaves 96 by 18 for its text.
  if ((controlStyle() & style::Border) != 0) area.adjust(2, 1, -2, -1);
  if (answered && request.backgroundMode == BackgroundMode::Opaque && !text.isEmpty()) {
    painter.fillRect(painter.boundingRect(area, flags, text), qtColor(request.backgroundColor));
  }
  // The requested text colour applies to an enabled static only; the fills above are the same in
  // both states.
  if (isEnabled()) {
    painter.setPen(answered ? qtColor(request.textColor) : palette().color(QPalette::WindowText));
    painter.drawText(area, flags, text);
  } else {
    drawDisabledText(painter, area, flags, text);
  }
  if ((controlStyle() & style::Border) != 0) {
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel beyond the rectangle's size, so without the -1 the right and
    // bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void DecorationWidget::paintPanel(QPainter& painter) {
  ColorRequest request;
  request.kind = ColorKind::Dialog;
  // The request is of the same kind as the one for a dialog's background but travels as a
  // different message, so the parent can tell the two apart.
  const bool answered = requestColors(request, shadeColorMessage());
  const QColor face = answered && request.brush.style == BrushStyle::Solid ? qtColor(request.brush.color) : kPanelFace;
  painter.fillRect(rect(), face);
  // Recessed: shadow on the top and left, light on the bottom and right.
  const int r = width() - 1;
  const int b = height() - 1;
  painter.setPen(kShadow);
  painter.drawLine(0, 0, r, 0);
  painter.drawLine(0, 0, 0, b);
  painter.setPen(kLight);
  // The light lines start at 1, which leaves the top right and bottom left corner pixels in
  // shadow.
  painter.drawLine(1, b, r, b);
  painter.drawLine(r, 1, r, b);
  if (!text_.empty()) {
    painter.setPen(answered ? qtColor(request.textColor) : QColor(Qt::black));
    painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, toQt(text_));
  }
}

void DecorationWidget::paintFrame(QPainter& painter) {
  QColor color = Qt::black;
  // The later test wins: grey when both bits are set, black when neither is.
  if ((controlStyle() & style::WhiteFrame) != 0) color = Qt::white;
  if ((controlStyle() & style::GrayFrame) != 0) color = kShadow;
  painter.setPen(color);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DecorationWidget::paintDivider(QPainter& painter) {
  // Two adjoining lines look like a groove: a vertical divider 4 pixels wide gets its shadow at x
  // = 2 and its light at x = 3.
  if ((controlStyle() & style::Vertical) != 0) {
    const int x = width() / 2;
    painter.setPen(kShadow);
    painter.drawLine(x, 0, x, height() - 1);
    painter.setPen(kLight);
    painter.drawLine(x + 1, 0, x + 1, height() - 1);
  } else {
    const int y = height() / 2;
    painter.setPen(kShadow);
    painter.drawLine(0, y, width() - 1, y);
    painter.setPen(kLight);
    painter.drawLine(0, y + 1, width() - 1, y + 1);
  }
}

void DecorationWidget::paintPicture(QPainter& painter) {
  // An empty text means that the name is derived from the control id: id 12 loads "1012". A null
  // pixmap draws nothing.
  const QPixmap picture = loadBitmap(text_.empty() ? std::to_string(controlId() + 1000) : text_);
  if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
}

ProgressWidget::ProgressWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent)
    : Routed<QProgressBar>(parentWindow, blueprint.id, blueprint.style, parent) {
  setRange(0, 100);
  // A new QProgressBar has no valid value yet, so this gives it a defined start.
  setValue(0);
  setTextVisible(false);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

// The dialog is passed as its own parent window, so the colour request in eraseBackground() goes
// to the dialog itself.
DialogWidget::DialogWidget(Window& dialog, QWidget* parent, Qt::WindowFlags flags, bool bordered)
    : Routed<QWidget>(&dialog, 0, 0, parent, flags), bordered_(bordered) {
  setFocusPolicy(Qt::NoFocus);
}

Result DialogWidget::defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event,
                                       EventTarget* target) {
  if (message == WM_CLOSE) {
    // As on Windows, closing a dialog is its Cancel command.
    if (owner() != nullptr) owner()->send(WM_COMMAND, IDCANCEL, 0);
    return 0;
  }
  return RoutedWidget::defaultProcessing(message, wParam, lParam, event, target);
}

// Anything but a solid brush counts as no answer, and the palette's window colour is used. The
// result is true in either case, because the surface has been filled.
bool DialogWidget::eraseBackground(DeviceContext& dc) {
  ColorRequest request;
  request.kind = ColorKind::Dialog;
  const bool answered = requestColors(request);
  const QColor fallback = palette().color(QPalette::Window);
  const Rgb color = answered && request.brush.style == BrushStyle::Solid
                        ? request.brush.color
                        : Rgb{static_cast<std::uint8_t>(fallback.red()), static_cast<std::uint8_t>(fallback.green()),
                              static_cast<std::uint8_t>(fallback.blue())};
  dc.fillRect({0, 0, width(), height()}, Brush::solid(color));
  return true;
}

// Tries the control that last had the focus, then the first usable tab stop in item order, then
// the surface itself. isVisibleTo() asks whether a control would show once the dialog does, so
// this also works before the dialog is on screen.
void DialogWidget::takeFocus() {
  QWidget* remembered = focusWidget();
  if (remembered != nullptr && remembered != this && isAncestorOf(remembered) && remembered->isEnabled() &&
      remembered->isVisibleTo(this)) {
    remembered->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (auto* dialog = dynamic_cast<Dialog*>(owner())) {
    for (const DialogItem& item : dataOf(*dialog).items) {
      if (item.widget && (item.blueprint->style & style::TabStop) != 0 && item.widget->isEnabled() &&
          item.widget->isVisibleTo(this)) {
        item.widget->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
  }
  // setFocus() works despite the NoFocus policy, which only rules out focus by Tab or click.
  setFocus(Qt::OtherFocusReason);
}

void DialogWidget::paintEvent(QPaintEvent*) {
  if (!bordered_) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace platform::ui::detail
