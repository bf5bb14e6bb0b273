// A shaded panel bound by id. Before it paints, the panel sends the registered message
// "BWCC_CtlColor_Shade" (shadeColorMessage()) to its parent with a ColorRequest
// (kind ColorKind::Dialog); a non-zero answer's brush fills the panel, the default is
// light gray. The panel is drawn recessed; its template text is a title at the top.
#pragma once

#include "platform/ui/Control.h"

namespace platform::ui {

class ShadedPanel : public Control {
 public:
  ShadedPanel(Dialog& parent, int id);
  ~ShadedPanel() override;
};

}  // namespace platform::ui
