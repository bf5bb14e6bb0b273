/*
 * Drives saveTemplate and loadTemplate with scripted dialogs and message boxes, then checks what
 * reached the disk by reading the list file again. A test first queues on the UiDriver what should
 * appear and how to answer it, then makes the call, during which the script runs. The relative
 * name t.lst resolves inside the temporary directory that the fixture enters. Some tests swap in a
 * failing file system or a FIFO to check that the failure is shown in a message box.
 */
#include "catalog/templates/TemplateDialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FaultyFileSystem.h"
#include "TempDir.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/MessageBox.h"

namespace catalog {
namespace {

using platform::testing::click;
using platform::testing::typeKeys;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDNO;
using platform::ui::IDOK;
using platform::ui::IDYES;
using Names = std::vector<std::string>;

constexpr TemplateFormat kFormat{4242, 1};
constexpr const char* kReplace = "Template with this name already exists. Do you want to replace it?";

class TemplateDialogsTest : public testing::Test {
 protected:
  TemplateDialogsTest() { frame.create(); }

  // Saves a template named `name` with body `b` through the Save dialog.
  bool saveNamed(std::string_view name, std::uint8_t b) {
    // The script is only queued here and runs inside saveTemplate below, while name is still
    // alive, so it may be captured by reference.
    ui.expectDialog("RPT_SAVE").run([&](Dialog& d) {
      EXPECT_EQ(d.caption(), "SAVE TEMPLATE");
      d.focusItem(templateId::name);
      typeKeys(name);
      click(d, IDOK);
    });
    return saveTemplate(frame, file, kReplace, {b});
  }
  // A fresh TemplateFile reads from the disk, so the result does not depend on what the file
  // member holds.
  Names namesInFile() { return TemplateFile("t.lst", kFormat).read().names(); }
  // The id that takes typed text in the Save dialog is a list box in the Load dialog; the
  // reference cast throws if the control has another type.
  platform::ui::ListBox& names(Dialog& d) { return dynamic_cast<platform::ui::ListBox&>(*d.control(templateId::name)); }

  // Declared first, so the directory exists before the other members are built and is destroyed
  // after them.
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  platform::testing::UiDriver ui;
  platform::ui::FrameWindow frame{"TOMEVOX"};
  TemplateFile file{"t.lst", kFormat};
};

TEST_F(TemplateDialogsTest, SaveFilesNewNamesAndReplacesOnlyAfterYes) {
  ASSERT_TRUE(saveNamed("Dusk", 1));
  ASSERT_TRUE(saveNamed("autumn", 2));
  // Order ignores case: by byte value 'D' (0x44) would come before 'a' (0x61).
  EXPECT_EQ(namesInFile(), (Names{"autumn", "Dusk"}));

  ui.expectMessageBox("Question").withText(kReplace).answer(IDNO);
  EXPECT_FALSE(saveNamed("DUSK", 3));
  EXPECT_EQ(TemplateFile("t.lst", kFormat).read()[1].body, (std::vector<std::uint8_t>{1}));

  ui.expectMessageBox("Question").withText(kReplace).answer(IDYES);
  EXPECT_TRUE(saveNamed("DUSK", 4));
  const TemplateList list = TemplateFile("t.lst", kFormat).read();
  // DUSK matches Dusk, so the list stays at two names, and the entry takes the new spelling along
  // with the new body.
  EXPECT_EQ(list.names(), (Names{"autumn", "DUSK"}));
  EXPECT_EQ(list[1].body, (std::vector<std::uint8_t>{4}));
}

TEST_F(TemplateDialogsTest, CancelAndAnEmptyNameSaveNothing) {
  ui.expectDialog("RPT_SAVE").run([](Dialog&) { typeKeys("Dusk"); }).endWith(IDCANCEL);
  EXPECT_FALSE(saveTemplate(frame, file, kReplace, {1}));
  EXPECT_FALSE(saveNamed("", 1));
  EXPECT_TRUE(dir.entries().empty());
}

TEST_F(TemplateDialogsTest, ASaveThatCannotWriteSaysSo) {
  testsupport::FaultyFileSystem full(1, testsupport::FaultMode::Persistent);
  file = TemplateFile("t.lst", kFormat, full);
  ui.expectMessageBox("ERROR").withText("Could not save the report to the disk!");
  EXPECT_FALSE(saveNamed("Dusk", 1));
  EXPECT_TRUE(dir.entries().empty());
  EXPECT_EQ(ui.messageBoxes().back().owner, nullptr);
}

TEST_F(TemplateDialogsTest, LoadListsNamesInOrderAndGivesTheChosenOne) {
  ASSERT_TRUE(saveNamed("Dusk", 1));
  ASSERT_TRUE(saveNamed("autumn", 2));
  ui.expectDialog("RPT_LOAD").run([&](Dialog& d) {
    EXPECT_EQ(d.caption(), "LOAD TEMPLATE");
    EXPECT_EQ(names(d).strings(), (Names{"autumn", "Dusk"}));
    // The first name is preselected, so index 1 has to be chosen to get Dusk.
    EXPECT_EQ(names(d).selectedIndex(), 0);
    names(d).setSelectedIndex(1);
    click(d, IDOK);
  });
  const std::optional<StoredTemplate> chosen = loadTemplate(frame, file);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "Dusk");
  EXPECT_EQ(chosen->body, (std::vector<std::uint8_t>{1}));

