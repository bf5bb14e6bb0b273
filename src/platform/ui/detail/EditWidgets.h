// The widgets of edit controls: a QLineEdit (also a combo box's edit part) or, for
// multi-line edits, a QPlainTextEdit. EditCore holds what both share: the capacity and
// character filter applied to typed and pasted input, and the stored bytes that come
// back unchanged while the user has not edited the text.
#pragma once

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Edit.h"
#include "platform/ui/detail/Routed.h"

namespace platform::ui::detail {

class EditCore {
 public:
  virtual ~EditCore() = default;

  int capacity = 0;
  std::function<bool(unsigned char)> filter;

  // The text as Windows-1252 bytes: exactly what setBytes stored while the widget shows
  // it unchanged.
  std::string bytes() const;
  void setBytes(std::string_view text);
  // Types one byte as the user would; false (with a beep unless read-only) when refused.
  bool typeByte(unsigned char byte);
  // Pastes the clipboard as far as the capacity and the filter allow.
  void pasteLimited();
  // The edit's part of the default processing; nothing when the generic one applies.
  std::optional<Result> editDefault(Message message, WParam wParam, QEvent* event, EventTarget* target);

  virtual QString qtText() const = 0;
  virtual void qtSetText(const QString& text) = 0;
  virtual void qtInsert(const QString& text) = 0;
  virtual TextSelection qtSelection() const = 0;
  virtual void qtSetSelection(int start, int end) = 0;
  virtual void qtBackspace() = 0;
  virtual bool qtReadOnly() const = 0;
  virtual void qtSetReadOnly(bool readOnly) = 0;
  // The first line shown and scrolling by lines; a single-line edit has only line 0.
  virtual int qtFirstVisibleLine() const { return 0; }
  virtual void qtScrollLines(int) {}

 protected:
  virtual bool multiLine() const = 0;
  virtual bool uppercase() const = 0;
  virtual bool wantsReturn() const = 0;

 private:
  std::string original_;
  QString snapshot_;
};

class LineEditWidget : public Routed<QLineEdit>, public EditCore {
 public:
  enum class Part { Control, ComboEdit };
  LineEditWidget(Window* parentWindow, int id, unsigned style, QWidget* parent, Part part);

  Result defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target) override;
  std::string windowText() override { return bytes(); }
  void setWindowText(std::string_view text) override { setBytes(text); }
  Result dialogCode() override;
  void prepareColors() override;

  QString qtText() const override { return text(); }
  // Like a Windows edit, a new text is shown from its beginning, however long.
  void qtSetText(const QString& t) override {
    setText(t);
    setCursorPosition(0);
  }
  void qtInsert(const QString& t) override { insert(t); }
  TextSelection qtSelection() const override;
  void qtSetSelection(int start, int end) override;
  void qtBackspace() override { backspace(); }
  bool qtReadOnly() const override { return isReadOnly(); }
  void qtSetReadOnly(bool readOnly) override { setReadOnly(readOnly); }

 protected:
  bool multiLine() const override { return false; }
  bool uppercase() const override;
  bool wantsReturn() const override { return false; }

 private:
  Part part_;
  QPalette defaultPalette_;
};

class TextEditWidget : public Routed<QPlainTextEdit>, public EditCore {
 public:
  TextEditWidget(Window* parentWindow, int id, unsigned style, QWidget* parent);

  Result defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target) override;
  std::string windowText() override { return bytes(); }
  void setWindowText(std::string_view text) override { setBytes(text); }
  Result dialogCode() override;
  void prepareColors() override;

  QString qtText() const override { return toPlainText(); }
  // CR LF, the program's line break, is one line break on the screen.
  void qtSetText(const QString& t) override { setPlainText(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); }
  void qtInsert(const QString& t) override { insertPlainText(t); }
  TextSelection qtSelection() const override;
  void qtSetSelection(int start, int end) override;
  void qtBackspace() override;
  bool qtReadOnly() const override { return isReadOnly(); }
  void qtSetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
  int qtFirstVisibleLine() const override;
  void qtScrollLines(int lines) override;

  // The tooltip of each line, shown while the mouse rests on it.
  std::vector<QString> lineTips;

 protected:
  bool multiLine() const override { return true; }
  bool uppercase() const override;
  bool wantsReturn() const override;
  bool viewportEvent(QEvent* event) override;

 private:
  class Viewport : public EventTarget {
   public:
    explicit Viewport(TextEditWidget& edit) : edit_(edit) {}
    bool baseEvent(QEvent* event) override { return edit_.QPlainTextEdit::viewportEvent(event); }

   private:
    TextEditWidget& edit_;
  };
  Viewport viewport_{*this};
  QPalette defaultPalette_;
};

// The edit behaviour of a routed widget, or null.
EditCore* editCoreOf(RoutedWidget* routed);

// Applies colours a parent answered (or the defaults) to a widget's palette; repaints
// only when they change.
void applyColors(QWidget& widget, const QPalette& defaults, bool answered, const ColorRequest& request,
                 QPalette::ColorRole textRole, QPalette::ColorRole baseRole);

}  // namespace platform::ui::detail
