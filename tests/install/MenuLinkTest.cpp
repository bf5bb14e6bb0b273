/*
 * Follows a program's title from command text to menu entry. Bracketed command texts are written
 * and parsed back, values are escaped for desktop entries, and a link bound to a test machine
 * turns executed commands into files below that machine's data and configuration folders. The link
 * takes commands only once connected, and an item needs a group made before it, so the tests go
 * connect, group, item. The fixture runs the desktop-file-validate tool on written files, so that
 * tool must be installed.
 */
#include "install/MenuLink.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestMachine.h"
#include "install/DdeCommand.h"
#include "install/DesktopEntryText.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

TEST(DdeCommand, WritesProgramManagersCommandTexts) {
  EXPECT_EQ(createGroupCommand("Utilities"), "[CreateGroup(Utilities)]");
  EXPECT_EQ(addItemCommand("C:\\APPS\\CAT.EXE", "Catalogue"), "[AddItem(C:\\APPS\\CAT.EXE,Catalogue)]");
  // A name that would close the command and open another one stays one argument.
  EXPECT_EQ(createGroupCommand("x)][AddItem(C:\\EVIL.EXE"), "[CreateGroup(\"x)][AddItem(C:\\EVIL.EXE\")]");
  EXPECT_EQ(addItemCommand("C:\\A", "say \"hi\", then"), "[AddItem(C:\\A,\"say \"\"hi\"\", then\")]");
}

TEST(DdeCommand, ReadsBackWhatItWrites) {
  // The names try brackets, quotes, a comma, outer spaces and no text at all, each of which a
  // plain unquoted argument could lose or misread.
  for (const std::string name : {"Utilities", "x)][AddItem(C:\\EVIL.EXE", "say \"hi\", then", " padded ", ""}) {
    SCOPED_TRACE(name);
    // The same name goes into two joined commands, so a name that spilled out of its argument
    // would also shift where the second command begins.
    const auto commands = parseDdeCommands(addItemCommand("C:\\A\\B.EXE", name) + createGroupCommand(name));
    ASSERT_TRUE(commands);
    EXPECT_EQ(*commands, (std::vector<DdeCommand>{{"AddItem", {"C:\\A\\B.EXE", name}}, {"CreateGroup", {name}}}));
  }
}

TEST(DdeCommand, RefusesMalformedTexts) {
  // In order: no text, no brackets, an unclosed bracket, an unclosed parenthesis, no command name,
  // an unclosed quote, a quote inside an unquoted argument, text after the command, and a space
  // between the closing signs.
  for (const char* text : {"", "CreateGroup(x)", "[CreateGroup(x)", "[CreateGroup(x]", "[(x)]", "[A(\"x)]",
                           "[A(x\"y)]", "[A(x)]junk", "[A(x) ]"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseDdeCommands(text));
  }
  // Bare parentheses mean no argument, while an empty name must read back as one empty argument,
  // so the writer has to keep the two apart.
  EXPECT_EQ(parseDdeCommands("[ShowGroup()]")->front().arguments.size(), 0u);
}

TEST(DesktopEntryText, EscapesValuesAndQuotesTheProgram) {
  EXPECT_EQ(desktopStringValue("Books \\ more\tand\nlines"), "Books \\\\ more\\tand\\nlines");
  // Readers of desktop entries ignore spaces after the equals sign, so a leading one survives only
  // as \s.
  EXPECT_EQ(desktopStringValue(" lead"), "\\slead");
  EXPECT_EQ(desktopExecValue("/home/ann/TOMEVOX/tomevox"), "\"/home/ann/TOMEVOX/tomevox\"");
  // Two layers apply: quoting puts a backslash before $, ` and ", then the string escaping doubles
  // that backslash, so $HOME stands in the file with two. A percent sign is doubled because a
  // single one starts a field code.
  EXPECT_EQ(desktopExecValue("/a b/$HOME/`x`/100%/q\"/t"), "\"/a b/\\\\$HOME/\\\\`x\\\\`/100%%/q\\\\\"/t\"");
  // One backslash becomes two by quoting and four by string escaping.
  EXPECT_EQ(desktopExecValue("/a\\b"), "\"/a\\\\\\\\b\"");
}

