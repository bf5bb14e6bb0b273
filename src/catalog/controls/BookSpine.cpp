#include "catalog/controls/BookSpine.h"

#include "platform/ui/PainterDeviceContext.h"

namespace catalog {

using namespace platform::ui;

BookSpine::BookSpine(Dialog& parent, int id, int spineWidth, int spineHeight)
    : Control(parent, id), spineWidth_(spineWidth), spineHeight_(spineHeight) {
  // Only a picture, but its window is a button to a screen reader: it says what it is.
  setAccessibleName("Book spine");
}

BookSpine::~BookSpine() = default;

void BookSpine::paintEvent(const PaintEvent&) {
  WindowPaint dc(*this);
  dc.stretchBitmap(kPicture, Rect{0, 0, kPictureSize.width, kPictureSize.height},
                   Rect{0, 0, spineWidth_, spineHeight_});
}

}  // namespace catalog
