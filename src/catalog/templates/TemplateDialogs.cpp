/*
 * Runs the two template dialogs and carries out on the template file what the user decides in
 * them. Both actions read the file afresh into a list of their own, stop if its name holds no
 * regular file, and work on that list in memory. saveTemplate() asks for the name first and writes
 * once at the end; in the load dialog a confirmed deletion is written at once.
 */
#include "catalog/templates/TemplateDialogs.h"

#include <algorithm>

#include "platform/base/NotRegularFileText.h"
#include "platform/ui/MessageBox.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::IDYES;

constexpr platform::ui::ControlTemplate kSaveControls[] = {
    {-1, K::Static, "Enter Template Name:", 8, 6, 144, 8, 0},
    {templateId::name, K::Edit, nullptr, 8, 16, 144, 12, S::Border | S::TabStop, kTemplateNameCapacity},
    {IDOK, K::PushButton, "&OK", 30, 38, 40, 16, S::DefaultButton | S::Group | S::TabStop},
    {IDCANCEL, K::PushButton, "&Cancel", 90, 38, 40, 16, S::TabStop},
};

constexpr platform::ui::DialogTemplate kSaveTemplate{
    .name = "RPT_SAVE",
    .caption = "SAVE TEMPLATE",
    .x = 40,
    .y = 40,
    .w = 160,
    .h = 62,
    .controls = kSaveControls,
};

constexpr platform::ui::ControlTemplate kLoadControls[] = {
    {-1, K::Static, "Template Names:", 8, 6, 100, 8, 0},
    {templateId::name, K::ListBox, nullptr, 8, 16, 100, 98, S::Border | S::VScroll | S::TabStop},
    {IDOK, K::PushButton, "&OK", 116, 16, 36, 16, S::DefaultButton | S::Group | S::TabStop},
    {IDCANCEL, K::PushButton, "&Cancel", 116, 38, 36, 16, S::TabStop},
    {templateId::remove, K::PushButton, "&Delete", 116, 94, 36, 16, S::TabStop},
};

constexpr platform::ui::DialogTemplate kLoadTemplate{
    .name = "RPT_LOAD",
    .caption = "LOAD TEMPLATE",
    .x = 40,
    .y = 30,
    .w = 160,
    .h = 122,
    .controls = kLoadControls,
};

constexpr unsigned kErrorFlags = platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION;

// Reads `file`; false, after saying so, when its name holds no regular file.
bool readTemplates(TemplateFile& file, TemplateList& list) {
  // read() sets the flag tested next, so it has to come first.
  list = file.read();
  if (!file.notARegularFile()) return true;
  platform::ui::messageBox(nullptr, platform::notARegularFileText("", file.fileName()), "ERROR", kErrorFlags);
  return false;
}

}  // namespace

const platform::ui::DialogTemplate& saveTemplateDialog() { return kSaveTemplate; }
const platform::ui::DialogTemplate& loadTemplateDialog() { return kLoadTemplate; }

SaveTemplateDialog::SaveTemplateDialog(platform::ui::Window& parent)
    : Dialog(&parent, kSaveTemplate), edit_(*this, templateId::name, kTemplateNameCapacity) {}

SaveTemplateDialog::~SaveTemplateDialog() = default;

void SaveTemplateDialog::command(int id) {
  // Taken before the base class handles the button, while the edit control is there to be read.
  // After Cancel the name stays empty.
  if (id == IDOK) name_ = edit_.text();
  Dialog::command(id);
}

LoadTemplateDialog::LoadTemplateDialog(platform::ui::Window& parent, TemplateFile& file, TemplateList& list)
    : Dialog(&parent, kLoadTemplate), file_(file), list_(list), names_(*this, templateId::name) {}

LoadTemplateDialog::~LoadTemplateDialog() = default;

void LoadTemplateDialog::setUp() {
  Dialog::setUp();
  showNames();
  names_.setFocus();
}

// Also run after a deletion, so the selection goes back to the first name; an empty list gets
// none.
void LoadTemplateDialog::showNames() {
  names_.setStrings(list_.names());
  if (names_.count() > 0) names_.setSelectedIndex(0);
}

void LoadTemplateDialog::command(int id) {
  switch (id) {
    case templateId::remove:
      deleteSelected();
      return;
    case IDOK:
      // Kept in a member because the caller asks for it after execute() has returned. A negative
      // index, for no selection, is taken by loadTemplate() as no choice.
      chosen_ = names_.selectedIndex();
      endDialog(IDOK);
      return;
    default:
      Dialog::command(id);
  }
}

void LoadTemplateDialog::controlNotified(int id, int code) {
  if (id == templateId::name && code == platform::ui::LBN_DBLCLK) command(IDOK);
}

void LoadTemplateDialog::deleteSelected() {
  const int index = names_.selectedIndex();
  if (index < 0) return;
  if (platform::ui::messageBox(this, "Do you want to Delete the selected item?", "Question",
                               platform::ui::MB_YESNO | platform::ui::MB_ICONQUESTION) != IDYES)
    return;
  // A copy, since removeAt() destroys the entry and a failed write needs it back.
  StoredTemplate removed = list_[index];
  list_.removeAt(index);
  // If the write fails, the insertion below cannot be refused: the removal has just freed both the
  // place and the name, and the sorted order brings the entry back to its old index.
  if (!file_.write(list_)) {
    // The file still holds the template, so the list shows it still.
    (void)list_.insert(std::move(removed));
    platform::ui::messageBox(nullptr, "Could not save the template list to the disk! Item not deleted.", "ERROR",
                             kErrorFlags);
  }
  showNames();
}

bool saveTemplate(platform::ui::Window& parent, TemplateFile& file, std::string_view replaceQuestion,
                  std::vector<std::uint8_t> body) {
  SaveTemplateDialog ask(parent);
  if (ask.execute() != IDOK || ask.name().empty()) return false;
  TemplateList list;
  if (!readTemplates(file, list)) return false;
  if (const int existing = list.indexOf(ask.name()); existing >= 0) {
    if (platform::ui::messageBox(&parent, replaceQuestion, "Question",
                                 platform::ui::MB_YESNO | platform::ui::MB_ICONQUESTION) != IDYES)
      return false;
    // insert() refuses a name already there, so the old entry goes first. The file keeps it until
    // the write below.
    list.removeAt(existing);
  }
  const bool filed = list.insert({ask.name(), std::move(body)});
  // A full list makes insert() fail; the write is then skipped and the file stays as it was.
  if (!filed || !file.write(list)) {
    platform::ui::messageBox(nullptr, "Could not save the report to the disk!", "ERROR", kErrorFlags);
    return false;
  }
  return true;
}

std::optional<StoredTemplate> loadTemplate(platform::ui::Window& parent, TemplateFile& file) {
  TemplateList list;
  if (!readTemplates(file, list)) return std::nullopt;
  LoadTemplateDialog dialog(parent, file, list);
  // Deletions in the dialog shrink this same list, so the index fits it; the range check also
  // covers -1.
  if (dialog.execute() != IDOK || dialog.chosen() < 0 || dialog.chosen() >= list.count()) return std::nullopt;
  return list[dialog.chosen()];
}

}  // namespace catalog
