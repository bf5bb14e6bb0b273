// The test driver: scripted modal dialogs and message boxes, records of every box, help
// and file dialogs, and a failed test (never a hang) for what the script does not expect.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/NoticeBox.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

// Checks the driver that stands in for the user in front of modal windows. A test first queues
// what it expects, then runs code that opens a dialog, a box or a file dialog; the driver answers
// from the queue and keeps records to be read afterwards. Install is the dialog under script: one
// button opens a message box from inside it, another stores the typed directory. Where the driver
// itself should fail a test, EXPECT_NONFATAL_FAILURE catches exactly one failure with the given
// text and the code goes on, so results can still be compared.
constexpr ControlTemplate kControls[] = {
    {206, ControlKind::Edit, nullptr, 4, 64, 153, 12, style::TabStop | style::Border, 128},
    {IDOK, ControlKind::PushButton, "Continue", 146, 85, 60, 14, style::TabStop | style::DefaultButton, 0},
    {IDCANCEL, ControlKind::PushButton, "Exit Installation", 146, 104, 60, 14, style::TabStop, 0},
    {150, ControlKind::PushButton, "&Warn", 80, 104, 60, 14, style::TabStop, 0},
};
constexpr DialogTemplate kTemplate{"INSTALL_DLG", "Installer for Windows", 27, 16, 209, 123, "MS Sans Serif", 8,
                                   kControls};

// The typed text and the box's answer are kept in members because the controls are gone once
// execute() has returned.
class Install : public Dialog {
 public:
  Install() : Dialog(nullptr, kTemplate) {}
  void command(int id) override {
    if (id == 150) {
      answer = messageBox(this, "Continue?\rReally?", "WARNING", MB_YESNO | MB_ICONQUESTION);
      return;
    }
    // The text has to be read before the base class handles the command, since that ends the
    // dialog and the edit with it.
    if (id == IDOK) typed = directory.text();
    Dialog::command(id);
  }
  // Bound by id while the dialog is merely constructed; the control itself comes into being when
  // execute() runs.
  Edit directory{*this, 206};
  std::string typed;
  int answer = 0;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override { testApplication(); }
  UiDriver driver;
};

TEST_F(DriverTest, MessageBoxesAreAnsweredAndRecorded) {
  driver.expectMessageBox("ERROR").answer(IDNO);
  // Without answer() a box that has just an OK button returns IDOK.
  driver.expectMessageBox("INFO");
  EXPECT_EQ(messageBox(nullptr, "Could not read data!\rQuit anyway?", "ERROR", MB_YESNO | MB_ICONINFORMATION), IDNO);
  // A system box goes through the same queue and records as a program box and is told apart by its
  // kind.
  EXPECT_EQ(systemMessageBox(nullptr, "Install Program is already running.", "INFO", MB_OK | MB_ICONINFORMATION), IDOK);

  // An ASSERT, because the lines below index two records.
  ASSERT_EQ(driver.messageBoxes().size(), 2u);
  const RecordedMessageBox& first = driver.messageBoxes()[0];
  EXPECT_EQ(first.owner, nullptr);
  EXPECT_EQ(first.text, "Could not read data!\rQuit anyway?");
  EXPECT_EQ(first.caption, "ERROR");
  // The flags were passed as one value; the record splits them into icon and buttons.
  EXPECT_EQ(first.icon, MB_ICONINFORMATION);
  EXPECT_EQ(first.buttons, MB_YESNO);
  EXPECT_EQ(first.kind, MessageBoxKind::Program);
  EXPECT_EQ(driver.messageBoxes()[1].kind, MessageBoxKind::System);
}

TEST_F(DriverTest, BoxesMatchByTextWhenAsked) {
  // Queued in the opposite order to the boxes below, so the text has to pick the answer and not
  // the place in the queue.
  driver.expectMessageBox("ERROR").withText("second").answer(IDCANCEL);
  driver.expectMessageBox("ERROR").withText("first").answer(IDOK);
  EXPECT_EQ(messageBox(nullptr, "first", "ERROR", MB_OKCANCEL), IDOK);
  EXPECT_EQ(messageBox(nullptr, "second", "ERROR", MB_OKCANCEL), IDCANCEL);
}

TEST_F(DriverTest, ScriptedDialogRunsItsActionInsideTheDialog) {
  Install install;
  // Has to be queued before execute(), which does not return until the dialog ends. The action
  // runs in between, while the controls exist.
  driver.expectDialog("INSTALL_DLG").run([&](Dialog& d) {
    install.directory.setText("");
    // Goes to the edit without setting the focus, as it is the first tab stop of the template.
    typeKeys("C:\\TOMEVOX\\");
    click(d, IDOK);
  });
  EXPECT_EQ(install.execute(), IDOK);
  EXPECT_EQ(install.typed, "C:\\TOMEVOX\\");
  EXPECT_FALSE(install.exists());
  // What is left of the ended dialog's widgets is nobody's to bind any more.
  Edit late(install, 206);
  EXPECT_FALSE(late.isAttached());
  EXPECT_FALSE(install.itemRect(206).has_value());
  EXPECT_EQ(driver.dialogsShown(), (std::vector<std::string>{"INSTALL_DLG"}));
}

TEST_F(DriverTest, DialogsMatchByCaptionAndEndWithTheScriptedId) {
  Install install;
  // The same dialog is named by its caption here instead of its template name. No action is
  // needed, since endWith() supplies the result.
  driver.expectDialog("Installer for Windows").endWith(IDCANCEL);
  EXPECT_EQ(install.execute(), IDCANCEL);
}

