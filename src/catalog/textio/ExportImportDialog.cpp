/*
 * Gathers a separator, a delimiter, a set of fields and two flags from a dialog's controls into
 * text transfer options. askTextTransferOptions builds a new dialog for each call, setUp puts the
 * controls at their defaults, and command copies them into choices_ when OK arrives. The base
 * class gets to see that OK only if optionsProblem has no objection. Once execute has returned,
 * the result is made from choices_ and no control is read again.
 */
#include "catalog/textio/ExportImportDialog.h"

#include "catalog/textio/ColumnNames.h"
#include "platform/ui/MessageBox.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;

// The limit is given twice, in the control table and to the Edit objects; one constant keeps the
// two equal.
constexpr int kOneCharacter = 1;

// In tab order; each panel comes before the controls that lie on it.
constexpr platform::ui::ControlTemplate kControls[] = {
    {-1, K::ShadedPanel, "Fields Separated By:", 6, 5, 104, 58, 0},
    {textioId::tabs, K::RadioButton, "T&ABs", 14, 18, 60, 10, S::Group | S::TabStop},
    {textioId::commas, K::RadioButton, "Co&mmas", 14, 31, 60, 10, 0},
    {textioId::other, K::RadioButton, "O&ther :", 14, 44, 42, 10, 0},
    {textioId::otherSeparator, K::Edit, nullptr, 60, 43, 16, 12, S::Border | S::TabStop | S::Group, kOneCharacter},
    {-1, K::ShadedPanel, "Fields Delimited By:", 116, 5, 104, 58, 0},
    {textioId::nothing, K::RadioButton, "&Nothing", 124, 18, 60, 10, S::Group | S::TabStop},
    {textioId::quotes, K::RadioButton, "&Quotes", 124, 31, 60, 10, 0},
    {textioId::otherDelimiterButton, K::RadioButton, "Ot&her :", 124, 44, 42, 10, 0},
    {textioId::otherDelimiter, K::Edit, nullptr, 170, 43, 16, 12, S::Border | S::TabStop | S::Group, kOneCharacter},
    {-1, K::ShadedPanel, "Fields Included:", 6, 68, 214, 96, 0},
    {textioId::firstField + 0, K::CheckBox, kFieldLabels[0], 14, 81, 90, 10, S::Group | S::TabStop},
    {textioId::firstField + 1, K::CheckBox, kFieldLabels[1], 14, 92, 90, 10, S::TabStop},
    {textioId::firstField + 2, K::CheckBox, kFieldLabels[2], 14, 103, 90, 10, S::TabStop},
    {textioId::firstField + 3, K::CheckBox, kFieldLabels[3], 14, 114, 90, 10, S::TabStop},
    {textioId::firstField + 4, K::CheckBox, kFieldLabels[4], 14, 125, 90, 10, S::TabStop},
    {textioId::firstField + 5, K::CheckBox, kFieldLabels[5], 14, 136, 90, 10, S::TabStop},
    {textioId::firstField + 6, K::CheckBox, kFieldLabels[6], 14, 147, 90, 10, S::TabStop},
    {textioId::firstField + 7, K::CheckBox, kFieldLabels[7], 124, 81, 90, 10, S::TabStop},
    {textioId::firstField + 8, K::CheckBox, kFieldLabels[8], 124, 92, 90, 10, S::TabStop},
    {textioId::firstField + 9, K::CheckBox, kFieldLabels[9], 124, 103, 90, 10, S::TabStop},
    {textioId::firstField + 10, K::CheckBox, kFieldLabels[10], 124, 114, 90, 10, S::TabStop},
    {textioId::firstField + 11, K::CheckBox, kFieldLabels[11], 124, 125, 90, 10, S::TabStop},
    {textioId::firstField + 12, K::CheckBox, kFieldLabels[12], 124, 136, 90, 10, S::TabStop},
    {textioId::firstField + 13, K::CheckBox, kFieldLabels[13], 124, 147, 90, 10, S::TabStop},
    {-1, K::ShadedPanel, "Export For Spreadsheets:", 6, 169, 214, 38, 0},
    {textioId::columnNames, K::CheckBox, "Column names in the &first line", 14, 182, 200, 10, S::Group | S::TabStop},
    {textioId::utf8, K::CheckBox, "&UTF-8 (for spreadsheets)", 14, 193, 200, 10, S::TabStop},
    {IDOK, K::PushButton, "&OK", 52, 213, 44, 16, S::Group | S::TabStop | S::DefaultButton},
    {IDCANCEL, K::PushButton, "&Cancel", 130, 213, 44, 16, S::TabStop},
};

