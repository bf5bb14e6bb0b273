#include "catalog/app/MainFrame.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/ProgramEnd.h"

namespace catalog {

using namespace platform::ui;

MainFrame::MainFrame(CatalogSession& open, AfterStart afterStart)
    : FrameWindow("TOMEVOX"), open_(open), closeWhenShown_(afterStart == AfterStart::Close) {}

MainFrame::~MainFrame() = default;

void MainFrame::setUp() {
  FrameWindow::setUp();
  setIcon("ICON_1");
  contents_ = std::make_unique<ContentsWindow>(*this, open_);
  contents_->create();
  if (!contents_->exists()) {
    contents_.reset();
    destroy();
    return;
  }
  const Rect outer = contents_->windowRect();
  contents_->moveWindow({0, 0, outer.width(), outer.height()}, Repaint::No);
  setClientSize(outer.size());
  moveWindow({0, 0, windowRect().width(), windowRect().height()}, Repaint::Yes);
  contents_->refreshPage();
  contents_->show();
  shown_ = true;
  if (closeWhenShown_) post(WM_SYSCOMMAND, SC_CLOSE);
}

void MainFrame::endPolitely() { post(WM_SYSCOMMAND, SC_CLOSE); }

MainFrame::DetailsOutcome MainFrame::finishDetailsWindow() {
  DetailsWindow* details = contents_ ? contents_->detailsWindow() : nullptr;
  if (!details) return DetailsOutcome::NoneOpen;
  if (programEnding()) details->endForProgramEnd();
  else details->command(IDOK);
  return details->isModal() ? DetailsOutcome::StaysOpen : DetailsOutcome::Ended;
}

void MainFrame::activateEvent(const ActivateEvent& event) {
  FrameWindow::activateEvent(event);
  if (!contents_) return;
  if (contents_->isEnabled()) contents_->setFocus();
  else if (DetailsWindow* details = contents_->detailsWindow()) event.forwardTo(*details);
}

void MainFrame::systemCommandEvent(const SystemCommandEvent& event) {
  if (event.command != SC_CLOSE) return FrameWindow::systemCommandEvent(event);
  // A close asked for while the catalogue is still being opened (a signal during one
  // of its messages) waits until the window is there.
  if (!shown_) {
    closeWhenShown_ = true;
    return;
  }
  // The user kept the details window open (a question answered No): no close.
  if (finishDetailsWindow() != DetailsOutcome::StaysOpen) post(WM_CLOSE);
}

void MainFrame::closeEvent(const CloseEvent&) {
  if (!shown_) {
    closeWhenShown_ = true;
    return;
  }
  switch (finishDetailsWindow()) {
    case DetailsOutcome::NoneOpen:
      close();
      break;
    case DetailsOutcome::Ended:
      post(WM_CLOSE);  // closes once the details window is gone
      break;
    case DetailsOutcome::StaysOpen:
      break;
  }
}

bool MainFrame::endSessionQuery(const EndSessionQuery&) {
  // The session ends: whatever runs unwinds first, then the frame closes.
  endProgramPolitely();
  return true;
}

void MainFrame::destroyEvent(const DestroyEvent& event) {
  closeWindowsBeforeMainWindow();  // the modeless windows go before what they show
  contents_.reset();               // saves the colours, the pick lists and the catalogue
  FrameWindow::destroyEvent(event);
}

}  // namespace catalog
