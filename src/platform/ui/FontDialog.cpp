/*
 * Runs the font dialog modally and converts between LogFont and QFont. A request is refused once
 * the program is ending, goes to a modal interceptor if there is one, and otherwise opens a Qt
 * dialog.
 */
#include "platform/ui/FontDialog.h"

#include <QFontDialog>
#include <QFontInfo>
#include <algorithm>

#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/detail/Fonts.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

LogFont logFontOf(const QFont& font, const LogFont& start) {
  // Starting from the caller's font keeps the fields that are not set below.
  LogFont chosen = start;
  // pixelSize() is -1 for a font sized in points, so QFontInfo supplies the resolved pixels.
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  // Negative means character height in the Windows convention: 16 pixels become -16.
  chosen.height = static_cast<std::int16_t>(-std::max(1, pixels));
  chosen.width = 0;
  chosen.weight = static_cast<std::int16_t>(font.bold() ? 700 : 400);
  chosen.italic = font.italic() ? 1 : 0;
  chosen.underline = font.underline() ? 1 : 0;
  chosen.strikeOut = font.strikeOut() ? 1 : 0;
  const std::string family = detail::fromQt(font.family());
  std::fill(std::begin(chosen.faceName), std::end(chosen.faceName), '\0');
  // copy() writes no terminator; the zero fill and the byte held back provide it.
  family.copy(chosen.faceName, std::min(family.size(), sizeof chosen.faceName - 1));
  return chosen;
}

}  // namespace

std::optional<LogFont> chooseFontDialog(Window* owner, const LogFont& start) {
  if (programEnding()) return std::nullopt;
  if (ModalInterceptor* interceptor = modalInterceptor()) return interceptor->chooseFont(owner, start);
  QWidget* parent = owner != nullptr ? detail::implOf(*owner).topLevelWidget() : nullptr;
  QFontDialog dialog(detail::fontOf(start), parent);
  dialog.setWindowTitle(QStringLiteral("Font"));
  const ModalScope level([&dialog] { dialog.reject(); });
  if (dialog.exec() != QDialog::Accepted || level.endRequested()) return std::nullopt;
  return logFontOf(dialog.selectedFont(), start);
}

}  // namespace platform::ui
