// The Save and Load dialogs of named templates, "RPT_SAVE" ("SAVE TEMPLATE") and
// "RPT_LOAD" ("LOAD TEMPLATE"). They know nothing of what a template holds: the colour
// templates and the report templates both run them on their own TemplateFile, the caller
// making the body before a save and reading the chosen body after a load. The two
// functions at the end are the whole action each dialog takes part in, with its messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/templates/TemplateFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"

namespace catalog {

namespace templateId {
inline constexpr int name = 101;    // the name edit of "RPT_SAVE", the name list of "RPT_LOAD"
inline constexpr int remove = 235;  // "&Delete" of "RPT_LOAD"
}  // namespace templateId

const platform::ui::DialogTemplate& saveTemplateDialog();
const platform::ui::DialogTemplate& loadTemplateDialog();

// Asks for a template's name; OK gives the name typed.
class SaveTemplateDialog : public platform::ui::Dialog {
 public:
  explicit SaveTemplateDialog(platform::ui::Window& parent);
  ~SaveTemplateDialog() override;

  void command(int id) override;
  const std::string& name() const { return name_; }

 private:
  platform::ui::Edit edit_;
  std::string name_;
};

// Lists the names of `list` in list order with the first selected; Delete removes the
// selected one from `list` and from `file` after asking. OK gives the selected index.
class LoadTemplateDialog : public platform::ui::Dialog {
 public:
  LoadTemplateDialog(platform::ui::Window& parent, TemplateFile& file, TemplateList& list);
  ~LoadTemplateDialog() override;

  void setUp() override;
  void command(int id) override;
  void controlNotified(int id, int code) override;
  // The index in the list of the name selected when the dialog ended, or -1.
  int chosen() const { return chosen_; }

 private:
  void showNames();
  void deleteSelected();

  TemplateFile& file_;
  TemplateList& list_;
  platform::ui::ListBox names_;
  int chosen_ = -1;
};

// Asks for a name and files a template of it with `body` in `file`: a name already there
// (ASCII case folded) is replaced only after Yes to `replaceQuestion`. Cancel or an empty
// name does nothing. True when the file was written; a failed write has said so.
bool saveTemplate(platform::ui::Window& parent, TemplateFile& file, std::string_view replaceQuestion,
                  std::vector<std::uint8_t> body);

// Runs the Load dialog on `file`: the template chosen with OK, or nothing.
std::optional<StoredTemplate> loadTemplate(platform::ui::Window& parent, TemplateFile& file);

}  // namespace catalog
