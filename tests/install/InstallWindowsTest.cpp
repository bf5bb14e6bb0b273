/*
 * Runs the installer's real windows from end to end, with the user's clicks scripted and the files
 * kept on a test machine. Each fixture test queues in the UI driver the dialogs and message boxes
 * it expects, together with what to do in them, and then presses OK in the welcome window. That
 * press returns only when the installation is over, so results are checked afterwards from the
 * recorded boxes and the installed files. The tests at the end look at layout, colors and painting
 * without installing anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "TestMachine.h"
#include "install/InstallDialog.h"
#include "install/InstallKindDialog.h"
#include "install/InstallerColors.h"
#include "install/LogoView.h"
#include "install/ProgressBar.h"
#include "install/WelcomeWindow.h"
#include "platform/testing/Input.h"
#include "platform/testing/RecordingDeviceContext.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/Resources.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using namespace platform::ui;
using platform::testing::click;
using platform::testing::RecordedMessageBox;
using platform::testing::UiDriver;
using testing::readFile;
using testing::writeFile;

// The path comes from the build. The folder holds both readme.tx_, which is shipped to the source
// directory, and readme.txt, which the installed file has to match byte for byte.
const std::string kData = INSTALL_TEST_DATA;

constexpr const char* kFailed = "Installation failed! Aborting the Installation program.";

class InstallWindowsTest : public ::testing::Test {
 protected:
  // Puts a complete installation disk in place before each test. A test that needs a different
  // disk overwrites or removes single files afterwards, before it starts the installation.
  InstallWindowsTest() {
    platform::testing::testApplication();
    setResourceDirectory(INSTALL_RESOURCES);
    ship("readme.tx_", readFile(kData + "/readme.tx_"));
    ship("DATA.dat", "empty catalogue");
    ship("help.hlp", "<html>help</html>");
    listFiles("FLAG1");
  }
  void ship(const std::string& name, const std::string& bytes) {
    writeFile(t.machine.sourceDirectory + "/" + name, bytes);
  }
  // Calling this again replaces FILES.DAT, which is how a test switches its first line: with INSTS
  // the installer asks the upgrade questions first, with FLAG1 it goes straight to the install
  // dialog. The remaining lines stay the same in both cases.
  void listFiles(const std::string& flags) {
    ship("FILES.DAT", flags + "\r\nC:\\TOMEVOX\\\r\nTomevox\r\nTomevox Catalogue\r\n\r\nreadme.txt\r\n20\r\n"
                              "readme.tx_\r\nDATA.dat\r\nhelp.hlp\r\n<<\r\n");
  }
  // Presses OK in the welcome window, which runs the whole installation.
  void runInstallation() {
    // Expectations have to be queued in ui before this point, because the dialogs and boxes open
    // and close inside the click below.
    WelcomeWindow welcome(t.machine);
    welcome.create();
    click(welcome, IDOK);
  }
  // Presses Continue and lets the copy timer tick until the dialog ends.
  static std::vector<int> continueAndCopy(Dialog& d) {
    click(d, IDOK);
    // Holds the percentage seen just before each tick, so its length is also the number of ticks
    // the dialog needed.
    std::vector<int> bar;
    auto* progress = dynamic_cast<ProgressBar*>(d.control(InstallDialog::kProgress));
    // The modal check ends the loop once the dialog has finished, and the exists check guards the
    // progress pointer, which belongs to the dialog. The limit of 20 keeps an installation that
    // never ends from hanging the test.
    for (int tick = 0; tick < 20 && d.exists() && d.isModal(); ++tick) {
      bar.push_back(progress->percent());
      d.send(WM_TIMER, InstallDialog::kCopyTimer);
    }
    return bar;
  }
  std::string installed(std::string_view dos) { return readFile(t.host(dos)); }

  testing::TestMachine t;
  UiDriver ui;
};

// Cancelling the dialog counts as a failed installation, so one more box follows. It has no owner
// because the dialog is already closed by then.
TEST_F(InstallWindowsTest, WithoutTheUpgradeFlagTheInstallDialogOpensWithTheDefaultDirectory) {
  ui.expectDialog("INSTALL_DLG").run([](Dialog& d) {
    EXPECT_EQ(d.itemText(InstallDialog::kDirectory), "C:\\TOMEVOX\\");
    EXPECT_EQ(d.caption(), "Installer for Windows");
    // 59 is the length of the expected opening sentence without its full stop; the rest of the
    // message is left unchecked here.
    EXPECT_EQ(d.itemText(InstallDialog::kMessage).substr(0, 59),
              "The program will be installed to the directory listed below");
  }).endWith(IDCANCEL);
  ui.expectMessageBox("INFO").withText(kFailed);
  runInstallation();
  ASSERT_EQ(ui.messageBoxes().size(), 1u);
  EXPECT_EQ(ui.messageBoxes()[0].owner, nullptr);
  EXPECT_EQ(ui.messageBoxes()[0].icon, MB_ICONSTOP);
  EXPECT_EQ(ui.messageBoxes()[0].kind, MessageBoxKind::System);
}

TEST_F(InstallWindowsTest, AFirstInstallationCopiesAFilePerTickAndEndsWithTheSuccessMessage) {
  std::vector<int> bar;
  ui.expectDialog("INSTALL_DLG").run([&](Dialog& d) { bar = continueAndCopy(d); });
  ui.expectMessageBox("INFORMATION")
      .withText("The application installed on your hard disk! Open Program Manager and double-click on the "
                "program icon in the Tomevox Group.");
  runInstallation();
  // Three files take five ticks. The bar stands at 4 before the first, then at 33, 67 and 100
  // after one, two and three files; the fourth tick leaves it at 100 and the fifth ends the
  // dialog.
  EXPECT_EQ(bar, (std::vector<int>{4, 33, 67, 100, 100}));
  EXPECT_EQ(ui.messageBoxes().back().icon, MB_ICONEXCLAMATION);
  EXPECT_EQ(installed("C:\\TOMEVOX\\readme.txt"), readFile(kData + "/readme.txt"));
  EXPECT_TRUE(fs::exists(t.machine.menu.dataHome + "/applications/tomevox-Tomevox--Tomevox-20Catalogue.desktop"));
}

TEST_F(InstallWindowsTest, TheQuestionsLeadToTheUpgradeIntoANewDirectory) {
  listFiles("INSTS");
  ui.expectDialog("FIRST_MESSAGE").run([](Dialog& d) { click(d, InstallKindDialog::kUpgrade); });
  ui.expectDialog("SECOND_MESSAGE").run([](Dialog& d) { click(d, UpgradeKindDialog::kNewDirectory); });
  ui.expectDialog("INSTALL_DLG").run([](Dialog& d) {
    EXPECT_EQ(d.itemText(InstallDialog::kDirectory), "C:\\TOMEVOX\\NEW\\");
    click(d, IDCANCEL);
  });
  ui.expectMessageBox("INFO").withText(kFailed);
  runInstallation();
}

// The earlier copy lies on D: while the default directory is on C:, so the directory shown can
// only come from the search. The old program survives as readme.ex$, the user's DATA.dat is not
// replaced by the shipped one, and no menu entry is written.
TEST_F(InstallWindowsTest, AnUpgradeInPlaceShowsTheDirectoryFoundAndKeepsTheOldProgram) {
  listFiles("INSTS");
  writeFile(t.host("D:\\APPS\\readme.txt"), "old program");
  writeFile(t.host("D:\\APPS\\DATA.dat"), "the user's catalogue");
  ui.expectDialog("FIRST_MESSAGE").run([](Dialog& d) { click(d, InstallKindDialog::kUpgrade); });
  ui.expectDialog("SECOND_MESSAGE").run([](Dialog& d) { click(d, UpgradeKindDialog::kInPlace); });
  ui.expectDialog("INSTALL_DLG").run([](Dialog& d) {
    EXPECT_EQ(d.itemText(InstallDialog::kDirectory), "D:\\APPS\\");
    EXPECT_EQ(d.caption(), "UPGRADE installation:  Tomevox Catalogue");
    continueAndCopy(d);
  });
  ui.expectMessageBox("INFORMATION");
  runInstallation();
  EXPECT_EQ(installed("D:\\APPS\\readme.txt"), readFile(kData + "/readme.txt"));
  EXPECT_EQ(installed("D:\\APPS\\readme.ex$"), "old program");
  EXPECT_EQ(installed("D:\\APPS\\DATA.dat"), "the user's catalogue");
  EXPECT_FALSE(fs::exists(t.machine.menu.dataHome + "/applications"));
}

// Unlike Cancel in the install dialog, leaving at the first question is not reported as a failure.
TEST_F(InstallWindowsTest, ExitInTheQuestionEndsTheInstallerWithoutAMessage) {
  listFiles("INSTS");
  ui.expectDialog("FIRST_MESSAGE").run([](Dialog& d) { click(d, IDCANCEL); });
  runInstallation();
  EXPECT_TRUE(ui.messageBoxes().empty());
}

TEST_F(InstallWindowsTest, AMissingFileListIsReportedAndNothingElseHappens) {
  fs::remove(t.machine.sourceDirectory + "/FILES.DAT");
  ui.expectMessageBox("ERROR").withText("Corrupted or missing file!\rFILES.DAT\rIt cannot be read.");
  runInstallation();
  EXPECT_TRUE(ui.dialogsShown().empty());
  EXPECT_EQ(ui.messageBoxes()[0].icon, MB_ICONSTOP);
}

// The space makes the directory name invalid. Two boxes follow in order: the dialog reports the
// reason while it is still open, then the installer reports the failure after it has closed.
TEST_F(InstallWindowsTest, ABadTargetIsReportedByTheDialogAndFailsTheInstallation) {
  ui.expectDialog("INSTALL_DLG").run([](Dialog& d) {
    d.setItemText(InstallDialog::kDirectory, "C:\\MY DIR\\");
    click(d, IDOK);
  });
  ui.expectMessageBox("ERROR").withText("Invalid directory name! Please use the following format: C:\\MYDIR\\");
  ui.expectMessageBox("INFO").withText(kFailed);
  runInstallation();
  ASSERT_EQ(ui.messageBoxes().size(), 2u);
  EXPECT_NE(ui.messageBoxes()[0].owner, nullptr);  // the install dialog's
}

// The directory exists beforehand, so Continue asks for confirmation. Cancel in that box only
// returns to the dialog, and it takes the second click, on the dialog's own Cancel, to end it.
TEST_F(InstallWindowsTest, CancelOnAnExistingDirectoryLeavesTheDialogOpen) {
  fs::create_directories(t.host("C:\\TOMEVOX\\"));
  // Captured inside the script because the dialog is gone by the time runInstallation returns.
  bool stillOpen = false;
  ui.expectDialog("INSTALL_DLG").run([&](Dialog& d) {
    click(d, IDOK);
    stillOpen = d.isModal();
    click(d, IDCANCEL);
  });
  ui.expectMessageBox("INFO").answer(IDCANCEL);
  ui.expectMessageBox("INFO").withText(kFailed);
  runInstallation();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(ui.messageBoxes()[0].buttons, MB_OKCANCEL);
  EXPECT_EQ(ui.messageBoxes()[0].icon, MB_ICONINFORMATION);
}

TEST_F(InstallWindowsTest, AFileThatCannotBeInstalledIsNamedBeforeTheFailureMessage) {
  const std::string compressed = readFile(kData + "/readme.tx_");
  // Cutting 20 bytes off the end leaves a file that is present but cannot be expanded completely.
  // The test data must be longer than that, or the subtraction would wrap and ship the whole file.
  ship("readme.tx_", compressed.substr(0, compressed.size() - 20));
  ui.expectDialog("INSTALL_DLG").run([](Dialog& d) { continueAndCopy(d); });
  ui.expectMessageBox("ERROR").withText(
      "Could not install the file C:\\TOMEVOX\\readme.txt!\rThe file readme.tx_ of the installation disk is damaged.");
  ui.expectMessageBox("INFO").withText(kFailed);
  runInstallation();
  ASSERT_EQ(ui.messageBoxes().size(), 2u);
  EXPECT_NE(ui.messageBoxes()[0].owner, nullptr);  // the install dialog's
  EXPECT_EQ(ui.messageBoxes()[0].icon, MB_ICONSTOP);
  EXPECT_EQ(ui.messageBoxes()[0].kind, MessageBoxKind::System);
  EXPECT_FALSE(fs::exists(t.host("C:\\TOMEVOX\\readme.txt")));
}

TEST_F(InstallWindowsTest, WithoutItsMenuItemTheSuccessMessageNamesNoGroup) {
  // A plain file at the path of the configuration folder makes it impossible to create folders
  // below it, so the menu item fails while the copying itself still succeeds.
  writeFile(t.machine.menu.configHome, "a file where the menu folders should be");
  ui.expectDialog("INSTALL_DLG").run([](Dialog& d) { continueAndCopy(d); });
  ui.expectMessageBox("WARNING");
  ui.expectMessageBox("INFORMATION").withText("The application installed on your hard disk!");
  runInstallation();
  EXPECT_EQ(installed("C:\\TOMEVOX\\readme.txt"), readFile(kData + "/readme.txt"));
}

TEST(InstallDialogLayout, EveryMarkOfTheProgressScaleIsShownWhole) {
  platform::testing::testApplication();
  ImageDeviceContext dc({200, 50});
  const DialogTemplate& dialog = InstallDialog::layout();
  // Converts points to pixels at 96 dpi and scales them with the dialog's base units. For 8 points
  // and a base height of 13 this gives 10.67, rounded to 11; a base height of 26 gives 21.
  const int pixels = static_cast<int>(std::lround(dialog.pointSize * 96.0 / 72.0 * dialogBaseUnits().height / 13.0));
  dc.selectFont(makeLogFont(dialog.font, -pixels));
  std::vector<std::string> marks;
  for (const ControlTemplate& control : dialog.controls) {
    // A control may have a null text, from which a std::string must not be built.
    const std::string text = control.text ? control.text : "";
    if (text.empty() || text.back() != '%') continue;
    marks.push_back(text);
    // A static wraps its words, and what does not fit on its one line is cut off below.
    EXPECT_LE(dc.textExtent(text).width, dialogUnitsToPixelsX(control.w)) << text;
  }
  // Also guards the loop above, which would pass without checking a width if no control ended in a
  // percent sign.
  EXPECT_EQ(marks, (std::vector<std::string>{"0%", "50%", "100%"}));
}

TEST_F(InstallWindowsTest, WindowsAreCyanAndTheEditKeepsAWhiteTextBackground) {
  struct Case {
    ColorKind kind;
    EditColors edits;
    bool answered;
    BackgroundMode mode;
    platform::Rgb background;
  };
  const platform::Rgb white{255, 255, 255};
  // The flag tells whether the request was answered. An edit control is answered only with
  // WhiteTextBackground, and then gets the cyan brush around a white text background; a button is
  // left unanswered even with that option.
  const Case cases[] = {
      {ColorKind::Static, EditColors::Default, true, BackgroundMode::Opaque, kInstallerCyan},
      {ColorKind::Dialog, EditColors::Default, true, BackgroundMode::Transparent, white},
      {ColorKind::Edit, EditColors::Default, false, BackgroundMode::Opaque, white},
      {ColorKind::Edit, EditColors::WhiteTextBackground, true, BackgroundMode::Opaque, white},
      {ColorKind::Button, EditColors::WhiteTextBackground, false, BackgroundMode::Opaque, white},
  };
  for (const auto& c : cases) {
    ColorRequest request;
    request.kind = c.kind;
    EXPECT_EQ(answerColorRequest(request, c.edits), c.answered);
    EXPECT_EQ(request.backgroundMode, c.mode);
    EXPECT_EQ(request.backgroundColor, c.background);
    // The brush is compared only for answered requests, since an unanswered one promises nothing
    // about it.
    if (c.answered) {
      EXPECT_EQ(request.brush, Brush::solid(kInstallerCyan));
    }
  }
}

TEST(ProgressBarPainting, FillsWhiteThenTheDonePartNavy) {
  platform::testing::RecordingDeviceContext dc;
  // 33 percent of 170 is 56.1, so the navy part is 56 wide and is painted over the white fill of
  // the whole bar.
  paintProgress(dc, {0, 0, 170, 13}, 33);
  EXPECT_EQ(dc.calls(), (std::vector<std::string>{"fillRect(0,0,170,13,solid/#ffffff)",
                                                  "fillRect(0,0,56,13,solid/#000080)"}));
  dc.clearCalls();
  paintProgress(dc, {0, 0, 170, 13}, 0);
  // At zero percent only the white fill is drawn, with no empty navy rectangle after it.
  EXPECT_EQ(dc.calls().size(), 1u);
}

TEST_F(InstallWindowsTest, TheWelcomeWindowShowsTheLogo) {
  EXPECT_TRUE(hasBitmap(LogoView::kBitmap));
  WelcomeWindow welcome(t.machine);
  welcome.create();
  ASSERT_EQ(welcome.children().size(), 1u);
  EXPECT_EQ(welcome.children()[0]->clientRect().size(), dialogUnitsToPixels(LogoView::kDialogUnits).size());
  EXPECT_EQ(welcome.caption(), "Installation Program");
}

}  // namespace
}  // namespace installer
