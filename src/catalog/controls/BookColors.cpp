/*
 * Fills in colour requests for the windows drawn as books and fits the spine between their page
 * panels. Each answer gives the brush the same colour as the text background, so that text and the
 * area around it match.
 */
#include "catalog/controls/BookColors.h"

namespace catalog {

using namespace platform::ui;

bool answerBookColors(ColorRequest& request, const BookColors& colors) {
  switch (request.kind) {
    case ColorKind::Edit: {
      // Each edit is asked for its own pair, so single cells can be highlighted. Without a control
      // or an answer the request is left untouched.
      const ColorPair* pair = request.control ? askPointer<const ColorPair>(*request.control, kGetCellColors) : nullptr;
      if (!pair) return false;
      request.setColors(pair->text, pair->background, BackgroundMode::Opaque);
      request.brush = Brush::solid(pair->background);
      return true;
    }
    case ColorKind::Static:
      request.setColors(colors.labels.text, colors.labels.background, BackgroundMode::Opaque);
      request.brush = Brush::solid(colors.labels.background);
      return true;
    case ColorKind::Dialog:
      request.setColors(request.textColor, colors.windowBackground, BackgroundMode::Transparent);
      request.brush = Brush::solid(colors.windowBackground);
      return true;
    default:
      return false;
  }
}

void answerBookShade(ColorRequest& request, const BookColors& colors, bool pagePanel, BackgroundMode mode) {
  const Rgb colour = pagePanel ? colors.pages : colors.toolBar;
  request.setColors(request.textColor, colour, mode);
  request.brush = Brush::solid(colour);
}

std::unique_ptr<BookSpine> placeSpine(Dialog& book, int spineId, int leftPageId, int rightPageId) {
  const auto left = book.itemRect(leftPageId), right = book.itemRect(rightPageId);
  if (!left || !right) return nullptr;
  // A left page ending at 400 and a right page starting at 430 give a width of 30.
  auto spine = std::make_unique<BookSpine>(book, spineId, right->left - left->right, left->bottom - right->top);
  // The item rectangles are in screen coordinates, while the spine is moved in those of its
  // parent.
  const Point topLeft = book.screenToClient({left->right, right->top});
  spine->moveWindow({topLeft.x, topLeft.y, topLeft.x + spine->spineWidth(), topLeft.y + spine->spineHeight()},
                    Repaint::Yes);
  return spine;
}

}  // namespace catalog
