/*
 * Answers a colour request by writing into the request itself, with true meaning that the answer
 * is to be used.
 */
#include "install/InstallerColors.h"

namespace installer {

using namespace platform::ui;

bool answerColorRequest(ColorRequest& request, EditColors edits) {
  switch (request.kind) {
    case ColorKind::Static:
      request.backgroundColor = kInstallerCyan;
      request.backgroundMode = BackgroundMode::Opaque;
      break;
    case ColorKind::Dialog:
      request.backgroundMode = BackgroundMode::Transparent;
      break;
    case ColorKind::Edit:
      // Leaves before anything is written, so the request stays as it came.
      if (edits != EditColors::WhiteTextBackground) return false;
      request.backgroundColor = {255, 255, 255};
      request.backgroundMode = BackgroundMode::Opaque;
      break;
    default:
      return false;
  }
  // Shared by all accepted kinds: even an edit with white behind its text gets the cyan brush.
  request.brush = Brush::solid(kInstallerCyan);
  return true;
}

}  // namespace installer
