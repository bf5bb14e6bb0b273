/*
 * Shows an ImportPreviewState in two lists and a drop-down and passes the user's choices back to
 * it. Selecting a column makes the drop-down show that column's field; picking a field changes the
 * state, then redraws the column's line and the sample records from it. The dialog keeps no
 * mapping of its own.
 */
#include "catalog/textio/ImportPreviewDialog.h"


namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;

// In tab order.
constexpr platform::ui::ControlTemplate kControls[] = {
    {importPreviewId::summary, K::Static, nullptr, 8, 6, 300, 10, 0},
    {-1, K::Static, "Co&lumns of the file:", 8, 20, 150, 10, 0},
    {importPreviewId::columns, K::ListBox, nullptr, 8, 31, 190, 92, S::Border | S::VScroll | S::Group | S::TabStop},
    {-1, K::Static, "&Goes to:", 206, 31, 100, 10, 0},
    {importPreviewId::field, K::ComboBox, nullptr, 206, 42, 102, 120, S::DropDownList | S::VScroll | S::TabStop | S::Group},
    {-1, K::Static, "&First records as they will come in:", 8, 129, 300, 10, 0},
    {importPreviewId::records, K::ListBox, nullptr, 8, 140, 300, 60, S::Border | S::VScroll | S::Group | S::TabStop},
    {IDOK, K::PushButton, "&OK", 90, 208, 44, 16, S::Group | S::TabStop | S::DefaultButton},
    {IDCANCEL, K::PushButton, "&Cancel", 182, 208, 44, 16, S::TabStop},
};

constexpr platform::ui::DialogTemplate kTemplate{
    .name = "IMPORT_PREVIEW_DLG",
    .caption = "Import Preview",
    .x = 30,
    .y = 20,
    .w = 316,
    .h = 232,
    .controls = kControls,
};

}  // namespace

const platform::ui::DialogTemplate& importPreviewDialog() { return kTemplate; }

// The state is held by reference and must outlive the dialog. Each choice changes it at once, so
// after a Cancel it still holds the edits.
ImportPreviewDialog::ImportPreviewDialog(platform::ui::Window& parent, ImportPreviewState& state)
    : Dialog(&parent, kTemplate),
      state_(state),
      summary_(*this, importPreviewId::summary),
      columns_(*this, importPreviewId::columns),
      field_(*this, importPreviewId::field),
      records_(*this, importPreviewId::records),
      faces_(faceButtons(*this, {platform::ui::IDOK, platform::ui::IDCANCEL})) {}

void ImportPreviewDialog::setUp() {
  Dialog::setUp();
  summary_.setText(state_.summary());
  for (const std::string& line : state_.columnLines()) columns_.addString(line);
  for (const std::string& choice : ImportMapping::choices()) field_.addString(choice);
  // The drop-down has to be filled by now, because showColumn selects one of its entries for the
  // column selected here.
  columns_.setSelectedIndex(0);
  showColumn();
  showRecords();
}

// A new selection in either list arrives as the list's command (its notification code is
// the one accelerators use).
void ImportPreviewDialog::command(int id) {
  if (id == importPreviewId::columns) {
    showColumn();
  } else if (id == importPreviewId::field) {
    const int column = columns_.selectedIndex();
    const int choice = field_.selectedIndex();
    // A negative index means that nothing is selected, so there is no column to change or no
    // choice to give it.
    if (column < 0 || choice < 0) return;
    state_.choose(static_cast<std::size_t>(column), choice);
    // The column's line says where it goes now.
    columns_.deleteString(column);
    columns_.insertString(column, state_.columnLines()[static_cast<std::size_t>(column)]);
    // The selected line was deleted and inserted anew, so it is selected again; otherwise the next
    // pick in the drop-down could find no column.
    columns_.setSelectedIndex(column);
    showRecords();
  } else {
    Dialog::command(id);
  }
}

void ImportPreviewDialog::showColumn() {
  const int column = columns_.selectedIndex();
  // With no column selected the drop-down keeps what it shows.
  if (column >= 0) field_.setSelectedIndex(state_.choiceOf(static_cast<std::size_t>(column)));
}

void ImportPreviewDialog::showRecords() {
  // Without clearing, each change of mapping would add the records once more below the old ones.
  records_.clearList();
  for (const std::string& line : state_.recordLines()) records_.addString(line);
}

}  // namespace catalog
