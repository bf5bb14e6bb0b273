// The toolkit's file dialogs as the program sets them up: where they start, their caption
// and pattern, and no overwrite question of their own for a save (the program asks its own).
#include "platform/ui/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/detail/FileDialogSetup.h"

namespace platform::ui {
namespace {

using testsupport::TempDir;

TEST(FileDialogTest, SaveDialogStartsHereWithTheCallersCaptionAndAsksNothingOfItsOwn) {
  platform::testing::testApplication();
  TempDir dir(TempDir::Enter::Yes);
  const auto dialog = detail::makeFileDialog({nullptr, FileDialogKind::Save, "Export To File", "*.txt"}, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Export To File");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir::current().canonicalPath());
  EXPECT_EQ(dialog->nameFilters(), QStringList{"*.txt (*.txt)"});
}

// A folder whose name is not UTF-8 is still where the dialogs start, not its parent.
TEST(FileDialogTest, DialogsStartInAWorkingFolderWhoseNameIsNotUtf8) {
  platform::testing::testApplication();
  TempDir dir(TempDir::Enter::Yes);
  const std::string latin1 = "caf\xe9";
  ASSERT_EQ(::mkdir(latin1.c_str(), 0700), 0);
  ASSERT_EQ(::chdir(latin1.c_str()), 0);
  testsupport::writeFile("marker.txt", "here");
  for (const FileDialogKind kind : {FileDialogKind::Save, FileDialogKind::Open}) {
    const auto dialog = detail::makeFileDialog({nullptr, kind, "Files", "*.txt"}, nullptr);
    EXPECT_TRUE(QDir(dialog->directory()).exists(QStringLiteral("marker.txt")));
  }
  EXPECT_TRUE(QDir(detail::workingDirectory()).exists(QStringLiteral("marker.txt")));

  // The real dialog, answered by typing a name: it comes back bare, so it is made here.
  platform::testing::UiDriver driver;
  ModalInterceptor* const previous = setModalInterceptor(nullptr);
  QTimer typist;
  QObject::connect(&typist, &QTimer::timeout, [&typist] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<QFileDialog*>(w); d != nullptr && d->isVisible()) {
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          typist.stop();
          name->setText(QStringLiteral("new.txt"));
          QMetaObject::invokeMethod(d, "accept");
        }
      }
    }
  });
  typist.start(50);
  // Should the name never be typed, the test fails rather than waits.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w)) d->reject();
  });
  giveUp.start(20000);
  const std::optional<std::string> typed = saveFileDialog(nullptr, "Save", "*.txt");
  setModalInterceptor(previous);
  EXPECT_EQ(typed, "new.txt");
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  EXPECT_EQ(detail::workingDirectory(), QDir::currentPath()) << "a plain name is kept";
}

TEST(FileDialogTest, OpenDialogTakesTheCallersCaption) {
  platform::testing::testApplication();
  TempDir dir(TempDir::Enter::Yes);
  const auto dialog = detail::makeFileDialog({nullptr, FileDialogKind::Open, "Import From File", "*.txt"}, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Import From File");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
}

TEST(FileDialogTest, ASavedNameWithoutAnExtensionTakesThePatterns) {
  struct Case {
    const char* pattern;
    const char* typed;
    const char* want;
  };
  const Case cases[] = {
      {"*.pdf", "report", "report.pdf"},
      {"*.pdf", "report.PDF", "report.PDF"},
      {"*.pdf", "notes.txt", "notes.txt"},
      {"*.pdf", "/tmp/v1.2/report", "/tmp/v1.2/report.pdf"},
      {"*.pdf", ".hidden", ".hidden.pdf"},
      {"*.txt", "export", "export.txt"},
      {"*.*", "report", "report"},
  };
  platform::testing::testApplication();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    platform::testing::UiDriver ui;
    ui.expectFileDialog(c.typed);
    EXPECT_EQ(saveFileDialog(nullptr, "Save", c.pattern), c.want);
  }
}

}  // namespace
}  // namespace platform::ui
