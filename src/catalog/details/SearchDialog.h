// The Search dialog "SEARCH_DLG" of both main windows: the text to find (at most 59
// characters), filled in with the last one, and the scope, always opening on "All Fields".
#pragma once

#include <string>

#include "catalog/controls/HelpButton.h"
#include "catalog/details/SearchState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

namespace catalog {

const platform::ui::DialogTemplate& searchDialog();

class SearchDialog : public platform::ui::Dialog {
 public:
  // Shows `lastText` in its box.
  SearchDialog(platform::ui::Window& owner, std::string lastText);
  ~SearchDialog() override;

  // After an OK end: the text typed and the scope chosen.
  const std::string& text() const { return text_; }
  SearchScope scope() const { return scope_; }

  void setUp() override;
  void command(int id) override;

 private:
  platform::ui::Edit textBox_;
  platform::ui::RadioButton allFields_, title_, author_, subject_;
  HelpButton ok_, cancel_;
  std::string lastText_;
  std::string text_;
  SearchScope scope_ = SearchScope::AllFields;
};

// Asks for the text and scope; on OK takes the text into `search` (a different text starts
// the search over) and sets `scope`. False when the dialog was cancelled.
[[nodiscard]] bool askSearch(platform::ui::Window& owner, SearchState& search, SearchScope& scope);

}  // namespace catalog