TEST_F(DriverTest, BoxesInsideAScriptedDialogAreScriptedToo) {
  Install install;
  // Queued ahead of the dialog although it appears later: boxes and dialogs need not be queued in
  // the order in which they open.
  driver.expectMessageBox("WARNING").answer(IDYES);
  // Alt is needed because the focus is in the edit, where a plain letter would be typed. The box
  // opens and is answered within the key press, and only then does endWith() close the dialog.
  driver.expectDialog("INSTALL_DLG").run([](Dialog&) { pressKey('W', AltKey); }).endWith(IDCANCEL);
  EXPECT_EQ(install.execute(), IDCANCEL);
  EXPECT_EQ(install.answer, IDYES);
  ASSERT_EQ(driver.messageBoxes().size(), 1u);
  EXPECT_EQ(driver.messageBoxes()[0].owner, &install);
}

TEST_F(DriverTest, UnexpectedDialogFailsTheTestAndIsClosed) {
  Install install;
  int result = 0;
  // The assignment sits inside the macro so that the failure raised during execute() is caught,
  // while the result stays readable for the next check.
  EXPECT_NONFATAL_FAILURE(result = install.execute(), "unexpected modal dialog \"INSTALL_DLG\"");
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_FALSE(install.exists());
}

TEST_F(DriverTest, DialogLeftOpenByItsScriptFailsAndIsClosed) {
  Install install;
  // Typing closes nothing, so the driver has to end the dialog itself and does so with IDCANCEL.
  driver.expectDialog("INSTALL_DLG").run([](Dialog&) { typeKeys("x"); });
  int result = 0;
  EXPECT_NONFATAL_FAILURE(result = install.execute(), "still open after its script");
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(DriverTest, UnexpectedMessageBoxFailsAndGetsTheHarmlessAnswer) {
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = messageBox(nullptr, "Delete?", "CONFIRM", MB_YESNO), "unexpected message box");
  // A Yes/No box has no Cancel button, so No is the answer that agrees to nothing. The box is
  // recorded even though nobody expected it.
  EXPECT_EQ(answer, IDNO);
  ASSERT_EQ(driver.messageBoxes().size(), 1u);
  EXPECT_EQ(driver.messageBoxes()[0].caption, "CONFIRM");
}

TEST_F(DriverTest, ExpectationsNeverMetFailWhenTheDriverEnds) {
  // The inner driver reports its unmet expectation when it is destroyed, so its whole life has to
  // lie within the statement being watched.
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver inner;
        inner.expectDialog("ABOUT_DLG");
      },
      "\"ABOUT_DLG\" was never shown");
}

TEST_F(DriverTest, FileDialogsAndHelpAreAnswered) {
  driver.expectFileDialog("new.dat");
  // Answers are used in the order queued; nullopt stands for a cancelled file dialog.
  driver.expectFileDialog(std::nullopt);
  EXPECT_EQ(openFileDialog(nullptr, "*.dat"), std::optional<std::string>("new.dat"));
  EXPECT_EQ(saveFileDialog(nullptr, "Export To File", "*.txt"), std::nullopt);
  ASSERT_EQ(driver.fileDialogs().size(), 2u);
  EXPECT_EQ(driver.fileDialogs()[0].kind, FileDialogKind::Open);
  // openFileDialog() is given no caption, so "Open" is its default.
  EXPECT_EQ(driver.fileDialogs()[0].caption, "Open");
  EXPECT_EQ(driver.fileDialogs()[0].pattern, "*.dat");
  EXPECT_EQ(driver.fileDialogs()[1].kind, FileDialogKind::Save);
  EXPECT_EQ(driver.fileDialogs()[1].caption, "Export To File");
  EXPECT_EQ(driver.fileDialogs()[1].pattern, "*.txt");
  // Help needs no expectation beforehand; the request is just recorded.
  showHelp(nullptr, "tomevox.hlp");
  ASSERT_EQ(driver.helpRequests().size(), 1u);
  EXPECT_EQ(driver.helpRequests()[0].fileName, "tomevox.hlp");
}

TEST_F(DriverTest, NoticesOfTheCoreBecomeOkBoxesOwnedByTheMainWindow) {
  Install main;
  // The dialog is never run here; its address alone matters, as the owner that
  // NoticeOwner::MainWindow is resolved to.
  testApplication().setMainWindow(&main);
  driver.expectMessageBox("ERROR");
  driver.expectMessageBox("INFORMATION");
  MessageBoxNoticeSink sink;
  sink.notify({"Cannot open the data file!\rA new file will be created.", "ERROR", platform::NoticeIcon::Stop,
               platform::NoticeOwner::MainWindow});
  sink.notify({"Done.", "INFORMATION", platform::NoticeIcon::Exclamation, platform::NoticeOwner::None});
  // The dialog is local to this test, so the application must not keep a pointer to it for the
  // tests that follow.
  testApplication().setMainWindow(nullptr);
  ASSERT_EQ(driver.messageBoxes().size(), 2u);
  EXPECT_EQ(driver.messageBoxes()[0].owner, &main);
  EXPECT_EQ(driver.messageBoxes()[0].icon, MB_ICONSTOP);
  EXPECT_EQ(driver.messageBoxes()[0].buttons, MB_OK);
  EXPECT_EQ(driver.messageBoxes()[1].owner, nullptr);
  EXPECT_EQ(driver.messageBoxes()[1].icon, MB_ICONEXCLAMATION);
}

// A plain TEST, because the fixture above would bring a driver along as a member.
TEST(NoDriverTest, ModalWindowsWithoutADriverFailInsteadOfWaiting) {
  testApplication();
  EXPECT_NONFATAL_FAILURE(messageBox(nullptr, "text", "INFO", MB_OK), "without a UiDriver");
  Install install;
  EXPECT_NONFATAL_FAILURE(install.execute(), "without a UiDriver");
}

}  // namespace
}  // namespace platform::ui
