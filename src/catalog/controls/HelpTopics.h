// The help dialog resources: one small dialog per topic, named by the number of the
// control it explains ("601") or by name ("LIST_HLP"), each a shaded panel with the
// topic's text and an OK button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogTemplate.h"

namespace catalog {

// The resource of that name, or null when there is none.
const platform::ui::DialogTemplate* helpDialogTemplate(std::string_view resource);

// The name of every help dialog resource.
std::vector<std::string> helpDialogNames();

// The resource name of a help dialog known by number.
std::string helpResourceOf(int helpId);

}  // namespace catalog
