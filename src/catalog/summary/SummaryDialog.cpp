/*
 * Shows how often the values of one record field occur, in three edit controls that together act
 * as a table, and feeds the same list to a chart window and to the printer. A choice of field goes
 * through command() and chooseField() to count(), which replaces the list and the totals, and then
 * to fillColumns(), which writes the lines. While a chart is open the list stays as it is. Opening
 * the dialog disables the contents window, and destroyEvent() enables it again.
 */
#include "catalog/summary/SummaryDialog.h"

#include "catalog/summary/PrintSummary.h"
#include "platform/ui/PopupWindow.h"

namespace catalog {

using namespace platform::ui;

namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;

// The three columns keep one line per item, so that they stay level: names never wrap,
// and counts and percentages are too short to.
constexpr unsigned kColumn = S::ReadOnly | S::MultiLine | S::Border;

// In tab order; each panel comes before the controls that lie on it, and each heading
// right before its column, which a screen reader then names after it.
constexpr ControlTemplate kControls[] = {
    {summaryId::names, K::Edit, nullptr, 6, 15, 84, 132, kColumn | S::AutoHScroll},
    {-1, K::Static, "Count", 92, 5, 36, 8, S::RightAligned},
    {summaryId::counts, K::Edit, nullptr, 92, 15, 36, 132, kColumn | S::RightAligned},
    {-1, K::Static, "Percent", 130, 5, 38, 8, S::RightAligned},
    {summaryId::percents, K::Edit, nullptr, 130, 15, 46, 132, kColumn | S::RightAligned | S::VScroll | S::TabStop},
    {-1, K::Static, "Totals :", 46, 152, 44, 8, S::RightAligned},
    {summaryId::totals, K::Static, "00", 92, 152, 36, 8, S::RightAligned},
    {summaryId::totalPercent, K::Static, "100.0%", 130, 152, 38, 8, S::RightAligned},
    {-1, K::ShadedPanel, "Summary By:", 182, 4, 64, 62, 0},
    {summaryId::firstField, K::RadioButton, "Author", 188, 16, 54, 10, S::Group | S::TabStop},
    {summaryId::firstField + 1, K::RadioButton, "Category", 188, 28, 54, 10, 0},
    {summaryId::firstField + 2, K::RadioButton, "Publisher", 188, 40, 54, 10, 0},
    {summaryId::firstField + 3, K::RadioButton, "Location", 188, 52, 54, 10, 0},
    {-1, K::ShadedPanel, "Display Graphs:", 182, 70, 64, 62, 0},
    {summaryId::chart, K::PushButton, "C&hart", 190, 82, 48, 14, S::Group | S::TabStop},
    {-1, K::Static, "Sort by:", 188, 100, 50, 8, 0},
    {summaryId::sortByName, K::RadioButton, "Name ", 188, 109, 54, 10, S::Group | S::TabStop},
    {summaryId::sortByValue, K::RadioButton, "Value", 188, 119, 54, 10, 0},
    {-1, K::ShadedPanel, "Print Summary:", 182, 136, 64, 30, 0},
    {summaryId::print, K::PushButton, "&Print", 190, 148, 48, 14, S::Group | S::TabStop},
    {IDOK, K::PushButton, "&OK", 200, 171, 40, 14, S::Group | S::TabStop},
};

constexpr DialogTemplate kTemplate{
    .name = "SUMMARY_DLG",
    .caption = "SUMMARY",
    .x = 40,
    .y = 20,
    .w = 252,
    .h = 190,
    .controls = kControls,
    .style = dialogStyle::Caption | dialogStyle::SystemMenu | dialogStyle::Visible,
};

// In the order of the field buttons: command() takes the id less firstField as the index, so
// button 102 counts by entry 2, the publisher.
constexpr RecordField kFields[] = {RecordField::author, RecordField::category, RecordField::publisher,
                                   RecordField::location};

const char* chartTitleOf(RecordField field) {
  switch (field) {
    case RecordField::category: return "Categories - Books";
    case RecordField::publisher: return "Publishers - Books";
    case RecordField::location: return "Location - Books";
    default: return "Authors - Books";
  }
}

// Posted to itself once the chart window is gone, to let go of its object.
Message releaseChartMessage() {
  static const Message message = registerMessage("tomevox.summary.releaseChart");
  return message;
}

}  // namespace

const DialogTemplate& summaryDialog() { return kTemplate; }

SummaryColumn::SummaryColumn(Dialog& parent, int id) : Edit(parent, id) {}

void SummaryColumn::mouseDownEvent(const MouseEvent&) {}
void SummaryColumn::doubleClickEvent(const MouseEvent&) {}

SummaryDialog::SummaryDialog(Window& contents, const CatalogSession& open)
    : Dialog(&contents, kTemplate),
      open_(open),
      names_(*this, summaryId::names),
      counts_(*this, summaryId::counts),
      percents_(*this, summaryId::percents),
      totals_(*this, summaryId::totals),
      totalPercent_(*this, summaryId::totalPercent),
      byName_(*this, summaryId::sortByName),
      byValue_(*this, summaryId::sortByValue) {
  for (std::size_t i = 0; i < fieldButtons_.size(); ++i)
    fieldButtons_[i] = std::make_unique<RadioButton>(*this, summaryId::firstField + static_cast<int>(i));
}

