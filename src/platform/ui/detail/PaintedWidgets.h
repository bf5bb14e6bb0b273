// The widgets the layer paints itself: static texts, shaded panels, frames, dividers,
// pictures, the progress bar, and the dialog's own surface. The decorations let mouse
// clicks through to the dialog beneath, as static controls do on Windows.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <string>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/detail/Routed.h"

namespace platform::ui::detail {

// A widget of the template's kind, with its window text. It paints itself, yet is a
// QLabel so that a screen reader reads a static as a label, and the field that a static
// names (its buddy) as labelled by it.
class DecorationWidget : public Routed<QLabel> {
 public:
  DecorationWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent);

  std::string windowText() override { return text_; }
  void setWindowText(std::string_view text) override;
  Result dialogCode() override { return DLGC_STATIC; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintStatic(class QPainter& painter);
  void paintPanel(class QPainter& painter);
  void paintFrame(class QPainter& painter);
  void paintDivider(class QPainter& painter);
  void paintPicture(class QPainter& painter);
  void nameForScreenReaders();

  ControlKind kind_;
  std::string text_;
};

class ProgressWidget : public Routed<QProgressBar> {
 public:
  ProgressWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent);
};

// The surface of a dialog: its background comes from the dialog's own colour request.
class DialogWidget : public Routed<QWidget> {
 public:
  DialogWidget(Window& dialog, QWidget* parent, Qt::WindowFlags flags, bool bordered);

  Result defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target) override;
  bool eraseBackground(DeviceContext& dc) override;
  void takeFocus() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool bordered_;
};

}  // namespace platform::ui::detail
