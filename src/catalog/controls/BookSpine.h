// The book spine between the two pages of the contents and details windows: the spine
// picture stretched over the gap between the page panels.
#pragma once

#include "platform/ui/Control.h"

namespace catalog {

class BookSpine : public platform::ui::Control {
 public:
  // The picture's resource, drawn at twice its nominal 35 x 382 pixels.
  static constexpr const char* kPicture = "1803";
  static constexpr platform::ui::Size kPictureSize{70, 764};

  // Covers `spineWidth` x `spineHeight` pixels from the right edge of the left page.
  BookSpine(platform::ui::Dialog& parent, int id, int spineWidth, int spineHeight);
  ~BookSpine() override;

  void paintEvent(const platform::ui::PaintEvent& event) override;

  int spineWidth() const { return spineWidth_; }
  int spineHeight() const { return spineHeight_; }

 private:
  int spineWidth_;
  int spineHeight_;
};

}  // namespace catalog
