// Names for screen readers. A dialog's static texts are read as they are painted, and a
// field takes the text of the static that stands before it in the template (as a
// mnemonic of that static reaches the field), without its '&' and final colon, so that a
// screen reader says "Author, Tolstoy" rather than "text, Tolstoy".
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/DialogTemplate.h"

namespace platform::ui::detail {

struct DialogData;

// True for a control that labels what follows it: a static, or a panel with a title.
bool isLabel(ControlKind kind, std::string_view text);

// A label's text as a name: no mnemonic marks ("&&" stays one '&'), no final ':' or blanks.
std::string accessibleNameOfLabel(std::string_view label);

// Names the fields of a dialog after the statics before them, and makes each static the
// field's label for screen readers; a name given already stays. (A static names itself
// after its text.)
void nameDialogControls(DialogData& data);

}  // namespace platform::ui::detail