class MenuLinkTest : public ::testing::Test {
 protected:
  std::string entryFile(std::string_view group, std::string_view title) {
    return t.machine.menu.dataHome + "/applications/" + MenuLink::itemFileId(group, title);
  }
  // desktop-file-validate's verdict: empty when the file is valid and without remarks.
  std::string validate(const std::string& path) {
    const std::string out = t.folder / "validate.out";
    // The shell gets the path in single quotes, so it must not hold one itself. Both output
    // streams go to a file because std::system returns only a status; a remark made with exit code
    // 0 thus still reaches the caller as text.
    const int rc = std::system(("desktop-file-validate '" + path + "' >'" + out + "' 2>&1").c_str());
    const std::string text = readFile(out);
    return rc == 0 ? text : "exit " + std::to_string(rc) + ": " + text;
  }
  // Declared before the link, which is constructed from its machine.
  testing::TestMachine t;
  MenuLink link{t.machine};
};

TEST_F(MenuLinkTest, AGroupAndItsItemBecomeValidMenuEntries) {
  ASSERT_TRUE(link.connect());
  ASSERT_TRUE(link.execute(createGroupCommand("Utilities")));
  ASSERT_TRUE(link.execute(addItemCommand("C:\\APPS\\CAT.EXE", "Catalogue")));
  link.disconnect();

  const std::string directory = t.machine.menu.dataHome + "/desktop-directories/tomevox-Utilities.directory";
  EXPECT_EQ(readFile(directory), "[Desktop Entry]\nType=Directory\nName=Utilities\n");
  // Nothing is stored at this path, so the entry is written without the program being there, and
  // without an Icon line.
  const std::string program = t.host("C:\\APPS\\CAT.EXE");
  const std::string entry = entryFile("Utilities", "Catalogue");
  EXPECT_EQ(readFile(entry), "[Desktop Entry]\nType=Application\nName=Catalogue\nExec=\"" + program +
                                 "\"\nPath=" + t.host("C:\\APPS\\") + "\nTerminal=false\n");
  EXPECT_EQ(validate(directory), "");
  EXPECT_EQ(validate(entry), "");

  const std::string merged = t.machine.menu.configHome + "/menus/applications-merged/";
  const std::string groupMenu = readFile(merged + "tomevox-Utilities.menu");
  EXPECT_NE(groupMenu.find("<Name>tomevox-Utilities</Name>"), std::string::npos);
  EXPECT_NE(groupMenu.find("<Directory>tomevox-Utilities.directory</Directory>"), std::string::npos);
  // The item's menu file repeats the group's menu name; the desktop merges menus of the same name,
  // which puts the item into the group.
  const std::string itemMenu = readFile(merged + "tomevox-Utilities--Catalogue.menu");
  EXPECT_NE(itemMenu.find("<Name>tomevox-Utilities</Name>"), std::string::npos);
  EXPECT_NE(itemMenu.find("<Filename>tomevox-Utilities--Catalogue.desktop</Filename>"), std::string::npos);
}

TEST_F(MenuLinkTest, OddNamesAreEscapedAndStillValid) {
  // The byte E9 is é in a single-byte code page; the files must hold it as UTF-8, C3 A9.
  const std::string group = "Books & \"Mags\" \\ caf\xE9";
  const std::string title = " My $HOME catalogue;%u";
  ASSERT_TRUE(link.connect());
  ASSERT_TRUE(link.execute(createGroupCommand(group) + addItemCommand("D:\\MY$APP\\CAT.EXE", title)));
  const std::string entry = readFile(entryFile(group, title));
  // Only the leading space is escaped here: $ and %u have a special meaning in Exec, not in Name.
  EXPECT_NE(entry.find("\nName=\\sMy $HOME catalogue;%u\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Exec=\"" + t.machine.drives.folderOf('D').value() + "/MY\\\\$APP/CAT.EXE\""),
            std::string::npos)
      << entry;
  EXPECT_EQ(validate(entryFile(group, title)), "");
  const auto directory = t.machine.menu.dataHome + "/desktop-directories/" + MenuLink::groupId(group) + ".directory";
  EXPECT_NE(readFile(directory).find("Name=Books & \"Mags\" \\\\ caf\xC3\xA9\n"), std::string::npos);
  EXPECT_EQ(validate(directory), "");
}

