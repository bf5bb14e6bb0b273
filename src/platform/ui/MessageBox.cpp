/*
 * Turns a flag word into a modal QMessageBox and the user's choice into an ID. Both public box
 * functions end in show, which tries three sources for the answer in a fixed order: the polite-end
 * answer, then an installed interceptor, then a real box run by exec. For a real box, the pairs
 * from buttonsOf tie each Qt button to the ID returned for it.
 */
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Message.h"
#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/ProgramEndControl.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int id;
};

// The order of the pairs matters, because show picks the default button by index. A button value
// without a case, such as 0x0006, gets a lone OK.
std::vector<ButtonChoice> buttonsOf(unsigned flags) {
  switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
      return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon iconOf(unsigned flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int show(Window* owner, std::string_view text, std::string_view caption, unsigned flags, MessageBoxKind kind) {
  // The request holds its own copies of both texts, so the interceptor gets complete strings
  // rather than views into the caller's buffers.
  const MessageBoxRequest request{owner, std::string(text), std::string(caption), flags, kind};
  // A polite end shows nothing modal: the box is said on standard error and answered.
  if (programEnding()) {
    detail::reportAtEnd(caption, text);
    const int answer = politeEndAnswer(flags);
    if (ModalInterceptor* interceptor = modalInterceptor()) interceptor->messageBoxAtEnd(request, answer);
    return answer;
  }
  if (ModalInterceptor* interceptor = modalInterceptor()) return interceptor->messageBox(request);
  QWidget* parent = owner != nullptr ? detail::implOf(*owner).topLevelWidget() : nullptr;
  QMessageBox box(iconOf(flags), detail::toQt(caption), detail::withLineBreaks(text), QMessageBox::NoButton, parent);
  const std::vector<ButtonChoice> choices = buttonsOf(flags);
  std::vector<std::pair<QAbstractButton*, int>> buttons;
  for (const ButtonChoice& choice : choices) buttons.emplace_back(box.addButton(choice.button), choice.id);
  // MB_YESNO | MB_DEFBUTTON2 (0x0104) gives index 1, the No button. The size check keeps a
  // one-button box at index 0.
  const std::size_t defaultIndex = (flags & MB_DEFBUTTON2) != 0 && buttons.size() > 1 ? 1 : 0;
  box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex].first));
  std::optional<int> politeAnswer;
  // The callback closes the box without a button press. It stores the answer before done makes
  // exec return. Both captured variables are declared before the scope, so they outlive it.
  const ModalScope level([&] {
    politeAnswer = politeEndAnswer(flags);
    box.done(0);
  });
  box.exec();
  // This must come before the button search: a box closed by the callback would otherwise fall
  // through to the last line's answer.
  if (politeAnswer) return *politeAnswer;
  for (const auto& [button, id] : buttons) {
    if (box.clickedButton() == button) return id;
  }
  // Reached when Qt reports none of the listed buttons as clicked: a lone OK box answers IDOK, the
  // others IDCANCEL.
  return choices.size() == 1 ? choices.front().id : IDCANCEL;
}

}  // namespace

int messageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags) {
  return show(owner, text, caption, flags, MessageBoxKind::Program);
}

int systemMessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags) {
  beep();
  return show(owner, text, caption, flags, MessageBoxKind::System);
}

void beep() {
  // Without an application object the beep is skipped silently.
  if (QCoreApplication::instance() != nullptr) QApplication::beep();
}

}  // namespace platform::ui
