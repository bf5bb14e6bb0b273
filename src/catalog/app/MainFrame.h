// The program's main window: a fixed-size top-level window whose whole client area is the
// contents window. It passes activation on, and closing — by Exit, Alt+F4, the close box,
// the end of the session or a polite signal — always goes through the same path, which
// first saves an open details window as its OK button would.
#pragma once

#include <memory>

#include "catalog/contents/ContentsWindow.h"
#include "platform/ui/FrameWindow.h"

namespace catalog {

enum class AfterStart { Stay, Close };

class MainFrame : public platform::ui::FrameWindow {
 public:
  // The frame of the contents window on `open`.
  explicit MainFrame(CatalogSession& open, AfterStart afterStart = AfterStart::Stay);
  ~MainFrame() override;

  void setUp() override;
  void activateEvent(const platform::ui::ActivateEvent& event) override;
  void systemCommandEvent(const platform::ui::SystemCommandEvent& event) override;
  void closeEvent(const platform::ui::CloseEvent& event) override;
  bool endSessionQuery(const platform::ui::EndSessionQuery& query) override;
  void destroyEvent(const platform::ui::DestroyEvent& event) override;

  ContentsWindow* contents() const { return contents_.get(); }
  // The close path of a polite end (platform/ui/ProgramEnd.h), once everything modal has
  // been unwound: closes as Alt+F4 does.
  void endPolitely();

 private:
  enum class DetailsOutcome { NoneOpen, Ended, StaysOpen };
  // Files the open details window's record as its OK command does (without questions at a
  // polite end).
  DetailsOutcome finishDetailsWindow();

  CatalogSession& open_;
  std::unique_ptr<ContentsWindow> contents_;
  bool shown_ = false;  // set up, with the contents window on the screen
  bool closeWhenShown_;
};

}  // namespace catalog
