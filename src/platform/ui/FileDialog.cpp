#include "platform/ui/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {

std::optional<std::string> openFileDialog(Window* owner, std::string_view pattern) {
  if (ModalInterceptor* interceptor = modalInterceptor()) return interceptor->openFile(owner, pattern);
  QWidget* parent = owner != nullptr ? owner->impl().topLevelWidget() : nullptr;
  const QString filter = QString::fromLocal8Bit(pattern.data(), static_cast<qsizetype>(pattern.size()));
  QFileDialog dialog(parent, QStringLiteral("Open"), QDir::currentPath(), QStringLiteral("%1 (%1)").arg(filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A name that does not exist yet is a new file.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QFileInfo chosen(dialog.selectedFiles().front());
  // File names keep the file system's own bytes.
  if (chosen.absoluteDir() == QDir::current()) return QFile::encodeName(chosen.fileName()).toStdString();
  return QFile::encodeName(chosen.absoluteFilePath()).toStdString();
}

}  // namespace platform::ui
