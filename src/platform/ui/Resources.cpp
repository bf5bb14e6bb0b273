/*
 * Turns a resource name into a file and, for bitmaps, into a pixmap. The folder is the one set by
 * setResourceDirectory(), else one worked out afresh on each lookup. findResource() searches it by
 * spelling and extension, and loadBitmap() keeps what it decodes in Qt's pixmap cache under the
 * file's path.
 */
#include "platform/ui/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmapCache>
#include <array>

#include "platform/ui/detail/Bitmaps.h"

namespace platform::ui {
namespace {

std::optional<QString> chosenDirectory;

// The folder "resources" beside the program; else, when the program's own folder holds
// its pictures (an installation copies every file into one folder), that folder; else
// "resources" in the working directory.
QString defaultDirectory() {
  if (QCoreApplication::instance() != nullptr) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("resources"));
    if (QFileInfo(beside).isDir()) return beside;
    if (!programDir.entryList({QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files).isEmpty())
      return programDir.path();
  }
  return QDir::current().filePath(QStringLiteral("resources"));
}

// The order decides which file wins when several share a name; the empty entry lets a name that
// already carries its extension match.
constexpr std::array<const char*, 5> kExtensions{".png", ".bmp", ".ico", ".svg", ""};

}  // namespace

void setResourceDirectory(std::string_view directory) {
  chosenDirectory = QString::fromUtf8(directory.data(), static_cast<qsizetype>(directory.size()));
  // Empties the application-wide cache, so pictures are read from disk again after the change.
  QPixmapCache::clear();
}

std::string resourceDirectory() { return (chosenDirectory ? *chosenDirectory : defaultDirectory()).toStdString(); }

std::optional<std::string> findResource(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const QDir directory(QString::fromStdString(resourceDirectory()));
  const QString base = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // Matters where file names are case-sensitive: "Bitmap_1" is tried with every extension before
  // "bitmap_1", and that before "BITMAP_1". The extensions stay in lower case.
  for (const QString& variant : {base, base.toLower(), base.toUpper()}) {
    for (const char* extension : kExtensions) {
      const QString path = directory.filePath(variant + QLatin1String(extension));
      if (QFileInfo(path).isFile()) return path.toStdString();
    }
  }
  return std::nullopt;
}

// Decodes the picture, so a file that exists but cannot be read as an image counts as absent.
bool hasBitmap(std::string_view name) { return !detail::loadBitmap(name).isNull(); }

namespace detail {

QPixmap loadBitmap(std::string_view name) {
  const auto file = findResource(name);
  if (!file) return {};
  const QString path = QString::fromStdString(*file);
  QPixmap pixmap;
  // Only a successful load is cached; a failed one yields a null pixmap and is tried again next
  // time.
  if (!QPixmapCache::find(path, &pixmap) && pixmap.load(path)) QPixmapCache::insert(path, pixmap);
  return pixmap;
}

}  // namespace detail
}  // namespace platform::ui
