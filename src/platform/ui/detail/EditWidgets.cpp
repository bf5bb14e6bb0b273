/*
 * Makes Qt's single-line and multi-line editors behave as Windows edit controls working in bytes.
 * EditCore holds the common rules and reaches the actual widget through its qt... methods. A key
 * arrives at editDefault as a key-down step and a character step; typed and pasted text then
 * passes through typeByte or pasteLimited, where filter, upper case and capacity apply. The two
 * widget classes add styles, colours, selection and the dialog code that tells the dialog keyboard
 * which keys to leave alone.
 */
#include "platform/ui/detail/EditWidgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>
#include <QToolTip>
#include <QHelpEvent>
#include <cstdlib>
#include <limits>

#include "platform/base/AsciiCase.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PointerMessages.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/Text.h"

namespace platform::ui::detail {
namespace {

// The ends of a selection may come in either order.
int selectedLength(const TextSelection& s) { return std::abs(s.end - s.start); }

}  // namespace

std::string EditCore::bytes() const {
  const QString now = qtText();
  // While the text is the one last set, the program gets its exact bytes back, including any that
  // the conversion to Qt and back would change.
  if (now == snapshot_) return original_;
  std::string text = fromQt(now);
  if (!multiLine()) return text;
  // A multi-line edit holds its line breaks as CR LF, as the program stores them.
  std::string withCrLf;
  withCrLf.reserve(text.size());
  for (char c : text) {
    // After an edit, "a", a line break and "b" come back as four bytes, with CR before LF.
    if (c == '\n') withCrLf += '\r';
    withCrLf += c;
  }
  return withCrLf;
}

void EditCore::setBytes(std::string_view text) {
  original_ = text;
  qtSetText(toQt(text));
  // Read back from the widget rather than taken from the argument, because Qt may normalise the
  // text, such as its line breaks, and bytes() compares with what the widget reports.
  snapshot_ = qtText();
}

bool EditCore::typeByte(unsigned char byte) {
  if (qtReadOnly()) return false;
  // The filter sees the byte as typed, before it is made upper case.
  if (filter && !filter(byte)) {
    beep();
    return false;
  }
  if (uppercase()) byte = platform::upperAscii(byte);
  // The selection will be replaced, so it does not count. At capacity 10 with 10 characters,
  // typing is refused when nothing is selected (11), but accepted with 3 selected (8). A capacity
  // of 0 sets no limit.
  if (capacity > 0 && qtText().size() - selectedLength(qtSelection()) + 1 > capacity) {
    beep();
    return false;
  }
  qtInsert(byte == '\r' ? QStringLiteral("\n") : toQt(std::string(1, static_cast<char>(byte))));
  return true;
}

void EditCore::pasteLimited() {
  if (qtReadOnly()) return;
  QString clip = QGuiApplication::clipboard()->text();
  // A single-line edit takes only the first line: "one", CR, LF, "two" is cut to "one".
  if (!multiLine()) clip = clip.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0);
  bool refused = false;
  std::string accepted;
  for (QChar c : clip) {
    const auto byte = byteOf(c);
    // Characters without a byte in the code page, or refused by the filter, are dropped one by one
    // and the rest is still pasted.
    if (!byte || (filter && !filter(*byte))) {
      refused = true;
      continue;
    }
    accepted += static_cast<char>(uppercase() ? platform::upperAscii(*byte) : *byte);
  }
  if (capacity > 0) {
    // With capacity 10, 8 characters and 3 of them selected, 5 more fit. The text may already
    // exceed the capacity, as setBytes does not check it; without the lower bound of 0 the
    // negative room would become a huge unsigned number.
    const auto room = static_cast<std::size_t>(
        std::max<qsizetype>(0, capacity - (qtText().size() - selectedLength(qtSelection()))));
    if (accepted.size() > room) {
      accepted.resize(room);
      refused = true;
    }
  }
  // When nothing is accepted, the selected text stays instead of being replaced by nothing.
  if (!accepted.empty()) qtInsert(toQt(accepted));
  if (refused) beep();
}

