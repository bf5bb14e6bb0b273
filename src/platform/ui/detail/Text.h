// Conversions at the Qt edge: the program's Windows-1252 byte strings to QString and
// back, and the message-box convention that "\r" is a line break.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Events.h"

namespace platform::ui::detail {

QString toQt(std::string_view cp1252);
std::string fromQt(const QString& text);
// UTF-8 text that may hold anything (a file name as the file system spells it); each
// malformed part shows as U+FFFD.
QString fromUtf8Text(std::string_view utf8);
// The Windows-1252 byte of one character, or nothing when the code page lacks it.
std::optional<unsigned char> byteOf(QChar character);
// Answers WM_GETTEXTLENGTH with the length of `text`, or WM_GETTEXT by copying `text`
// into the asker's buffer, cut to fit with its terminating zero; the message's result.
Result answerTextMessage(const RawMessage& raw, std::string_view text);
// "\r\n" and "\r" become "\n".
QString withLineBreaks(std::string_view cp1252);

}  // namespace platform::ui::detail
