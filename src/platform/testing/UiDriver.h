// The driver of window tests. While a UiDriver exists, modal dialogs, message boxes, the
// file dialog and the help window do not wait for a user: they are answered from the
// script the test gives, in the order given per name, and every message box is recorded.
// A dialog or box that the script does not expect fails the test and is closed, so no
// test can hang; expectations never met fail the test when the driver goes away.
//
//   UiDriver ui;
//   ui.expectDialog("DETAIL_DLG").run([&](Dialog& d) { typeKeys("Dune"); }).endWith(IDOK);
//   ui.expectMessageBox("ERROR").answer(IDYES);
//
// A test ends the program politely while a box or dialog is up as a logout does: the
// expectation's endProgramWhileShown(n) holds it open and raises n signals (SIGTERM,
// SIGHUP, SIGINT in turn; the first at once, each further one on a later turn of the
// event loop, so they land while the program unwinds and closes). The polite end then
// answers or ends it (ProgramEnd.h); boxes it did not show are in messageBoxesAtEnd().
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/ModalInterceptor.h"

class QObject;

namespace platform::ui {
class Dialog;
class Window;
}  // namespace platform::ui

namespace platform::testing {

using platform::ui::Dialog;
using platform::ui::Window;

// The one application object of a test process, made on first use (offscreen).
platform::ui::Application& testApplication();

struct RecordedMessageBox {
  Window* owner = nullptr;
  std::string text;
  std::string caption;
  unsigned icon = 0;     // MB_ICON* bits
  unsigned buttons = 0;  // MB_OK, MB_YESNO ...
  platform::ui::MessageBoxKind kind = platform::ui::MessageBoxKind::Program;
  int answer = 0;
};

using RecordedFileDialog = platform::ui::FileDialogRequest;

struct RecordedHelp {
  Window* owner = nullptr;
  std::string fileName;
};

class DialogExpectation {
 public:
  // Runs `action` inside the dialog, from its event loop, once it is shown.
  DialogExpectation& run(std::function<void(Dialog&)> action);
  // Ends the dialog with `id` after the action (if it did not end the dialog itself).
  DialogExpectation& endWith(int id);
  // After the action, the program is ended politely by `signalCount` signals.
  DialogExpectation& endProgramWhileShown(int signalCount = 1);

 private:
  friend class UiDriver;
  std::string nameOrCaption;
  std::function<void(Dialog&)> action;
  std::optional<int> endId;
  int signalCount = 0;
  bool met = false;
};

class MessageBoxExpectation {
 public:
  // Answers with `id` (the default: the box's first button).
  MessageBoxExpectation& answer(int id);
  // Matches only a box with exactly this text.
  MessageBoxExpectation& withText(std::string_view text);
  // Holds the box up while `signalCount` signals end the program; the polite end answers it.
  MessageBoxExpectation& endProgramWhileShown(int signalCount = 1);

 private:
  friend class UiDriver;
  std::string caption;
  std::optional<std::string> text;
  std::optional<int> answerId;
  int signalCount = 0;
  bool met = false;
};

class UiDriver : public platform::ui::ModalInterceptor {
 public:
  UiDriver();
  ~UiDriver() override;
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // A modal dialog whose resource name or caption is `nameOrCaption`.
  DialogExpectation& expectDialog(std::string_view nameOrCaption);
  // A message box with this caption.
  MessageBoxExpectation& expectMessageBox(std::string_view caption);
  // The next file dialog (open or save) answers `name`, or nothing (cancel).
  void expectFileDialog(std::optional<std::string> name);
  // The next font dialog answers `font`, or nothing (cancel).
  void expectFontDialog(std::optional<platform::ui::LogFont> font);
  // The abort dialog of printing is pressed once `pages` pages have been printed.
  void abortPrintingAfter(int pages) { abortAfter_ = pages; }
  // The next file dialog stays up while `signalCount` signals end the program.
  void expectFileDialogEndingProgram(int signalCount = 1);
  // Raises `signalCount` polite-end signals: the first now, the others on later turns of the
  // event loop (while this driver exists).
  void raisePoliteEndSignals(int signalCount);

  const std::vector<RecordedMessageBox>& messageBoxes() const { return messageBoxes_; }
  // The boxes a polite end wrote to standard error instead of showing, with their answers.
  const std::vector<RecordedMessageBox>& messageBoxesAtEnd() const { return messageBoxesAtEnd_; }
  const std::vector<RecordedHelp>& helpRequests() const { return helpRequests_; }
  // The file dialogs shown, in order.
  const std::vector<RecordedFileDialog>& fileDialogs() const { return fileDialogs_; }
  // Names of the modal dialogs shown, in order.
  const std::vector<std::string>& dialogsShown() const { return dialogsShown_; }
  // What the abort dialogs of print jobs said, page after page.
  const std::vector<std::string>& printingProgress() const { return printingProgress_; }
  // The fonts the font dialogs started from, in order.
  const std::vector<platform::ui::LogFont>& fontDialogs() const { return fontDialogs_; }

  void dialogStarted(Dialog& dialog) override;
  int messageBox(const platform::ui::MessageBoxRequest& request) override;
  void messageBoxAtEnd(const platform::ui::MessageBoxRequest& request, int answer) override;
  std::optional<std::string> fileDialog(const platform::ui::FileDialogRequest& request) override;
  void showHelp(Window* owner, std::string_view fileName) override;
  std::optional<platform::ui::LogFont> chooseFont(Window* owner, const platform::ui::LogFont& start) override;
  bool abortPrinting(int pagesPrinted, std::string_view progress) override;

 private:
  struct FileAnswer {
    std::optional<std::string> name;
    int signalCount = 0;
  };
  // Runs a loop as a modal level until the polite end that `signalCount` signals start ends it.
  void holdUntilPoliteEnd(int signalCount, std::string_view what);

  platform::ui::ModalInterceptor* previous_ = nullptr;
  std::unique_ptr<QObject> signalContext_;  // later signals die with the driver
  std::deque<DialogExpectation> dialogs_;
  std::deque<MessageBoxExpectation> boxes_;
  std::deque<FileAnswer> files_;
  std::vector<RecordedMessageBox> messageBoxes_;
  std::vector<RecordedMessageBox> messageBoxesAtEnd_;
  std::vector<RecordedHelp> helpRequests_;
  std::vector<RecordedFileDialog> fileDialogs_;
  std::vector<std::string> dialogsShown_;
  std::deque<std::optional<platform::ui::LogFont>> fonts_;
  std::vector<platform::ui::LogFont> fontDialogs_;
  std::optional<int> abortAfter_;
  std::vector<std::string> printingProgress_;
};

}  // namespace platform::testing
