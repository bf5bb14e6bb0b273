// The Summary dialog: a modeless window over the contents window, which stays disabled
// while it is open. It lists how many displayed records carry each author, category,
// publisher or location, with each one's share and the total, and may open one chart
// window of those counts. Closing the dialog closes its chart; the chart tells the dialog
// when it goes, and the dialog lets go of it from a posted message, never inside the
// chart's own handling.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "catalog/chart/ChartWindow.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/session/CatalogSession.h"
#include "catalog/summary/SummaryList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/Static.h"

namespace catalog {

namespace summaryId {
inline constexpr int names = 280, counts = 281, totals = 282, percents = 283, totalPercent = 286;
inline constexpr int firstField = 100;  // radio buttons 100..103: author, category, publisher, location
inline constexpr int sortByName = 288, sortByValue = 289;
inline constexpr int print = 279, chart = 290;
}  // namespace summaryId

const platform::ui::DialogTemplate& summaryDialog();

// A column of the summary: it only displays, so mouse presses do nothing in it.
class SummaryColumn : public platform::ui::Edit {
 public:
  SummaryColumn(platform::ui::Dialog& parent, int id);
  void mouseDownEvent(const platform::ui::MouseEvent& event) override;
  void doubleClickEvent(const platform::ui::MouseEvent& event) override;
};

class SummaryDialog : public platform::ui::Dialog {
 public:
  // Counts the open catalogue by author; the dialog is made by create().
  SummaryDialog(platform::ui::Window& contents, const CatalogSession& open);
  // Closes the dialog, and with it its chart, if it is still open.
  ~SummaryDialog() override;

  const SummaryList& list() const { return list_; }
  const CatalogFile& catalog() const { return open_.catalog(); }
  // Where the summary prints: the orientation the print commands keep.
  const PrintSettings& printSettings() const { return open_.printSettings(); }
  RecordField field() const { return field_; }
  // The open chart window, or null.
  ChartWindow* chartWindow() const { return chart_.get(); }

  void setUp() override;
  void command(int id) override;
  void controlNotified(int id, int code) override;
  platform::ui::Result userMessage(const platform::ui::UserMessage& message) override;
  void closeEvent(const platform::ui::CloseEvent& event) override;
  void parentNotifyEvent(const platform::ui::ParentNotifyEvent& event) override;
  void destroyEvent(const platform::ui::DestroyEvent& event) override;

 private:
  void count(RecordField field);
  void fillColumns();
  void chooseField(RecordField field);
  void openChart();
  void keepColumnsLevel();

  const CatalogSession& open_;
  SummaryList list_;
  RecordField field_ = RecordField::author;
  bool filling_ = false;
  std::unique_ptr<ChartWindow> chart_;
  std::unique_ptr<ChartWindow> closedChart_;  // let go of from a posted message
  // While open: the program's end closes the dialog before the contents window saves.
  std::optional<platform::ui::ClosesBeforeMainWindow> closesFirst_;

  SummaryColumn names_;
  SummaryColumn counts_;
  SummaryColumn percents_;
  platform::ui::Static totals_;
  platform::ui::Static totalPercent_;
  std::array<std::unique_ptr<platform::ui::RadioButton>, 4> fieldButtons_;
  platform::ui::RadioButton byName_;
  platform::ui::RadioButton byValue_;
};

}  // namespace catalog