std::optional<Result> EditCore::editDefault(Message message, WParam wParam, QEvent* event, EventTarget* target) {
  // Only a real key press can be handed on to Qt; the same message sent by the program has no
  // event, so it must be carried out by other means.
  const bool fromKey = event != nullptr && target != nullptr && event->type() == QEvent::KeyPress;
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      if (!fromKey) return std::nullopt;
      auto& key = static_cast<QKeyEvent&>(*event);
      if (typedCharacter(key) == -2) {
        // A character the code page cannot hold is refused like a filtered one.
        if (!qtReadOnly()) beep();
        return 0;
      }
      // Ctrl+V pastes in its character step (22); only Shift+Insert pastes here.
      if (key.matches(QKeySequence::Paste) && !typesCharacter(key)) {
        pasteLimited();
        return 0;
      }
      return std::nullopt;
    }
    case WM_CHAR: {
      const auto byte = static_cast<unsigned char>(wParam);
      // Printable bytes, including those above 0x7F, are typed; control codes and 0x7F go to the
      // switch.
      if (byte >= 0x20 && byte != 0x7F) {
        typeByte(byte);
        return 0;
      }
      switch (byte) {
        case 22:  // Ctrl+V
          pasteLimited();
          return 0;
        case '\r':
        case '\t':
          // A single-line edit swallows both. Enter breaks the line only with the WantReturn
          // style, while Tab needs no style once it gets this far.
          if (multiLine() && (byte == '\t' || wantsReturn())) typeByte(byte);
          return 0;
        case '\n':  // Ctrl+Enter: a new line in a multi-line edit whatever its style
          if (multiLine()) typeByte('\r');
          return 0;
        case 8:
          if (qtReadOnly()) return 0;
          if (fromKey) {
            target->baseEvent(event);
          } else {
            qtBackspace();
          }
          return 0;
        default:
          // Ctrl+A, C, X, Z, Y: the edit's own select, copy, cut, undo and redo.
          if (fromKey) target->baseEvent(event);
          return 0;
      }
    }
    default:
      return std::nullopt;
  }
}

void applyColors(QWidget& widget, const QPalette& defaults, bool answered, const ColorRequest& request,
                 QPalette::ColorRole textRole, QPalette::ColorRole baseRole) {
  // Starting from the defaults brings the original colours back when a request is no longer
  // answered.
  QPalette palette = defaults;
  if (answered) {
    const Rgb text = request.textColor;
    Rgb base = request.backgroundColor;
    // Transparent text shows what lies under it, so the brush colour takes the place of the
    // background colour.
    if (request.backgroundMode == BackgroundMode::Transparent && request.brush.style == BrushStyle::Solid) {
      base = request.brush.color;
    }
    palette.setColor(textRole, QColor(text.red, text.green, text.blue));
    palette.setColor(baseRole, QColor(base.red, base.green, base.blue));
  }
  // This runs while painting, and setting a palette asks for another paint; without the comparison
  // the widget would repaint endlessly.
  if (palette != widget.palette()) widget.setPalette(palette);
}

LineEditWidget::LineEditWidget(Window* parentWindow, int id, unsigned style, QWidget* parent, Part part)
    : Routed<QLineEdit>(parentWindow, id, style, parent), part_(part) {
  // Lifts Qt's own limit of 32767 characters, leaving the limit to capacity.
  setMaxLength(std::numeric_limits<int>::max());
  setReadOnly((style & style::ReadOnly) != 0);
  if (part == Part::Control) setFrame((style & style::Border) != 0);
  // Qt's context menu and dropped text would insert without passing the filter and capacity
  // checks.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAcceptDrops(false);
  setDragEnabled(false);
  defaultPalette_ = palette();
  if (part == Part::Control) {
    QObject::connect(this, &QLineEdit::textChanged, [this] { notifyParent(EN_CHANGE); });
  } else {
    // Unlike textChanged, textEdited is not emitted by setText, so a text set that way sends no
    // CBN_EDITCHANGE.
    QObject::connect(this, &QLineEdit::textEdited, [this] { notifyParent(CBN_EDITCHANGE); });
  }
}

Result LineEditWidget::defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event,
                                         EventTarget* target) {
  if (const auto result = editDefault(message, wParam, event, target)) return *result;
  return RoutedWidget::defaultProcessing(message, wParam, lParam, event, target);
}

// Letters and arrows stay with the edit, while Tab, Enter and Escape are left to the dialog.
Result LineEditWidget::dialogCode() { return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS; }

void LineEditWidget::prepareColors() {
  ColorRequest request;
  request.kind = ColorKind::Edit;
  bool answered = false;
  if (part_ == Part::ComboEdit && owner() != nullptr) {
    // The edit part of a combo box asks the combo box, which asks its parent by default.
    request.controlId = controlId();
    request.control = owner();
    answered = sendPointer(*owner(), WM_CTLCOLOR, request) != 0;
  } else {
    answered = requestColors(request);
  }
  applyColors(*this, defaultPalette_, answered, request, QPalette::Text, QPalette::Base);
}

