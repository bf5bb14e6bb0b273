// Questions and notices of Qt-free window logic shown as the program's message boxes,
// owned by the window they concern.
#pragma once

#include "catalog/details/Prompts.h"
#include "platform/ui/Window.h"

namespace catalog {

// Shows the Yes/No box; true for Yes.
[[nodiscard]] bool askQuestion(platform::ui::Window* owner, const Question& question);
// Shows the OK box.
void showNotice(platform::ui::Window* owner, const platform::Notice& notice);

}  // namespace catalog
