// The install dialog ("INSTALL_DLG"): the message, the target directory box, Continue and
// Exit Installation, and the progress bar of the copy phase. It moves text between its
// controls and the Installation, which decides what happens; its one-second timer drives
// the copy steps.
#pragma once

#include <memory>
#include <optional>

#include "install/Installation.h"
#include "install/MenuLink.h"
#include "install/ProgressBar.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"
#include "platform/ui/Timer.h"

namespace installer {

class InstallDialog : public platform::ui::Dialog, private InstallView {
 public:
  InstallDialog(platform::ui::Window* parent, FileList& list, InstallMode mode, Machine& machine,
                ProgramManagerLink& link);
  ~InstallDialog() override;

  // After the dialog ended with OK: every program that needed a menu item has one.
  bool menuItemsMade() const { return installation_.menuItemsMade(); }

  void setUp() override;
  void command(int id) override;
  void timerEvent(const platform::ui::TimerEvent& event) override;
  bool colorEvent(platform::ui::ColorEvent& event) override;
  void destroyEvent(const platform::ui::DestroyEvent& event) override;

  // The dialog's resource: its controls with their texts and places.
  static const platform::ui::DialogTemplate& layout();

  static constexpr int kMessage = 207;
  static constexpr int kDirectory = 206;
  static constexpr int kProgress = 204;
  static constexpr int kCopyTimer = 1;
  static constexpr int kDirectoryCapacity = 128;

 private:
  // InstallView
  std::string directoryText() override;
  void setDirectoryText(std::string_view text) override;
  void setMessageText(std::string_view text) override;
  void setCaption(std::string_view text) override;
  void setProgress(int percent) override;
  void playSound(NoticeIcon icon) override;
  void startCopyTimer() override;
  void endDialog(DialogEnd end) override;
  void show(const Alert& alert) override;
  bool confirm(const Alert& alert) override;

  platform::ui::Static messageText_;
  platform::ui::Edit directory_;
  ProgressBar progress_;
  Installation installation_;
  std::unique_ptr<platform::ui::Timer> timer_;
};

}  // namespace installer
