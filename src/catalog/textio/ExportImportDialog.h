// "Export/Import Options": the separator, the delimiter and the fields of a text export
// or import, and for an export the two options for spreadsheets. It opens on its
// defaults (tabs, no delimiter, every field, neither option) every time, and refuses a
// separator that is also the delimiter.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "catalog/controls/FaceButton.h"
#include "catalog/textio/TextTransferOptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

namespace catalog {

namespace textioId {
inline constexpr int tabs = 130, other = 131, otherSeparator = 132, commas = 133;
inline constexpr int nothing = 134, quotes = 135, otherDelimiterButton = 136, otherDelimiter = 137;
inline constexpr int firstField = 100;
inline constexpr int columnNames = 138, utf8 = 139;
}  // namespace textioId

const platform::ui::DialogTemplate& exportImportDialog();

class ExportImportDialog : public platform::ui::Dialog {
 public:
  explicit ExportImportDialog(platform::ui::Window& parent);
  ~ExportImportDialog() override;

  // What OK chose; the defaults until then.
  const TextTransferChoices& choices() const { return choices_; }

  void setUp() override;
  void command(int id) override;

 private:
  platform::ui::RadioButton tabs_, commas_, other_;
  platform::ui::RadioButton nothing_, quotes_, otherDelimiterButton_;
  platform::ui::Edit otherSeparator_, otherDelimiter_;
  platform::ui::CheckBox columnNames_, utf8_;
  std::array<std::unique_ptr<platform::ui::CheckBox>, kFieldCount> fields_;
  TextTransferChoices choices_;
  std::vector<std::unique_ptr<FaceButton>> faces_;
};

// Runs the dialog; the chosen options, or nothing when it was cancelled. OK also makes
// them the program-wide options.
std::optional<TextTransferOptions> askTextTransferOptions(platform::ui::Window& parent);

}  // namespace catalog
