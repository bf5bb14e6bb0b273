// The two questions before the install dialog when the distribution offers an upgrade:
// first-time installation or upgrade ("FIRST_MESSAGE"), then, for an upgrade, in place
// or into a new directory ("SECOND_MESSAGE"). "&Exit Installation" ends the installer
// without a message.
#pragma once

#include "install/InstallMode.h"
#include "platform/ui/Dialog.h"

namespace installer {

class InstallKindDialog : public platform::ui::Dialog {
 public:
  explicit InstallKindDialog(platform::ui::Window* parent);
  void command(int id) override;

  // After IDOK: the user chose the upgrade rather than a first-time installation.
  bool upgradeChosen() const { return upgradeChosen_; }

  static constexpr int kFirstTime = 101;
  static constexpr int kUpgrade = 102;

 private:
  bool upgradeChosen_ = false;
};

class UpgradeKindDialog : public platform::ui::Dialog {
 public:
  explicit UpgradeKindDialog(platform::ui::Window* parent);
  void command(int id) override;

  // After IDOK: in place or into a new directory.
  InstallMode mode() const { return mode_; }

  static constexpr int kInPlace = 104;
  static constexpr int kNewDirectory = 105;

 private:
  InstallMode mode_ = InstallMode::upgradeInPlace;
};

}  // namespace installer
