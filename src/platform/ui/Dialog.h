// A dialog built from a DialogTemplate: its controls are made in template order (which is
// the tab order) and program control objects bound by id (Control.h) attach to them.
// `execute` runs it modally, `create` makes it modeless (a child inside its parent when
// the template says so). Keyboard handling is that of Windows dialogs: Tab and Shift+Tab,
// arrows within a group, Enter presses the focused push button or else the default one,
// Escape is the IDCANCEL command (the dialog decides whether it closes), Alt+letter
// and, on controls that take no characters, the plain letter activate mnemonics ("&")
// (a static's mnemonic focuses the next control).
//
// A modal dialog takes part in the polite end (ProgramEnd.h) by itself: it is ended
// through endForProgramEnd(), which cancels it unless the dialog overrides it (a dialog
// that holds the user's work files it there, as its OK would, without asking anything).
// Started while the program ends, it is built but never shown, and ended the same way.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"

namespace platform::ui {

class Control;
namespace detail {
struct DialogData;
struct DialogAccess;
}

class Dialog : public Window {
 public:
  // The template must outlive the dialog (templates are constant tables).
  Dialog(Window* parent, const DialogTemplate& dialogTemplate);
  ~Dialog() override;

  // Runs the dialog modally until endDialog; returns the ending id (IDCANCEL when the
  // dialog could not be made). The widget is destroyed before this returns.
  int execute();
  // The program is ending politely: end the modal dialog (endDialog) without asking the
  // user anything. The base ends it with IDCANCEL; one that is still running afterwards
  // is ended with IDCANCEL all the same.
  virtual void endForProgramEnd();
  // Makes the dialog modeless: its controls, the bound controls' setUp, then setUp().
  // Shown at once when the template has dialogStyle::Visible.
  void create();
  // Ends a modal dialog with `id`; a modeless dialog is destroyed.
  void endDialog(int id);
  // The base closes a modal dialog on IDOK and IDCANCEL (with canClose for IDOK) and
  // otherwise does nothing; override to handle the buttons.
  void command(int id) override;

  const DialogTemplate& dialogTemplate() const;
  // The template's resource name.
  std::string_view name() const;
  // True while execute() runs.
  bool isModal() const;

  // The control object bound to `id`, or null.
  Control* control(int id) const;
  // Items of the template by id, bound or not.
  std::string itemText(int id) const;
  void setItemText(int id, std::string_view text);
  void enableItem(int id);
  void disableItem(int id);
  bool isItemEnabled(int id) const;
  void focusItem(int id);
  // The item's outer rectangle in screen pixels, if the item exists.
  std::optional<Rect> itemRect(int id) const;
  // The id of the item with the focus, or 0.
  int focusedItem() const;

  // The platform's dialog state, for platform/ui and platform/testing, which reach it
  // through detail::DialogAccess (detail/DialogData.h).
  detail::DialogData& data(Badge<detail::DialogAccess>) const { return *data_; }

 private:
  std::unique_ptr<detail::DialogData> data_;
};

}  // namespace platform::ui
