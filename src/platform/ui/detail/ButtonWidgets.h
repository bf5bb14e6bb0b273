// The widgets of push buttons (with bitmap faces), custom painted buttons, radio buttons
// and check boxes. A click notifies the parent with BN_CLICKED; Qt's own press and
// release reach the owner as BM_SETSTATE.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/detail/Routed.h"

namespace platform::ui::detail {

// What all three button classes share.
class ButtonCore {
 public:
  virtual ~ButtonCore() = default;
  virtual QAbstractButton& button() = 0;
  // BM_* messages; nothing for other messages.
  std::optional<Result> buttonDefault(Message message, WParam wParam);
  // Unchecks even the checked button of an exclusive group.
  void setCheckedState(bool checked);
};

template <class QtButton>
class ButtonWidget : public Routed<QtButton>, public ButtonCore {
 public:
  ButtonWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent);

  QAbstractButton& button() override { return *this; }
  Result defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target) override;
  std::string windowText() override { return text_; }
  void setWindowText(std::string_view text) override;
  Result dialogCode() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // As on Windows, the whole rectangle of a check box or radio button takes the click,
  // not only its mark and text.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Shows text_ as the caption, on two lines when one is too narrow and two fit.
  void showCaption();

  std::string text_;
  ControlKind kind_;
};

using PushButtonWidget = ButtonWidget<QPushButton>;
using RadioButtonWidget = ButtonWidget<QRadioButton>;
using CheckBoxWidget = ButtonWidget<QCheckBox>;

ButtonCore* buttonCoreOf(RoutedWidget* routed);

}  // namespace platform::ui::detail
