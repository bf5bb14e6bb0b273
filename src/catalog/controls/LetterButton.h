// The letter buttons A to Z of the contents window, drawn by the program: a face in the
// colours the window gives them (active letters and letters without records differ), a
// bevel that shows the pressed state, a dotted focus mark, and a click that counts only
// when the mouse is released over the button. A right click explains the letter buttons.
#pragma once

#include <string>

#include "catalog/controls/HelpLink.h"
#include "catalog/controls/PrivateMessages.h"
#include "platform/ui/Button.h"
#include "platform/ui/DeviceContext.h"

namespace catalog {

class LetterButton : public platform::ui::Button {
 public:
  // Drawn in `colors` until kSetButtonColors gives others.
  LetterButton(platform::ui::Dialog& parent, int id, const ColorPair& colors);
  ~LetterButton() override;

  void setUp() override;
  void setTextEvent(const platform::ui::SetTextEvent& event) override;
  void textQuery(platform::ui::TextQuery& query) override;
  platform::ui::Result userMessage(const platform::ui::UserMessage& message) override;
  void mouseDownEvent(const platform::ui::MouseEvent& event) override;
  void mouseUpEvent(const platform::ui::MouseEvent& event) override;
  void mouseMoveEvent(const platform::ui::MouseEvent& event) override;
  void doubleClickEvent(const platform::ui::MouseEvent& event) override;
  void focusInEvent(const platform::ui::FocusEvent& event) override;
  void focusOutEvent(const platform::ui::FocusEvent& event) override;
  bool eraseEvent(const platform::ui::EraseEvent& event) override;
  void paintEvent(const platform::ui::PaintEvent& event) override;

  const ColorPair& colors() const { return colors_; }
  HelpLink& help() { return help_; }
  bool isPressed() const { return pressed_ != 0; }
  // Paints the whole button on `dc`: face, caption, bevel and, with the focus, the mark.
  void paint(platform::ui::DeviceContext& dc);

 protected:
  // Draws the caption at `at`, clipped, in the current colours on an opaque background.
  virtual void drawCaption(platform::ui::DeviceContext& dc, platform::ui::Point at, const platform::ui::Rect& clip,
                           std::string_view text);

 private:
  void eraseFace(platform::ui::DeviceContext& dc);
  void drawFocusMark(platform::ui::DeviceContext& dc, int bx, int by, int w, int h);

  std::string captionText_;
  bool beforeSetUp_ = true;
  int pressed_ = 0;
  bool centredHorizontally_ = true;
  bool centredOther_ = false;
  ColorPair colors_;
  HelpLink help_;
};

// The font a caption falls back to when the button is too low for the dialog's font.
const platform::ui::LogFont& letterCaptionFont();

}  // namespace catalog