SummaryDialog::~SummaryDialog() {
  // Done here, while the members still stand: once this destructor has ended, a virtual call from
  // the base class no longer reaches this class's destroyEvent(), which closes the chart and
  // enables the contents window.
  if (exists()) destroy();
}

void SummaryDialog::setUp() {
  Dialog::setUp();
  // The names column has no heading of its own.
  names_.setAccessibleName("Names");
  closesFirst_.emplace([this] { close(); });
  count(RecordField::author);
  parent()->disable();
  fieldButtons_[0]->check();
  byValue_.check();
  fillColumns();
}

// Replaces the list and the totals but not the three columns; without fillColumns() after it they
// go on showing the old list.
void SummaryDialog::count(RecordField field) {
  field_ = field;
  list_ = countSummary(open_.catalog(), field);
  totals_.setText(list_.totalText);
  totalPercent_.setText("100.0%");
}

void SummaryDialog::fillColumns() {
  // Setting the texts can scroll the percent column; the flag makes controlNotified() ignore that
  // while the columns hold lines of different lists.
  filling_ = true;
  std::string names, counts, percents;
  std::vector<std::string> wholeNames;
  for (const SummaryItem& item : list_.items) {
    names.append(item.name()).append("\r\n");
    // One entry for each line, so that the index stays the line number; a name shown whole adds an
    // empty one.
    wholeNames.push_back(item.isCut() ? item.value : std::string());
    counts.append(item.countText).append("\r\n");
    percents.append(item.percentText).append("\r\n");
  }
  names_.setText(names);
  names_.setLineTips(wholeNames);
  counts_.setText(counts);
  percents_.setText(percents);
  filling_ = false;
}

void SummaryDialog::chooseField(RecordField field) {
  // The chart shows the list as it is; the list waits until the chart is closed.
  if (chart_) return;
  count(field);
  fillColumns();
}

void SummaryDialog::openChart() {
  if (chart_ || list_.items.empty()) return;
  // The sort buttons are read at this moment and command() does nothing on them, so a later choice
  // counts for the next chart.
  const SeriesOrder order = byValue_.isChecked() ? SeriesOrder::ByValue : SeriesOrder::Insertion;
  chart_ = std::make_unique<ChartWindow>(*parent(), chartTitleOf(field_), *this, order);
  // The chart gets the whole values, not the cut names, in list order; that order is by value
  // text, so keeping the insertion order sorts by name.
  for (const SummaryItem& item : list_.items) chart_->addItem(item.value, item.count);
  chart_->open();
}

void SummaryDialog::keepColumnsLevel() {
  const int line = percents_.firstVisibleLine();
  names_.scrollLines(line - names_.firstVisibleLine());
  counts_.scrollLines(line - counts_.firstVisibleLine());
}

void SummaryDialog::command(int id) {
  if (id >= summaryId::firstField && id < summaryId::firstField + 4) {
    chooseField(kFields[id - summaryId::firstField]);
    return;
  }
  switch (id) {
    case summaryId::chart:
      openChart();
      break;
    case summaryId::print:
      printSummary(*this);
      break;
    case IDOK:
    case IDCANCEL:
      // Not inside the button's own handling: the dialog goes from the event loop.
      post(WM_CLOSE);
      break;
    default:
      break;
  }
}

void SummaryDialog::controlNotified(int id, int code) {
  // Reacting to the percent column alone means that the scrolling keepColumnsLevel() does in the
  // other two does not come back here.
  if (id == summaryId::percents && code == EN_VSCROLL && !filling_) keepColumnsLevel();
}

Result SummaryDialog::userMessage(const UserMessage& message) {
  if (message.number() != releaseChartMessage()) return Dialog::userMessage(message);
  closedChart_.reset();
  return 0;
}

void SummaryDialog::closeEvent(const CloseEvent&) {
  // A modeless dialog: closing it destroys it (the window object stays with the contents window).
  close();
}

void SummaryDialog::parentNotifyEvent(const ParentNotifyEvent& event) {
  if (!chart_ || &event.child != chart_.get()) return;
  // An empty chart_ lets the user choose another field or chart at once, while closedChart_ keeps
  // the object alive until the posted message, or at the latest until the dialog object goes.
  closedChart_ = std::move(chart_);
  post(releaseChartMessage());
  if (exists()) show();
}

void SummaryDialog::destroyEvent(const DestroyEvent& event) {
  closesFirst_.reset();
  // Sent, not posted, so the chart handles its closing before the steps below.
  if (chart_) chart_->send(WM_CLOSE);
  list_ = {};
  // Enabled before it gets the focus, as Windows gives a disabled window none.
  parent()->enable();
  parent()->setFocus();
  Dialog::destroyEvent(event);
}

}  // namespace catalog
