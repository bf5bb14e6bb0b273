#include "platform/base/FileView.h"

#include "platform/base/ParallelParts.h"

namespace platform {

// Handing back the pages of tens of megabytes read into memory is slow work on one thread.
FileView::~FileView() { releasePagesInParts(bytes_.data(), bytes_.size()); }

}  // namespace platform
