// "Import Preview": before a file read by column names adds anything, its columns with
// the field each goes to (chosen in a drop-down for the selected column), the first
// records as they will come in, and how many the file holds. OK imports with the mapping
// shown; Cancel adds nothing.
#pragma once

#include <memory>
#include <vector>

#include "catalog/controls/FaceButton.h"
#include "catalog/textio/ImportPreviewState.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Static.h"

namespace catalog {

namespace importPreviewId {
inline constexpr int summary = 300, columns = 301, field = 302, records = 303;
}  // namespace importPreviewId

const platform::ui::DialogTemplate& importPreviewDialog();

class ImportPreviewDialog : public platform::ui::Dialog {
 public:
  ImportPreviewDialog(platform::ui::Window& parent, ImportPreviewState& state);

  void setUp() override;
  void command(int id) override;

 private:
  void showColumn();
  void showRecords();

  ImportPreviewState& state_;
  platform::ui::Static summary_;
  platform::ui::ListBox columns_;
  platform::ui::ComboBox field_;
  platform::ui::ListBox records_;
  std::vector<std::unique_ptr<FaceButton>> faces_;
};

}  // namespace catalog
