// The whole way: scripts/make-dist builds a distribution from this build, and the
// installer, started from it, installs into a temporary home, first fresh and then as an
// upgrade in place. The dialogs are answered by the test driver; everything else is real.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TempFolder.h"
#include "install/InstallDialog.h"
#include "install/InstallKindDialog.h"
#include "install/Machine.h"
#include "install/WelcomeWindow.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/MessageBox.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using namespace platform::ui;
using platform::testing::click;
using platform::testing::UiDriver;
using testing::readFile;
using testing::writeFile;

int run(const std::string& command) { return std::system(command.c_str()); }

class InstallEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::testing::testApplication();
    ASSERT_EQ(run("'" SOURCE_DIR "/scripts/make-dist' '" BUILD_DIR "' '" + dist + "' >/dev/null"), 0);
    ASSERT_EQ(run("'" CMAKE_COMMAND "' --install '" BUILD_DIR "' --prefix '" + stage +
                  "' --component program >/dev/null 2>&1"),
              0);
    // A data file in the distribution, shipped as it is, that must never overwrite the user's.
    writeFile(dist + "/DATA.dat", "the shipped empty catalogue");
    std::string list = readFile(dist + "/FILES.DAT");
    list.insert(list.rfind("<<"), "DATA.dat\r\n");
    writeFile(dist + "/FILES.DAT", list);

    ::setenv("HOME", home.c_str(), 1);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TOMEVOX_DRIVES"}) ::unsetenv(variable);
    machine.emplace(Machine::fromEnvironment());
    machine->executablePath = dist + "/install";
    machine->sourceDirectory = dist;
  }

  // Answers the kind questions with `kind` (and `upgrade`), continues in the install dialog
  // with what it proposes, and lets the copy run to its end.
  void install(int kind, int upgrade, std::string& proposed) {
    ui.expectDialog("FIRST_MESSAGE").run([=](Dialog& d) { click(d, kind); });
    if (upgrade) ui.expectDialog("SECOND_MESSAGE").run([=](Dialog& d) { click(d, upgrade); });
    ui.expectDialog("INSTALL_DLG").run([&](Dialog& d) {
      proposed = d.itemText(InstallDialog::kDirectory);
      click(d, IDOK);
      for (int tick = 0; tick < 100 && d.isModal(); ++tick) d.send(WM_TIMER, InstallDialog::kCopyTimer);
    });
    ui.expectMessageBox("INFORMATION");
    WelcomeWindow welcome(*machine);
    welcome.create();
    click(welcome, IDOK);
  }

  // The program folder's files as the build stages them, by name.
  std::vector<fs::path> stagedFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(stage + "/lib/tomevox"))
      if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
  }

  std::string validate(const std::string& path) {
    const std::string out = root / "validate.out";
    const int rc = run("desktop-file-validate '" + path + "' >'" + out + "' 2>&1");
    return rc == 0 ? readFile(out) : "exit " + std::to_string(rc) + ": " + readFile(out);
  }

  testing::TempFolder root;
  const std::string dist = root / "dist";
  const std::string stage = root / "stage";
  const std::string home = root / "home";
  const std::string installDir = home + "/TOMEVOX";
  std::optional<Machine> machine;
  UiDriver ui;
};

TEST_F(InstallEndToEnd, InstallsFreshThenUpgradesInPlace) {
  writeFile(installDir + "/DATA.dat", "my catalogue");
  std::string proposed;
  ui.expectMessageBox("INFO").answer(IDOK);  // the directory exists already: go on
  install(InstallKindDialog::kFirstTime, 0, proposed);
  EXPECT_EQ(proposed, "C:\\TOMEVOX\\");

  const auto staged = stagedFiles();
  ASSERT_FALSE(staged.empty());
  for (const auto& file : staged) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(readFile(installDir + "/" + file.filename().string()), readFile(file));
  }
  EXPECT_EQ(readFile(installDir + "/DATA.dat"), "my catalogue");

  const std::string entry = home + "/.local/share/applications/tomevox-Tomevox--Tomevox-20Catalogue.desktop";
  const std::string text = readFile(entry);
  EXPECT_NE(text.find("Exec=\"" + installDir + "/tomevox\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Path=" + installDir + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Icon=" + installDir + "/ICON_1.png\n"), std::string::npos) << text;
  EXPECT_EQ(validate(entry), "");
  EXPECT_EQ(validate(home + "/.local/share/desktop-directories/tomevox-Tomevox.directory"), "");
  EXPECT_TRUE(fs::exists(home + "/.config/menus/applications-merged/tomevox-Tomevox.menu"));

  EXPECT_NE(fs::status(installDir + "/tomevox").permissions() & fs::perms::owner_exec, fs::perms::none);
  writeFile(installDir + "/tomevox", "the previous version");
  fs::remove_all(home + "/.local/share/applications");
  install(InstallKindDialog::kUpgrade, UpgradeKindDialog::kInPlace, proposed);
  EXPECT_EQ(proposed, "C:\\TOMEVOX\\");
  EXPECT_EQ(readFile(installDir + "/tomevox.ex$"), "the previous version");
  EXPECT_EQ(readFile(installDir + "/tomevox"), readFile(stage + "/lib/tomevox/tomevox"));
  EXPECT_EQ(readFile(installDir + "/DATA.dat"), "my catalogue");
  EXPECT_FALSE(fs::exists(home + "/.local/share/applications"));  // nothing new in the menu
}

}  // namespace
}  // namespace installer
