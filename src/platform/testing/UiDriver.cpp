/*
 * Answers modal requests from a script that the test sets up beforehand. Dialogs and message boxes
 * take the first fitting expectation not yet met, while file and font dialogs take the next answer
 * in the queue; a request without a match fails the test and gets a cancelling or harmless answer.
 * A dialog's script runs later, from the event loop, whereas the other requests are answered
 * before the call returns. The constructor installs the driver and the destructor reports what was
 * left over, then restores the earlier interceptor, so nested drivers must end in reverse order.
 */
#include "platform/testing/UiDriver.h"

#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

#include "platform/testing/Answers.h"
#include "platform/testing/Input.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/detail/ProgramEndControl.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::testing {
namespace {

// The mask removes icon and other bits first, so MB_YESNO combined with an icon still gives IDYES.
// Button sets not listed fall to IDOK.
int firstButton(unsigned flags) {
  using namespace platform::ui;
  switch (flags & MB_BUTTONMASK) {
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDRETRY;
    default:
      return IDOK;
  }
}

constexpr int kPoliteEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Long enough for any unwinding; a polite end that never comes fails the test.
constexpr int kPoliteEndTimeoutMs = 10000;

// Splits the flags into icon and button bits; bits outside both masks are not kept.
RecordedMessageBox recordOf(const platform::ui::MessageBoxRequest& request, int answer) {
  return {request.owner,
          request.text,
          request.caption,
          request.flags & platform::ui::MB_ICONMASK,
          request.flags & platform::ui::MB_BUTTONMASK,
          request.kind,
          answer};
}

}  // namespace

DialogExpectation& DialogExpectation::run(std::function<void(Dialog&)> a) {
  action = std::move(a);
  return *this;
}

DialogExpectation& DialogExpectation::endWith(int id) {
  endId = id;
  return *this;
}

DialogExpectation& DialogExpectation::endProgramWhileShown(int count) {
  signalCount = count;
  return *this;
}

MessageBoxExpectation& MessageBoxExpectation::endProgramWhileShown(int count) {
  signalCount = count;
  return *this;
}

MessageBoxExpectation& MessageBoxExpectation::answer(int id) {
  answerId = id;
  return *this;
}

MessageBoxExpectation& MessageBoxExpectation::withText(std::string_view t) {
  text = std::string(t);
  return *this;
}

// testApplication comes first because its first call installs the fallback interceptor, which
// would otherwise replace this driver. It also makes the fallback the one saved in previous_.
UiDriver::UiDriver() : signalContext_(std::make_unique<QObject>()) {
  testApplication();
  platform::ui::detail::resetProgramEnd();
  previous_ = platform::ui::setModalInterceptor(this);
}

UiDriver::~UiDriver() {
  // Failures here do not stop the destructor, so one run reports every leftover and the clean-up
  // below still happens.
  for (const DialogExpectation& d : dialogs_) {
    if (!d.met) ADD_FAILURE() << "expected dialog \"" << d.nameOrCaption << "\" was never shown";
  }
  for (const MessageBoxExpectation& b : boxes_) {
    if (!b.met) ADD_FAILURE() << "expected message box \"" << b.caption << "\" was never shown";
  }
  if (!files_.empty()) ADD_FAILURE() << files_.size() << " expected file dialog(s) never shown";
  if (!fonts_.empty()) ADD_FAILURE() << fonts_.size() << " expected font dialog(s) never shown";
  // A level left open would end the next test's first dialog at once.
  if (const int open = platform::ui::detail::openModalLevels(); open > 0)
    ADD_FAILURE() << open << " modal level(s) still open at the end of the test";
  platform::ui::setModalInterceptor(previous_);
  // Destroying the context cancels signals still waiting in timers. This precedes the reset so
  // that none of them is raised after it.
  signalContext_.reset();
  platform::ui::detail::resetProgramEnd();
}

DialogExpectation& UiDriver::expectDialog(std::string_view nameOrCaption) {
  // A deque keeps references to its elements valid when it grows at the end, so a test may hold
  // this one while adding more.
  DialogExpectation& expectation = dialogs_.emplace_back();
  expectation.nameOrCaption = nameOrCaption;
  return expectation;
}

MessageBoxExpectation& UiDriver::expectMessageBox(std::string_view caption) {
  MessageBoxExpectation& expectation = boxes_.emplace_back();
  expectation.caption = caption;
  return expectation;
}

// A signal count of 0 means the dialog is answered at once, without holding it open.
void UiDriver::expectFileDialog(std::optional<std::string> name) { files_.push_back({std::move(name), 0}); }

void UiDriver::expectFileDialogEndingProgram(int signalCount) { files_.push_back({std::nullopt, signalCount}); }

void UiDriver::raisePoliteEndSignals(int signalCount) {
  for (int i = 0; i < signalCount; ++i) {
    // The signals repeat in turn: a count of 5 raises SIGTERM, SIGHUP, SIGINT, SIGTERM, SIGHUP.
    const int signal = kPoliteEndSignals[i % std::size(kPoliteEndSignals)];
    if (i == 0) {
      std::raise(signal);
      continue;
    }
    // Each later one a turn further on: they come while the program unwinds and closes.
    QTimer::singleShot(i, signalContext_.get(), [signal] { std::raise(signal); });
  }
}

void UiDriver::holdUntilPoliteEnd(int signalCount, std::string_view what) {
  QEventLoop loop;
  bool ended = false;
  // The level must exist before the signals are raised, since its callback is what ends the loop.
  const platform::ui::ModalScope level([&] {
    ended = true;
    loop.exit();
  });
  // The callback may already have run while the level was being set up. An exit before exec has no
  // effect, so exec would then wait for the timeout.
  if (ended) return;
  raisePoliteEndSignals(signalCount);
  // With the loop as context the timer dies when this method returns, so the lambda never touches
  // locals that are gone.
  QTimer::singleShot(kPoliteEndTimeoutMs, &loop, [&, name = std::string(what)] {
    ADD_FAILURE() << name << " was not ended by the polite end";
    loop.exit();
  });
  loop.exec();
}

