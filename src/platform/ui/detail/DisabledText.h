// Disabled text as the 16-bit platform draws it: grey text over its white highlight one
// pixel down and right, so a disabled label stays readable on a grey panel (where Qt's
// own light grey vanishes) and on any colour a window is given.
#pragma once

#include <QProxyStyle>
#include <QString>

class QPainter;
class QRect;

namespace platform::ui::detail {

// Draws `text` disabled into `rect` with the QPainter::drawText `flags`.
void drawDisabledText(QPainter& painter, const QRect& rect, int flags, const QString& text);

// The application's style: Qt's own (the style named `base`), with disabled labels of
// buttons, check boxes and radio buttons drawn by drawDisabledText.
class ReadableDisabledTextStyle : public QProxyStyle {
 public:
  explicit ReadableDisabledTextStyle(const QString& base) : QProxyStyle(base) {}
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

}  // namespace platform::ui::detail
