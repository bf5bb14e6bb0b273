/*
 * Keeps no text of its own: reading and writing both go to the inherited caption.
 */
#include "platform/ui/Static.h"

namespace platform::ui {

Static::Static(Dialog& parent, int id) : Control(parent, id) {}
Static::~Static() = default;

std::string Static::text() { return caption(); }

void Static::setText(std::string_view text) { setCaption(text); }

}  // namespace platform::ui