void UiDriver::dialogStarted(Dialog& dialog) {
  const std::string name(dialog.name());
  const std::string caption = dialog.caption();
  dialogsShown_.push_back(name);
  DialogExpectation* expectation = nullptr;
  for (DialogExpectation& d : dialogs_) {
    // An expectation is used up by one dialog: showing the same dialog twice needs two of them,
    // met in the order they were added.
    if (!d.met && (d.nameOrCaption == name || d.nameOrCaption == caption)) {
      expectation = &d;
      break;
    }
  }
  if (expectation == nullptr) {
    ADD_FAILURE() << "unexpected modal dialog \"" << name << "\" (caption \"" << caption << "\"); closed";
    dialog.endDialog(platform::ui::IDCANCEL);
    return;
  }
  expectation->met = true;
  // The script runs inside the dialog's own loop, as a user would act on it.
  QTimer::singleShot(0, platform::ui::detail::implOf(dialog).relay.get(),
                     [this, &dialog, action = expectation->action, endId = expectation->endId,
                      signalCount = expectation->signalCount, name] {
                       activate(dialog);
                       if (action) action(dialog);
                       // Lets events posted by the action take effect before the check below.
                       processEvents();
                       // The action may have ended the dialog itself; endWith and the signals are
                       // then skipped.
                       if (!dialog.isModal()) return;
                       if (signalCount > 0) {
                         raisePoliteEndSignals(signalCount);
                         QEventLoop settle;
                         // At most 100 turns of up to 10 ms, so about one second, for the polite
                         // end to close the dialog. If it does not, the failure is reported and
                         // the code below still closes it.
                         for (int turn = 0; turn < 100 && dialog.isModal(); ++turn) {
                           settle.processEvents(QEventLoop::AllEvents, 10);
                         }
                         if (!dialog.isModal()) return;
                         ADD_FAILURE() << "dialog \"" << name << "\" not ended by the polite end; closed";
                       }
                       if (endId) {
                         dialog.endDialog(*endId);
                       } else {
                         ADD_FAILURE() << "dialog \"" << name << "\" still open after its script; closed";
                         dialog.endDialog(platform::ui::IDCANCEL);
                       }
                     });
}

int UiDriver::messageBox(const platform::ui::MessageBoxRequest& request) {
  RecordedMessageBox record = recordOf(request, 0);
  MessageBoxExpectation* expectation = nullptr;
  for (MessageBoxExpectation& b : boxes_) {
    // The caption must match exactly; the text counts only if withText was given.
    if (!b.met && b.caption == request.caption && (!b.text || *b.text == request.text)) {
      expectation = &b;
      break;
    }
  }
  if (expectation == nullptr) {
    ADD_FAILURE() << "unexpected message box \"" << request.caption << "\": \"" << request.text << "\"";
    record.answer = harmlessMessageBoxAnswer(request.flags);
  } else if (expectation->signalCount > 0) {
    // Marked before the hold, because a box shown while the program unwinds must not match this
    // expectation again.
    expectation->met = true;
    holdUntilPoliteEnd(expectation->signalCount, "message box \"" + request.caption + "\"");
    record.answer = platform::ui::politeEndAnswer(request.flags);
  } else {
    expectation->met = true;
    // Without answer() the first button is taken, for example IDRETRY for MB_RETRYCANCEL.
    record.answer = expectation->answerId.value_or(firstButton(request.flags));
  }
  // Unexpected boxes are recorded too. After a hold the entry follows those of boxes shown
  // meanwhile.
  messageBoxes_.push_back(record);
  return record.answer;
}

void UiDriver::messageBoxAtEnd(const platform::ui::MessageBoxRequest& request, int answer) {
  messageBoxesAtEnd_.push_back(recordOf(request, answer));
}

std::optional<std::string> UiDriver::fileDialog(const platform::ui::FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (files_.empty()) {
    ADD_FAILURE() << "unexpected file dialog \"" << request.caption << "\" (" << request.pattern << "); cancelled";
    return std::nullopt;
  }
  // Taken off the queue before the hold, so a file dialog opened during it gets the next answer.
  FileAnswer answer = std::move(files_.front());
  files_.pop_front();
  if (answer.signalCount > 0) holdUntilPoliteEnd(answer.signalCount, "file dialog");
  return answer.name;
}

void UiDriver::expectFontDialog(std::optional<platform::ui::LogFont> font) { fonts_.push_back(font); }

std::optional<platform::ui::LogFont> UiDriver::chooseFont(Window*, const platform::ui::LogFont& start) {
  // The starting font is kept even when the dialog was not expected.
  fontDialogs_.push_back(start);
  if (fonts_.empty()) {
    ADD_FAILURE() << "unexpected font dialog; cancelled";
    return std::nullopt;
  }
  std::optional<platform::ui::LogFont> answer = fonts_.front();
  fonts_.pop_front();
  return answer;
}

bool UiDriver::abortPrinting(int pagesPrinted, std::string_view progress) {
  printingProgress_.emplace_back(progress);
  // With a limit of 3 the answer is false at 2 pages and true from 3 on. Without a limit printing
  // is never aborted.
  return abortAfter_ && pagesPrinted >= *abortAfter_;
}

void UiDriver::showHelp(Window* owner, std::string_view fileName) {
  helpRequests_.push_back({owner, std::string(fileName)});
}

}  // namespace platform::testing
