// What the contents and details windows have in common as open books: the colours they
// answer their controls' colour requests with, and the spine between their two pages.
#pragma once

#include <memory>

#include "catalog/controls/BookSpine.h"
#include "catalog/controls/PrivateMessages.h"
#include "platform/ui/ColorRequest.h"
#include "platform/ui/Dialog.h"

namespace catalog {

struct BookColors {
  platform::Rgb windowBackground;
  ColorPair labels;
  platform::Rgb pages;
  platform::Rgb toolBar;
};

// Answers a WM_CTLCOLOR request: an edit in the colours it gives itself (WM_USER+5),
// labels in the label colours, the window background; false for anything else.
bool answerBookColors(platform::ui::ColorRequest& request, const BookColors& colors);

// Answers a shaded panel: the page colour for `pagePanel`, else the tool-bar colour.
void answerBookShade(platform::ui::ColorRequest& request, const BookColors& colors, bool pagePanel,
                     platform::ui::BackgroundMode mode);

// The spine over the gap between the two page panels, from the right edge of the left
// one to the left edge of the right one; null when the panels are missing.
std::unique_ptr<BookSpine> placeSpine(platform::ui::Dialog& book, int spineId, int leftPageId, int rightPageId);

}  // namespace catalog
