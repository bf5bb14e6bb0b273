// Buttons bound by id. A click sends WM_COMMAND (id, BN_CLICKED) to the parent. Push
// buttons show the bitmap faces id+1000 (normal), id+3000 (pushed) and id+5000 (focused)
// when those resources exist, else their caption. BM_SETSTATE shows a button pushed,
// BM_SETSTYLE gives it the default-button look; Qt's own press and release of a push
// button arrive as BM_SETSTATE too, so an override sees every change of the pushed state.
#pragma once

#include "platform/ui/Control.h"

namespace platform::ui {

class Button : public Control {
 public:
  Button(Dialog& parent, int id);
  ~Button() override;

  // True while the button is shown pushed.
  bool isPushed() const;
  // True while a push button has the default-button look (BM_SETSTYLE BS_DEFPUSHBUTTON).
  bool isDefault() const;
};

class CheckBox : public Button {
 public:
  CheckBox(Dialog& parent, int id);
  ~CheckBox() override;

  bool isChecked() const;
  void check();
  void uncheck();
};

// Checking a radio button unchecks the others of its group.
class RadioButton : public CheckBox {
 public:
  RadioButton(Dialog& parent, int id);
  ~RadioButton() override;
};

}  // namespace platform::ui
