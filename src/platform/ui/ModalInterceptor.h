// The seam through which the test driver (platform/testing) takes over everything that
// would wait for the user: modal dialogs, message boxes, the file and font dialogs, the
// help window and the abort dialog of printing (while one is installed the printer is
// always a PDF file). The program never uses it; without an interceptor the real windows
// appear. A polite end (ProgramEnd.h) still unwinds what the interceptor holds: it never
// asks the interceptor for a box or dialog once the program is ending.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/FileDialog.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/MessageBox.h"

namespace platform::ui {

class Dialog;
class Window;

struct MessageBoxRequest {
  Window* owner = nullptr;
  std::string text;
  std::string caption;
  unsigned flags = 0;
  MessageBoxKind kind = MessageBoxKind::Program;
};

class ModalInterceptor {
 public:
  virtual ~ModalInterceptor() = default;
  // A modal dialog is shown and its loop is about to run. The interceptor must make sure
  // the dialog ends (endDialog) from the event loop.
  virtual void dialogStarted(Dialog& dialog) = 0;
  // Answers a message box instead of showing it.
  virtual int messageBox(const MessageBoxRequest& request) = 0;
  // A box a polite end did not show (ProgramEnd.h): it went to standard error, answered.
  virtual void messageBoxAtEnd(const MessageBoxRequest& request, int answer) {
    (void)request;
    (void)answer;
  }
  // Answers an open-file or save-file dialog.
  virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
  // Takes a help request instead of opening the help window.
  virtual void showHelp(Window* owner, std::string_view fileName) = 0;
  // Answers the font dialog: the font chosen, or nothing for Cancel.
  virtual std::optional<LogFont> chooseFont(Window* owner, const LogFont& start) = 0;
  // Answers the abort dialog of a print job after `pagesPrinted` pages, while it says
  // `progress` ("Printing page 2 of 3"): true stops it.
  virtual bool abortPrinting(int pagesPrinted, std::string_view progress) = 0;
};

// Installs `interceptor` (null: none); returns the previous one.
ModalInterceptor* setModalInterceptor(ModalInterceptor* interceptor);
ModalInterceptor* modalInterceptor();

}  // namespace platform::ui
