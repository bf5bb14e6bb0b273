/*
 * Only binds the control to its dialog and id.
 */
#include "platform/ui/ShadedPanel.h"

namespace platform::ui {

ShadedPanel::ShadedPanel(Dialog& parent, int id) : Control(parent, id) {}
ShadedPanel::~ShadedPanel() = default;

}  // namespace platform::ui
