// The help dialog resources: one small dialog per topic, named by the number of the
// control it explains ("601") or by name ("LIST_HLP"), each a shaded panel with the
// topic's text and an OK button.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogTemplate.h"

namespace catalog {

// One help dialog resource with the text it shows.
class HelpResource {
 public:
  HelpResource(const char* name, const char* caption, std::string text);
  HelpResource(const HelpResource&) = delete;
  HelpResource& operator=(const HelpResource&) = delete;

  const platform::ui::DialogTemplate& dialog() const { return dialog_; }

 private:
  std::string text_;
  std::array<platform::ui::ControlTemplate, 3> controls_;
  platform::ui::DialogTemplate dialog_;
};

// The resource of that name, or null when there is none.
const platform::ui::DialogTemplate* helpDialogTemplate(std::string_view resource);

// The resource of that name with `note` as a last paragraph of its text (what is so right
// now), or null when there is none.
std::unique_ptr<HelpResource> helpWithNote(std::string_view resource, std::string_view note);

// The name of every help dialog resource.
std::vector<std::string> helpDialogNames();

// The resource name of a help dialog known by number.
std::string helpResourceOf(int helpId);

}  // namespace catalog
