// How the installer puts the programs on the disk, as the user chose it in the kind
// questions: a first installation, an upgrade over the copy found, or an upgrade into a
// new directory beside it.
#pragma once

namespace installer {

enum class InstallMode { firstTime, upgradeInPlace, upgradeToNewDirectory };

}  // namespace installer
