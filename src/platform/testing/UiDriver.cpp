#include "platform/testing/UiDriver.h"

#include <QTimer>
#include <gtest/gtest.h>

#include "platform/testing/Answers.h"
#include "platform/testing/Input.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::testing {
namespace {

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

}  // namespace

DialogExpectation& DialogExpectation::run(std::function<void(Dialog&)> a) {
  action = std::move(a);
  return *this;
}

DialogExpectation& DialogExpectation::endWith(int id) {
  endId = id;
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

UiDriver::UiDriver() {
  testApplication();
  previous_ = platform::ui::setModalInterceptor(this);
}

UiDriver::~UiDriver() {
  for (const DialogExpectation& d : dialogs_) {
    if (!d.met) ADD_FAILURE() << "expected dialog \"" << d.nameOrCaption << "\" was never shown";
  }
  for (const MessageBoxExpectation& b : boxes_) {
    if (!b.met) ADD_FAILURE() << "expected message box \"" << b.caption << "\" was never shown";
  }
  if (!files_.empty()) ADD_FAILURE() << files_.size() << " expected file dialog(s) never shown";
  if (!fonts_.empty()) ADD_FAILURE() << fonts_.size() << " expected font dialog(s) never shown";
  platform::ui::setModalInterceptor(previous_);
}

DialogExpectation& UiDriver::expectDialog(std::string_view nameOrCaption) {
  DialogExpectation& expectation = dialogs_.emplace_back();
  expectation.nameOrCaption = nameOrCaption;
  return expectation;
}

MessageBoxExpectation& UiDriver::expectMessageBox(std::string_view caption) {
  MessageBoxExpectation& expectation = boxes_.emplace_back();
  expectation.caption = caption;
  return expectation;
}

void UiDriver::expectFileDialog(std::optional<std::string> name) { files_.push_back(std::move(name)); }

void UiDriver::dialogStarted(Dialog& dialog) {
  const std::string name(dialog.name());
  const std::string caption = dialog.caption();
  dialogsShown_.push_back(name);
  DialogExpectation* expectation = nullptr;
  for (DialogExpectation& d : dialogs_) {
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
  QTimer::singleShot(0, dialog.impl().relay.get(),
                     [&dialog, action = expectation->action, endId = expectation->endId, name] {
                       activate(dialog);
                       if (action) action(dialog);
                       processEvents();
                       if (!dialog.isModal()) return;
                       if (endId) {
                         dialog.endDialog(*endId);
                       } else {
                         ADD_FAILURE() << "dialog \"" << name << "\" still open after its script; closed";
                         dialog.endDialog(platform::ui::IDCANCEL);
                       }
                     });
}

int UiDriver::messageBox(const platform::ui::MessageBoxRequest& request) {
  RecordedMessageBox record{request.owner,
                            request.text,
                            request.caption,
                            request.flags & platform::ui::MB_ICONMASK,
                            request.flags & platform::ui::MB_BUTTONMASK,
                            request.kind,
                            0};
  MessageBoxExpectation* expectation = nullptr;
  for (MessageBoxExpectation& b : boxes_) {
    if (!b.met && b.caption == request.caption && (!b.text || *b.text == request.text)) {
      expectation = &b;
      break;
    }
  }
  if (expectation == nullptr) {
    ADD_FAILURE() << "unexpected message box \"" << request.caption << "\": \"" << request.text << "\"";
    record.answer = harmlessMessageBoxAnswer(request.flags);
  } else {
    expectation->met = true;
    record.answer = expectation->answerId.value_or(firstButton(request.flags));
  }
  messageBoxes_.push_back(record);
  return record.answer;
}

std::optional<std::string> UiDriver::fileDialog(const platform::ui::FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (files_.empty()) {
    ADD_FAILURE() << "unexpected file dialog \"" << request.caption << "\" (" << request.pattern << "); cancelled";
    return std::nullopt;
  }
  std::optional<std::string> answer = std::move(files_.front());
  files_.pop_front();
  return answer;
}

void UiDriver::expectFontDialog(std::optional<platform::ui::LogFont> font) { fonts_.push_back(font); }

std::optional<platform::ui::LogFont> UiDriver::chooseFont(Window*, const platform::ui::LogFont& start) {
  fontDialogs_.push_back(start);
  if (fonts_.empty()) {
    ADD_FAILURE() << "unexpected font dialog; cancelled";
    return std::nullopt;
  }
  std::optional<platform::ui::LogFont> answer = fonts_.front();
  fonts_.pop_front();
  return answer;
}

bool UiDriver::abortPrinting(int pagesPrinted) { return abortAfter_ && pagesPrinted >= *abortAfter_; }

void UiDriver::showHelp(Window* owner, std::string_view fileName) {
  helpRequests_.push_back({owner, std::string(fileName)});
}

}  // namespace platform::testing