TextSelection LineEditWidget::qtSelection() const {
  // Qt reports a selection start of -1 when nothing is selected, so the caret position serves as
  // both ends.
  if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
  const int start = selectionStart();
  return {start, start + static_cast<int>(selectedText().size())};
}

void LineEditWidget::qtSetSelection(int start, int end) {
  const int length = static_cast<int>(text().size());
  start = std::clamp(start, 0, length);
  // A negative end means the end of the text, so (0, -1) selects everything.
  end = end < 0 ? length : std::clamp(end, 0, length);
  if (start == end) {
    deselect();
    setCursorPosition(end);
  } else {
    // A start beyond the end gives a negative length, which Qt takes as a selection running
    // backwards.
    setSelection(start, end - start);
  }
}

bool LineEditWidget::uppercase() const { return (controlStyle() & style::Uppercase) != 0; }

TextEditWidget::TextEditWidget(Window* parentWindow, int id, unsigned style, QWidget* parent)
    : Routed<QPlainTextEdit>(parentWindow, id, style, parent) {
  setTabChangesFocus(true);
  setLineWrapMode((style & style::AutoHScroll) != 0 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  setReadOnly((style & style::ReadOnly) != 0);
  setFrameShape((style & style::Border) != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
  setVerticalScrollBarPolicy((style & style::VScroll) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The alignment is set on the document as its default, so it holds for later text as well.
  if ((style & style::RightAligned) != 0) document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAcceptDrops(false);
  defaultPalette_ = palette();
  QObject::connect(this, &QPlainTextEdit::textChanged, [this] { notifyParent(EN_CHANGE); });
  QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, [this] { notifyParent(EN_VSCROLL); });
}

// Unwrapped lines scroll one scroll-bar step each.
int TextEditWidget::qtFirstVisibleLine() const { return verticalScrollBar()->value(); }

// Negative counts scroll up; the scroll bar keeps the value within its range.
void TextEditWidget::qtScrollLines(int lines) { verticalScrollBar()->setValue(verticalScrollBar()->value() + lines); }

Result TextEditWidget::defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event,
                                         EventTarget* target) {
  if (const auto result = editDefault(message, wParam, event, target)) return *result;
  return RoutedWidget::defaultProcessing(message, wParam, lParam, event, target);
}

Result TextEditWidget::dialogCode() {
  // With WantReturn the edit claims all keys, so runDialogKey leaves it Tab and Escape as well as
  // Enter.
  return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (wantsReturn() ? DLGC_WANTALLKEYS : 0);
}

void TextEditWidget::prepareColors() {
  ColorRequest request;
  request.kind = ColorKind::Edit;
  const bool answered = requestColors(request);
  applyColors(*this, defaultPalette_, answered, request, QPalette::Text, QPalette::Base);
}

TextSelection TextEditWidget::qtSelection() const {
  const QTextCursor cursor = textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd()};
}

void TextEditWidget::qtSetSelection(int start, int end) {
  QTextCursor cursor = textCursor();
  const int length = static_cast<int>(toPlainText().size());
  // Qt rejects a cursor position outside the text, hence the clamping. The first call places the
  // anchor and the second moves only the caret.
  cursor.setPosition(std::clamp(start, 0, length));
  cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TextEditWidget::qtBackspace() {
  QTextCursor cursor = textCursor();
  // Deletes the selection instead when there is one.
  cursor.deletePreviousChar();
  setTextCursor(cursor);
}

bool TextEditWidget::uppercase() const { return (controlStyle() & style::Uppercase) != 0; }

bool TextEditWidget::wantsReturn() const { return (controlStyle() & style::WantReturn) != 0; }

bool TextEditWidget::viewportEvent(QEvent* event) {
  // Qt delivers the mouse and paint events of a scrolling editor to its viewport, so they have to
  // be caught here.
  if (isViewportMouseEvent(*event)) return route(event, viewport_);
  if (event->type() == QEvent::ToolTip) {
    const auto& help = static_cast<QHelpEvent&>(*event);
    // Counts paragraphs, so a long line that wraps has one tip for all its rows.
    const auto line = static_cast<std::size_t>(cursorForPosition(help.pos()).blockNumber());
    if (line < lineTips.size() && !lineTips[line].isEmpty()) {
      QToolTip::showText(help.globalPos(), lineTips[line], viewport());
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  // The colours must be in place before Qt paints with them.
  if (event->type() == QEvent::Paint) prepareColors();
  return QPlainTextEdit::viewportEvent(event);
}

// Gives null for a widget that is not an edit, as well as for a null pointer.
EditCore* editCoreOf(RoutedWidget* routed) { return dynamic_cast<EditCore*>(routed); }

}  // namespace platform::ui::detail
