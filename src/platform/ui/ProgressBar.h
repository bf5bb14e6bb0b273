// A progress bar bound by id, showing 0 to 100 percent.
#pragma once

#include "platform/ui/Control.h"

namespace platform::ui {

class ProgressBar : public Control {
 public:
  ProgressBar(Dialog& parent, int id);
  ~ProgressBar() override;

  // Shows `percent`, clamped to 0..100.
  void setProgress(int percent);
  int progress() const;
};

}  // namespace platform::ui
