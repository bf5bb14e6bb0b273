#include "platform/ui/detail/Text.h"

#include "platform/base/Windows1252.h"

namespace platform::ui::detail {

QString toQt(std::string_view cp1252) {
  const std::string utf8 = platform::toUtf8(cp1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQt(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return platform::fromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

std::optional<unsigned char> byteOf(QChar character) {
  const std::string bytes = fromQt(QString(character));
  if (bytes.size() != 1) return std::nullopt;
  const auto byte = static_cast<unsigned char>(bytes[0]);
  // fromUtf8 writes '?' for characters the code page lacks.
  if (byte == '?' && character != QLatin1Char('?')) return std::nullopt;
  return byte;
}

QString withLineBreaks(std::string_view cp1252) {
  QString text = toQt(cp1252);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace platform::ui::detail