// The program finds its pictures in "resources" beside it, or beside it; so does the menu.
TEST_F(MenuLinkTest, TheItemShowsTheIconInstalledWithTheProgram) {
  struct Case {
    const char* directory;
    const char* icon;
  };
  for (const Case c : {Case{"C:\\ONE\\", "ICON_1.png"}, Case{"C:\\TWO\\", "resources/ICON_1.png"}}) {
    SCOPED_TRACE(c.icon);
    const std::string icon = t.host(c.directory) + "/" + c.icon;
    testing::writeFile(icon, "png");
    ASSERT_TRUE(link.connect());
    // The picture's relative path serves as the title too, so each pass gets its own entry file.
    // The second title contains a slash.
    ASSERT_TRUE(link.execute(createGroupCommand("G") + addItemCommand(std::string(c.directory) + "CAT", c.icon)));
    const std::string entry = readFile(entryFile("G", c.icon));
    EXPECT_NE(entry.find("\nIcon=" + icon + "\n"), std::string::npos) << entry;
    EXPECT_EQ(validate(entryFile("G", c.icon)), "");
  }
}

TEST_F(MenuLinkTest, ALongTitleKeepsItsNameInAShortenedFile) {
  const std::string group(kMaxGroupName, '&');
  const std::string title(kMaxEntryText, '\xE9');
  // As long as the title and different only in its last character, so file names that were merely
  // cut off would collide.
  const std::string other = title.substr(1) + "x";
  ASSERT_TRUE(link.connect());
  ASSERT_TRUE(link.execute(createGroupCommand(group) + addItemCommand("C:\\CAT", title)));
  ASSERT_TRUE(link.execute(addItemCommand("C:\\CAT", other)));
  // Common file systems allow 255 bytes for a file name; this stays below that.
  EXPECT_LE(MenuLink::itemFileId(group, title).size(), 200u);
  EXPECT_NE(MenuLink::itemFileId(group, title), MenuLink::itemFileId(group, other));
  std::string utf8;
  // Each one-byte é takes two bytes in UTF-8. The entry shows the full title although its file
  // name is shortened.
  for (std::size_t i = 0; i < title.size(); ++i) utf8 += "\xC3\xA9";
  EXPECT_NE(readFile(entryFile(group, title)).find("\nName=" + utf8 + "\n"), std::string::npos);
  EXPECT_EQ(validate(entryFile(group, title)), "");
  // Short titles keep their spelt-out names.
  EXPECT_EQ(MenuLink::itemFileId("G", "T"), "tomevox-G--T.desktop");
}

TEST_F(MenuLinkTest, RefusesWhatItCannotCarryOut) {
  EXPECT_FALSE(link.execute(createGroupCommand("Early")));  // not connected
  ASSERT_TRUE(link.connect());
  EXPECT_FALSE(link.execute(addItemCommand("C:\\A.EXE", "No group yet")));
  EXPECT_FALSE(link.execute("[DeleteGroup(Utilities)]"));
  EXPECT_FALSE(link.execute("not a command"));
  EXPECT_FALSE(link.execute(createGroupCommand("")));
  // With the group in place, the unmapped drive is the only reason left to refuse the next item.
  ASSERT_TRUE(link.execute(createGroupCommand("G")));
  EXPECT_FALSE(link.execute(addItemCommand("Q:\\UNMAPPED.EXE", "T")));
}

TEST_F(MenuLinkTest, CannotConnectWhenTheMenuFoldersCannotBeMade) {
  // A plain file at this path makes it impossible to create folders below it.
  testing::writeFile(t.machine.menu.configHome, "a file where the folder should be");
  EXPECT_FALSE(link.connect());
}

TEST(MenuLink, IdsOfDistinctNamesDiffer) {
  EXPECT_EQ(MenuLink::groupId("Utilities"), "tomevox-Utilities");
  // Simply turning spaces into hyphens would give both groups the same id.
  EXPECT_NE(MenuLink::groupId("A B"), MenuLink::groupId("A-B"));
  // Joined by a single hyphen, both pairs would read A-B-C.
  EXPECT_NE(MenuLink::itemFileId("A", "B-C"), MenuLink::itemFileId("A-B", "C"));
}

}  // namespace
}  // namespace installer
