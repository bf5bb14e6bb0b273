// A static text bound by id; its colours come from the parent's WM_CTLCOLOR answer
// (ColorKind::Static).
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"

namespace platform::ui {

class Static : public Control {
 public:
  Static(Dialog& parent, int id);
  ~Static() override;

  std::string text();
  void setText(std::string_view text);
};

}  // namespace platform::ui
