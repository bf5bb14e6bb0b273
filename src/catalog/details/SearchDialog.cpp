/*
 * Describes and runs the Search dialog. askSearch() opens it with the last text, and command()
 * copies the controls into plain members on OK, so the answers outlive the window; askSearch()
 * then passes them to the shared search state.
 */
#include "catalog/details/SearchDialog.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;

constexpr int kTextId = 100;
constexpr int kFirstScopeId = 101;  // radio button k (1..4) has id 100 + k

// The ids 101 to 104 must match kFirstScopeId and the offsets in the constructor. The Group style
// on "All Fields" and on OK marks where the set of radio buttons begins and ends.
constexpr platform::ui::ControlTemplate kControls[] = {
    {-1, K::ShadedPanel, "Text to Find:", 8, 5, 123, 25, 0},
    {kTextId, K::Edit, nullptr, 12, 16, 116, 12, S::Border | S::TabStop, SearchState::kMaxText},
    {-1, K::ShadedPanel, "Scope:", 8, 34, 123, 61, 0},
    {101, K::RadioButton, "All Fields", 13, 45, 61, 10, S::Group | S::TabStop},
    {102, K::RadioButton, "Title", 13, 56, 61, 10, 0},
    {103, K::RadioButton, "Author", 13, 67, 61, 10, 0},
    {104, K::RadioButton, "Subject", 13, 79, 61, 10, 0},
    {IDOK, K::PushButton, nullptr, 147, 40, 36, 24, S::Group | S::TabStop | S::DefaultButton},
    {IDCANCEL, K::PushButton, nullptr, 147, 71, 36, 24, S::TabStop},
    {-1, K::Divider, nullptr, 139, 1, 2, 101, S::Vertical},
};

constexpr platform::ui::DialogTemplate kSearchDialog{
    .name = "SEARCH_DLG",
    .caption = "Search",
    .x = 100, .y = 70, .w = 192, .h = 102,
    .font = "MS Sans Serif",
    .pointSize = 8,
    .controls = kControls,
    .child = false,
    .style = platform::ui::dialogStyle::Caption | platform::ui::dialogStyle::SystemMenu |
             platform::ui::dialogStyle::ModalFrame,
};

}  // namespace

const platform::ui::DialogTemplate& searchDialog() { return kSearchDialog; }

SearchDialog::SearchDialog(platform::ui::Window& owner, std::string lastText)
    : Dialog(&owner, kSearchDialog),
      textBox_(*this, kTextId, SearchState::kMaxText),
      allFields_(*this, kFirstScopeId),
      title_(*this, kFirstScopeId + 1),
      author_(*this, kFirstScopeId + 2),
      subject_(*this, kFirstScopeId + 3),
      ok_(*this, IDOK),
      cancel_(*this, IDCANCEL),
      lastText_(std::move(lastText)) {}

SearchDialog::~SearchDialog() = default;

// The last text waits in lastText_ until the base class has set up the dialog. The scope is not
// remembered, so each opening starts on all fields.
void SearchDialog::setUp() {
  Dialog::setUp();
  textBox_.setText(lastText_);
  allFields_.check();
}

void SearchDialog::command(int id) {
  if (id == IDOK) {
    // Read before the dialog ends: its controls go with its window.
    text_ = textBox_.text();
    // Subject is what remains when none of the other three buttons is checked.
    scope_ = allFields_.isChecked() ? SearchScope::AllFields
             : title_.isChecked()   ? SearchScope::TitleOnly
             : author_.isChecked()  ? SearchScope::AuthorOnly
                                    : SearchScope::SubjectOnly;
  }
  Dialog::command(id);
}

// On cancel it returns before touching `search` or `scope`, so the old text and position stay
// usable.
bool askSearch(platform::ui::Window& owner, SearchState& search, SearchScope& scope) {
  SearchDialog dialog(owner, search.text);
  if (dialog.execute() != IDOK) return false;
  takeSearchText(search, dialog.text());
  scope = dialog.scope();
  return true;
}

}  // namespace catalog
