/*
 * Moves text between the program's Windows-1252 bytes and Qt's UTF-16 strings. Text going to Qt
 * maps each byte through a table lookup, text coming back passes through UTF-8, and UTF-8 from
 * outside goes through a decoder that tolerates malformed input. The functions share no state and
 * may be called in any order; the answer to the two text messages works on the program's bytes
 * alone.
 */
#include "platform/ui/detail/Text.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Utf8Decoder.h"
#include "platform/base/Windows1252.h"

namespace platform::ui::detail {

QString toQt(std::string_view cp1252) {
  // Every character of the code page lies in the basic plane: one QChar each.
  QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i)
    text[i] = QChar(static_cast<char16_t>(platform::codePointOf1252(static_cast<unsigned char>(cp1252[static_cast<std::size_t>(i)]))));
  return text;
}

std::string fromQt(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return platform::fromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString fromUtf8Text(std::string_view utf8) {
  QString text;
  text.reserve(static_cast<qsizetype>(utf8.size()));
  platform::Utf8Decoder decoder;
  const auto replace = [&text] { text.append(QChar::ReplacementCharacter); };
  // The decoder keeps its state between the two calls: feed reports what it can decide so far,
  // finish a sequence still incomplete at the end.
  decoder.feed(
      utf8, [&text](char32_t cp) { text.append(QString::fromUcs4(&cp, 1)); }, replace);
  decoder.finish(replace);
  return text;
}

std::optional<unsigned char> byteOf(QChar character) {
  // A surrogate half is no character of its own, and the code page holds none.
  const int byte = platform::byteOf1252(character.unicode());
  if (byte < 0) return std::nullopt;
  return static_cast<unsigned char>(byte);
}

Result answerTextMessage(const RawMessage& raw, std::string_view text) {
  if (raw.message == WM_GETTEXTLENGTH) return static_cast<Result>(text.size());
  auto* buffer = reinterpret_cast<char*>(raw.lParam);
  if (raw.wParam == 0 || buffer == nullptr) return 0;
  // One byte is kept for the zero: with wParam 5, "Tolstoy" gives n = 4, so "Tols" and the zero
  // are written and 4 is returned. The result never counts the zero.
  const std::size_t n = std::min<std::size_t>(text.size(), raw.wParam - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<Result>(n);
}

QString withLineBreaks(std::string_view cp1252) {
  QString text = toQt(cp1252);
  // The pairs must go first; otherwise "\r\n" would turn into two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace platform::ui::detail