// The size follows from the rows: the panels end at x 220 and the buttons at y 229, which leaves 6
// units to the right and below. A row added at the bottom has to raise .h as well.
constexpr platform::ui::DialogTemplate kTemplate{
    .name = "EXP_IMP_DLG",
    .caption = "Export/Import Options",
    .x = 40,
    .y = 30,
    .w = 226,
    .h = 235,
    .controls = kControls,
};

}  // namespace

const platform::ui::DialogTemplate& exportImportDialog() { return kTemplate; }

ExportImportDialog::ExportImportDialog(platform::ui::Window& parent)
    : Dialog(&parent, kTemplate),
      tabs_(*this, textioId::tabs),
      commas_(*this, textioId::commas),
      other_(*this, textioId::other),
      nothing_(*this, textioId::nothing),
      quotes_(*this, textioId::quotes),
      otherDelimiterButton_(*this, textioId::otherDelimiterButton),
      otherSeparator_(*this, textioId::otherSeparator, kOneCharacter),
      otherDelimiter_(*this, textioId::otherDelimiter, kOneCharacter),
      columnNames_(*this, textioId::columnNames),
      utf8_(*this, textioId::utf8),
      faces_(faceButtons(*this, {platform::ui::IDOK, platform::ui::IDCANCEL})) {
  // One object is made per field, tied to its row by id: field 0 is id 100, field 13 is id 113. A
  // new field therefore needs its own row in kControls too, and the ids must stay below 130, where
  // those of the other controls begin.
  for (int f = 0; f < kFieldCount; ++f)
    fields_[static_cast<std::size_t>(f)] = std::make_unique<platform::ui::CheckBox>(*this, textioId::firstField + f);
}

ExportImportDialog::~ExportImportDialog() = default;

void ExportImportDialog::setUp() {
  // The base class is set up before any control is touched, an order ImportPreviewDialog keeps as
  // well.
  Dialog::setUp();
  // The one-character fields stand after the "Other :" buttons, which are no labels.
  otherSeparator_.setAccessibleName("Other separator");
  otherDelimiter_.setAccessibleName("Other delimiter");
  // Checks the first button of each radio group and every field. The two spreadsheet boxes are not
  // touched and stay as they start, unchecked.
  tabs_.check();
  nothing_.check();
  for (const auto& box : fields_) box->check();
}

void ExportImportDialog::command(int id) {
  if (id == IDOK) {
    // other_ itself is not asked: Other is what remains when neither Tabs nor Commas is checked.
    // The delimiter below is worked out the same way.
    choices_.separator = tabs_.isChecked()     ? SeparatorChoice::Tabs
                         : commas_.isChecked() ? SeparatorChoice::Commas
                                               : SeparatorChoice::Other;
    // The text is taken even when Tabs or Commas is checked; choices_.separator records which
    // button counts.
    choices_.otherSeparator = otherSeparator_.text();
    choices_.delimiter = nothing_.isChecked()  ? DelimiterChoice::Nothing
                         : quotes_.isChecked() ? DelimiterChoice::Quotes
                                               : DelimiterChoice::Other;
    choices_.otherDelimiter = otherDelimiter_.text();
    for (int f = 0; f < kFieldCount; ++f) choices_.fields[static_cast<std::size_t>(f)] = fields_[static_cast<std::size_t>(f)]->isChecked();
    choices_.columnNames = columnNames_.isChecked();
    choices_.utf8 = utf8_.isChecked();
    // The check runs on the converted options, and askTextTransferOptions uses the same
    // conversion, so what passes here is what the caller gets. Commas together with a typed
    // delimiter of "," is refused, for example.
    const std::string problem = optionsProblem(optionsFrom(choices_));
    if (!problem.empty()) {
      platform::ui::messageBox(this, problem, "Error", platform::ui::MB_OK | platform::ui::MB_ICONSTOP);
      // Not reaching the base class keeps the dialog open for a correction. choices_ already holds
      // the refused values, but the next OK overwrites them, and after a Cancel they are not read.
      return;
    }
  }
  Dialog::command(id);
}

std::optional<TextTransferOptions> askTextTransferOptions(platform::ui::Window& parent) {
  ExportImportDialog dialog(parent);
  // Any result but OK gives no options at all, so the caller can tell a cancel from an OK on the
  // defaults.
  if (dialog.execute() != IDOK) return std::nullopt;
  return optionsFrom(dialog.choices());
}

}  // namespace catalog
