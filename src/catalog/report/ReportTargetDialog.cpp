/*
 * Asks where a report should go and turns the answer into a ReportTarget. The dialog reports its
 * outcome in two ways: the id it ended with separates preview, OK and cancel, and a flag kept by
 * the dialog object separates file from printer. Only the file choice leads on to a second dialog
 * for the name.
 */
#include "catalog/report/ReportTargetDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Message.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;

// The Group style on the printer button opens the radio group and the one on OK closes it, so the
// two radio buttons exclude each other. A control inserted between them must not carry that style.
constexpr platform::ui::ControlTemplate kControls[] = {
    {-1, K::ShadedPanel, "Please select Report Target:", 6, 6, 128, 44, 0},
    {targetId::printer, K::RadioButton, "Send report to the Printer", 14, 19, 114, 10, S::TabStop | S::Group},
    {targetId::file, K::RadioButton, "Send report to the File", 14, 33, 114, 10, 0},
    {IDOK, K::PushButton, "&OK", 6, 56, 40, 16, S::DefaultButton | S::TabStop | S::Group},
    {IDCANCEL, K::PushButton, "&Cancel", 50, 56, 40, 16, S::TabStop},
    {targetId::preview, K::PushButton, "Pre&view", 94, 56, 40, 16, S::TabStop},
};

constexpr platform::ui::DialogTemplate kTemplate{
    .name = "PRT_TARGET",
    .caption = "REPORT TARGET",
    .x = 40,
    .y = 40,
    .w = 140,
    .h = 78,
    .controls = kControls,
};

class TargetDialog : public platform::ui::Dialog {
 public:
  explicit TargetDialog(platform::ui::Window& owner)
      : Dialog(&owner, kTemplate), printer_(*this, targetId::printer), file_(*this, targetId::file) {}

  void setUp() override {
    Dialog::setUp();
    // Matches the initial false of toFile_, so pressing OK straight away means the printer.
    printer_.check();
  }
  void command(int id) override {
    // Ends with its own id instead of IDOK, which lets the caller recognise preview without
    // looking at the radio buttons.
    if (id == targetId::preview) return endDialog(targetId::preview);
    // The choice is copied into a member at each click, so toFile can be asked after execute has
    // returned.
    if (id == targetId::file || id == targetId::printer) toFile_ = file_.isChecked();
    Dialog::command(id);
  }
  bool toFile() const { return toFile_; }

 private:
  platform::ui::RadioButton printer_;
  platform::ui::RadioButton file_;
  bool toFile_ = false;
};

}  // namespace

std::optional<ReportTarget> chooseReportTarget(platform::ui::Window& owner) {
  TargetDialog dialog(owner);
  const int ended = dialog.execute();
  // Tested before the IDOK check, which would otherwise treat preview as a cancel.
  if (ended == targetId::preview) return ReportTarget{TargetKind::Preview, {}};
  if (ended != IDOK) return std::nullopt;
  if (!dialog.toFile()) return ReportTarget{TargetKind::Printer, {}};
  std::optional<std::string> name = platform::ui::saveFileDialog(&owner, "Save As", "*.*");
  if (!name || name->empty()) return std::nullopt;
  // The dialog offers every file, but a report is a text file when the name says nothing else.
  return ReportTarget{TargetKind::File, platform::ui::withExtension(std::move(*name), ".txt")};
}

}  // namespace catalog
