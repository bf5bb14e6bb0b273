/*
 * Draws disabled text as two offset layers, and routes the disabled item texts of the style
 * through that drawing.
 */
#include "platform/ui/detail/DisabledText.h"

#include <QPainter>

namespace platform::ui::detail {
namespace {

const QColor kGrayText(128, 128, 128);
const QColor kHighlight(255, 255, 255);

}  // namespace

void drawDisabledText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
  const QPen savedPen = painter.pen();
  const QFont savedFont = painter.font();
  // Whole pixels, as the platform drew it: smoothed, thin strokes of grey fade into the
  // panel and the highlight.
  QFont crisp = savedFont;
  crisp.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(crisp);
  // The highlight has to come first, so that the grey text covers it where the two overlap.
  painter.setPen(kHighlight);
  painter.drawText(rect.translated(1, 1), flags, text);
  painter.setPen(kGrayText);
  painter.drawText(rect, flags, text);
  // The caller's painter gets its own font and pen back.
  painter.setFont(savedFont);
  painter.setPen(savedPen);
}

void ReadableDisabledTextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                             bool enabled, const QString& text, QPalette::ColorRole textRole) const {
  // For disabled text the palette and colour role are ignored; the two fixed colours are used
  // instead.
  if (enabled || text.isEmpty()) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  drawDisabledText(*painter, rect, flags, text);
}

}  // namespace platform::ui::detail
