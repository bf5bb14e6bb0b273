/*
 * Finds a help file and shows it in a single reusable text browser window. The owner serves only
 * the interceptor and the message box for a missing file; the browser itself has no parent and
 * outlives the call.
 */
#include "platform/ui/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <string>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/Resources.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

// The first directory holding a regular file of that name wins; an empty string means none does.
QString findHelpFile(const QString& name) {
  const QStringList directories{QCoreApplication::applicationDirPath(), QString::fromStdString(resourceDirectory()),
                                QDir::currentPath()};
  for (const QString& directory : directories) {
    const QString path = QDir(directory).filePath(name);
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

// The help window goes with the program: it closes before the main window does.
class HelpWindow : public QTextBrowser {
 private:
  ClosesBeforeMainWindow closesFirst_{[this] { delete this; }};
};

}  // namespace

void showHelp(Window* owner, std::string_view fileName) {
  if (programEnding()) return;
  if (ModalInterceptor* interceptor = modalInterceptor()) {
    interceptor->showHelp(owner, fileName);
    return;
  }
  const QString name = QString::fromLocal8Bit(fileName.data(), static_cast<qsizetype>(fileName.size()));
  const QString path = findHelpFile(name);
  if (path.isEmpty()) {
    messageBox(owner, "The help file " + std::string(fileName) + " cannot be found.", "Help",
               MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // One help window for the whole program, like the system's help viewer.
  static QPointer<HelpWindow> viewer;
  // The QPointer turns null when the window is deleted, by closing it or at program end, so the
  // next request makes a new one.
  if (viewer == nullptr) {
    viewer = new HelpWindow;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setOpenExternalLinks(true);
    viewer->resize(640, 480);
  }
  viewer->setWindowTitle(QStringLiteral("Help - %1").arg(name));
  // Lets relative links and images resolve beside the help file.
  viewer->setSearchPaths({QFileInfo(path).absolutePath()});
  // The type is stated because the file's extension need not say it is HTML.
  viewer->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

}  // namespace platform::ui
