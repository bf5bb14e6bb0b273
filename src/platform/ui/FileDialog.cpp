#include "platform/ui/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {

std::optional<std::string> openFileDialog(Window* owner, std::string_view pattern) {
  if (programEnding()) return std::nullopt;
  if (ModalInterceptor* interceptor = modalInterceptor()) {
    // The driver may hold the dialog open while the program ends: it is cancelled then.
    std::optional<std::string> answer = interceptor->openFile(owner, pattern);
    return programEnding() ? std::nullopt : answer;
  }
  QWidget* parent = owner != nullptr ? owner->impl().topLevelWidget() : nullptr;
  const QString filter = QString::fromLocal8Bit(pattern.data(), static_cast<qsizetype>(pattern.size()));
  QFileDialog dialog(parent, QStringLiteral("Open"), QDir::currentPath(), QStringLiteral("%1 (%1)").arg(filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A name that does not exist yet is a new file.
  dialog.setFileMode(QFileDialog::AnyFile);
  const ModalScope level([&dialog] { dialog.reject(); });
  if (dialog.exec() != QDialog::Accepted || level.endRequested() || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QFileInfo chosen(dialog.selectedFiles().front());
  // File names keep the file system's own bytes.
  if (chosen.absoluteDir() == QDir::current()) return QFile::encodeName(chosen.fileName()).toStdString();
  return QFile::encodeName(chosen.absoluteFilePath()).toStdString();
}

}  // namespace platform::ui
