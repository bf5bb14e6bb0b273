#include "platform/ui/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <unistd.h>

#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/detail/FileDialogSetup.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace detail {
namespace {

// A file-name pattern as the file system spells names.
QString local(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString workingDirectory() {
  const QString path = QDir::currentPath();
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) != nullptr && QFile::encodeName(path) == QByteArray(here)) return path;
  return QStringLiteral("/proc/self/cwd");
}

std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, QWidget* parent) {
  const QString filter = local(request.pattern);
  const QString start = workingDirectory();
  auto dialog = std::make_unique<QFileDialog>(parent, toQt(request.caption), start,
                                              QStringLiteral("%1 (%1)").arg(filter));
  // Resolving the kernel's link would give the path the toolkit cannot hold.
  if (start != QDir::currentPath()) dialog->setOption(QFileDialog::DontResolveSymlinks);
  if (request.kind == FileDialogKind::Save) {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // The caller asks its own question about an existing file.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
  }
  // A name that does not exist yet is a new file.
  dialog->setFileMode(QFileDialog::AnyFile);
  return dialog;
}

}  // namespace detail

namespace {

std::optional<std::string> runFileDialog(const FileDialogRequest& request) {
  if (programEnding()) return std::nullopt;
  if (ModalInterceptor* interceptor = modalInterceptor()) {
    // The driver may hold the dialog open while the program ends: it is cancelled then.
    std::optional<std::string> answer = interceptor->fileDialog(request);
    return programEnding() ? std::nullopt : answer;
  }
  QWidget* parent = request.owner != nullptr ? detail::implOf(*request.owner).topLevelWidget() : nullptr;
  const auto dialog = detail::makeFileDialog(request, parent);
  const ModalScope level([&dialog] { dialog->reject(); });
  if (dialog->exec() != QDialog::Accepted || level.endRequested() || dialog->selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QFileInfo chosen(dialog->selectedFiles().front());
  // File names keep the file system's own bytes.
  if (chosen.absolutePath() == detail::workingDirectory() || chosen.absoluteDir() == QDir::current())
    return QFile::encodeName(chosen.fileName()).toStdString();
  return QFile::encodeName(chosen.absoluteFilePath()).toStdString();
}

}  // namespace

std::optional<std::string> openFileDialog(Window* owner, std::string_view pattern, std::string_view caption) {
  return runFileDialog({owner, FileDialogKind::Open, std::string(caption), std::string(pattern)});
}

std::optional<std::string> saveFileDialog(Window* owner, std::string_view caption, std::string_view pattern) {
  std::optional<std::string> name = runFileDialog({owner, FileDialogKind::Save, std::string(caption), std::string(pattern)});
  const std::string_view extension = pattern.starts_with("*.") ? pattern.substr(1) : std::string_view();
  if (name && !extension.empty() && extension != ".*") *name = withExtension(std::move(*name), extension);
  return name;
}

std::string withExtension(std::string name, std::string_view extension) {
  const std::size_t start = name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1;
  // A leading dot names a hidden file; it is no extension.
  const std::size_t dot = name.find('.', start + 1);
  if (start < name.size() && dot == std::string::npos) name += extension;
  return name;
}

}  // namespace platform::ui
