/*
 * Runs the step that enters installed programs into the program menu against a recording link and
 * view, which show the commands sent, the conversations held and the boxes raised. Each program to
 * be added gets a conversation of its own: connect, group, item, disconnect. Entries marked as in
 * place are passed over in an upgrade. An unreachable menu ends the work with one warning, while
 * each refused command brings its own box.
 */
#include "install/ProgramManager.h"

#include <gtest/gtest.h>

#include "RecordingView.h"
#include "TestMachine.h"

namespace installer {
namespace {

FileList twoPrograms() {
  FileList list;
  list.entries.push_back(testing::makeEntry("Utilities", "Catalogue", "", "CAT.EXE"));
  list.entries.push_back(testing::makeEntry("Games", "Chess", "CHESS\\", "CHESS.EXE"));
  return list;
}

TEST(ProgramManager, SendsGroupThenItemForEveryProgram) {
  testing::RecordingView view;
  testing::RecordingLink link;
  // The directory lacks its final backslash and the paths still join correctly: C:\APPS, then the
  // entry's CHESS\, then CHESS.EXE.
  EXPECT_TRUE(addToProgramManager(twoPrograms(), InstallMode::firstTime, "C:\\APPS", link, view));
  EXPECT_EQ(link.sent, (std::vector<std::string>{"[CreateGroup(Utilities)]", "[AddItem(C:\\APPS\\CAT.EXE,Catalogue)]",
                                                 "[CreateGroup(Games)]",
                                                 "[AddItem(C:\\APPS\\CHESS\\CHESS.EXE,Chess)]"}));
  EXPECT_EQ(link.connections, 2);
  EXPECT_EQ(link.disconnections, 2);
  EXPECT_TRUE(view.alerts.empty());
}

TEST(ProgramManager, AnInPlaceUpgradeGetsNoConversationAtAll) {
  FileList list = twoPrograms();
  list.entries.pop_back();
  list.entries[0].inPlace = true;
  list.entries[0].subdirectory = "C:\\APPS\\";
  testing::RecordingView view;
  testing::RecordingLink link;
  // Having nothing to add counts as success.
  EXPECT_TRUE(addToProgramManager(list, InstallMode::upgradeInPlace, "C:\\APPS\\", link, view));
  EXPECT_EQ(link.connections, 0);
  EXPECT_TRUE(link.sent.empty());
}

TEST(ProgramManager, UsesTheConfirmedDirectoryOfAnEntryMovedInTheUpgrade) {
  FileList list = twoPrograms();
  list.entries[0].subdirectory = "D:\\NEWCAT";  // typed without its final backslash
  list.entries[1].inPlace = true;
  testing::RecordingView view;
  testing::RecordingLink link;
  // In the upgrade the program's path comes from the entry's own subdirectory, so the directory
  // argument must not show up in the commands.
  EXPECT_TRUE(addToProgramManager(list, InstallMode::upgradeInPlace, "ignored", link, view));
  EXPECT_EQ(link.sent, (std::vector<std::string>{"[CreateGroup(Utilities)]", "[AddItem(D:\\NEWCAT\\CAT.EXE,Catalogue)]"}));
}

TEST(ProgramManager, WarnsOnceWhenTheMenuCannotBeReached) {
  testing::RecordingView view;
  testing::RecordingLink link;
  link.reachable = false;
  EXPECT_FALSE(addToProgramManager(twoPrograms(), InstallMode::firstTime, "C:\\APPS\\", link, view));
  // There are two entries but only one attempt: the first failed connection ends the loop.
  EXPECT_EQ(link.connections, 1);
  EXPECT_TRUE(link.sent.empty());
  ASSERT_EQ(view.alerts.size(), 1u);
  EXPECT_EQ(view.alerts[0], (Alert{"Could not install the application into the Program Manager! Try to do it "
                                   "manually (File/New in Program Manager).",
                                   "WARNING", NoticeIcon::Information, AlertOwner::InstallDialog}));
}

TEST(ProgramManager, ReportsEachCommandThatFails) {
  testing::RecordingView view;
  testing::RecordingLink link;
  link.accepts = false;
  FileList list = twoPrograms();
  list.entries.pop_back();
  EXPECT_FALSE(addToProgramManager(list, InstallMode::firstTime, "C:\\APPS\\", link, view));
  // One entry sends two commands, and the item is still sent after its group was refused, hence
  // two boxes.
  ASSERT_EQ(view.alerts.size(), 2u);
  EXPECT_EQ(view.alerts[0], (Alert{"Cannot update your Program Manager!", "ERROR", NoticeIcon::Information,
                                   AlertOwner::InstallDialog}));
}

}  // namespace
}  // namespace installer
