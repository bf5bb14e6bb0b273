// The Print Options dialog ("PRINT_OPT"): which fields a report prints and how, its
// grouping, order, orientation and font, and the report templates to save and load. It
// works on a copy of the report options: OK hands back the confirmed copy (and, in the
// columns layout, the columns that passed the width test); Cancel leaves everything as it
// was. In single-record mode (the details window) there is no grouping, ordering or
// separate pages.
#pragma once

#include <array>
#include <memory>

#include "catalog/report/PrintOptionsForm.h"
#include "catalog/report/ReportColumns.h"
#include "catalog/report/ReportOptions.h"
#include "catalog/controls/FaceButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Printer.h"

namespace catalog {

enum class PrintMode { Catalog, SingleRecord };

namespace printOptionsId {
inline constexpr int allFields = 132, noFields = 133;
inline constexpr int groupBy = 126, orderBy = 127;
inline constexpr int help = 998, load = 294, save = 293, fonts = 292;
}  // namespace printOptionsId

const platform::ui::DialogTemplate& printOptionsDialog();

class PrintOptionsDialog : public platform::ui::Dialog {
 public:
  // Starts from `settings`' options; an orientation the printer takes while the dialog is
  // open becomes the settings' at once.
  PrintOptionsDialog(platform::ui::Window& parent, PrintMode mode, PrintSettings& settings);
  ~PrintOptionsDialog() override;

  void setUp() override;
  void command(int id) override;

  // After OK: the confirmed options, and the columns of a columns-layout report.
  const ReportOptions& options() const { return options_; }
  const ReportColumns& columns() const { return columns_; }

 private:
  void showForm();
  void readBox(int word);
  void setOrientation(platform::ui::Orientation orientation);
  // The grouping and ordering the two lists show (none and title in single-record mode).
  void readLists();
  void showLists();
  void chooseFont();
  void saveTemplate();
  void loadTemplate();
  bool confirm();

  PrintMode mode_;
  PrintSettings& settings_;
  platform::ui::Printer printer_;
  ReportOptions options_;
  PrintOptionsForm form_;
  ReportColumns columns_;
  std::array<std::unique_ptr<platform::ui::CheckBox>, kOptionWordCount> boxes_;
  platform::ui::ComboBox groupList_;
  platform::ui::ComboBox orderList_;
  std::vector<std::unique_ptr<FaceButton>> faces_;
};

// The report font's height as the font dialog shows it (screen pixels) and back.
int screenHeightOf(int printerHeight, int printerDpi, int screenDpi);
int printerHeightOf(int screenHeight, int printerDpi, int screenDpi);

}  // namespace catalog