  ui.expectDialog("RPT_LOAD").endWith(IDCANCEL);
  EXPECT_FALSE(loadTemplate(frame, file));
}

TEST_F(TemplateDialogsTest, DeleteAsksThenRewritesTheFile) {
  ASSERT_TRUE(saveNamed("Dusk", 1));
  ASSERT_TRUE(saveNamed("autumn", 2));
  // The two questions are answered in the order queued: No leaves both names, then Yes removes
  // autumn, the selected first one.
  ui.expectMessageBox("Question").withText("Do you want to Delete the selected item?").answer(IDNO);
  ui.expectMessageBox("Question").answer(IDYES);
  ui.expectDialog("RPT_LOAD").run([&](Dialog& d) {
    click(d, templateId::remove);
    EXPECT_EQ(names(d).count(), 2);
    click(d, templateId::remove);
    EXPECT_EQ(names(d).strings(), (Names{"Dusk"}));
    EXPECT_EQ(names(d).selectedIndex(), 0);
    // The file is rewritten while the dialog is still open, so the Cancel that follows does not
    // bring the name back.
    EXPECT_EQ(namesInFile(), (Names{"Dusk"}));
    click(d, IDCANCEL);
  });
  EXPECT_FALSE(loadTemplate(frame, file));
}

TEST_F(TemplateDialogsTest, ADeleteThatCannotWriteKeepsTheNameListed) {
  ASSERT_TRUE(saveNamed("Dusk", 1));
  testsupport::FaultyFileSystem full(1, testsupport::FaultMode::Persistent);
  // Dusk was saved through the working file; only this second object, on the same path, meets the
  // fault.
  TemplateFile onFullDisk("t.lst", kFormat, full);
  ui.expectMessageBox("Question").answer(IDYES);
  ui.expectMessageBox("ERROR").withText("Could not save the template list to the disk! Item not deleted.");
  ui.expectDialog("RPT_LOAD").run([&](Dialog& d) {
    click(d, templateId::remove);
    EXPECT_EQ(names(d).strings(), (Names{"Dusk"}));
    click(d, IDOK);
  });
  const std::optional<StoredTemplate> chosen = loadTemplate(frame, onFullDisk);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "Dusk");
}

// A FIFO under the file's name: both actions say so at once and write nothing.
TEST_F(TemplateDialogsTest, AFifoIsNamedAndNeitherReadNorWritten) {
  // A plain open of a FIFO for reading blocks until a writer appears, so the file's type has to be
  // known before it is opened.
  ASSERT_EQ(::mkfifo("t.lst", 0600), 0);
  const std::string refused = "t.lst is not a regular file and cannot be read.";
  ui.expectMessageBox("ERROR").withText(refused);
  EXPECT_EQ(loadTemplate(frame, file), std::nullopt);
  ui.expectMessageBox("ERROR").withText(refused);
  EXPECT_FALSE(saveNamed("Dusk", 1));
  // Load refuses before its dialog is shown, while Save refuses only after the name is entered.
  EXPECT_EQ(ui.dialogsShown(), Names{"RPT_SAVE"});
  struct stat st {};
  ASSERT_EQ(::stat("t.lst", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace catalog
