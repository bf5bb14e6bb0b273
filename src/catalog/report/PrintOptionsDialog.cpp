/*
 * Shows the print options and checks them against the printer before OK is accepted. `form_` holds
 * the state of the check boxes and radio buttons, `options_` the font, grouping and order, and the
 * two are joined only when a template is saved or the dialog is confirmed. A click goes through
 * command() into the form, and showForm() then redraws every box from it. The orientation takes
 * another path: it is set on the printer and stored in the settings at once. The caller may use
 * the options and columns after IDOK, since confirm() fills them in.
 */
#include "catalog/report/PrintOptionsDialog.h"

#include "catalog/controls/HelpDialog.h"

#include "catalog/report/ReportPrintout.h"
#include "catalog/report/PrintJob.h"
#include "catalog/report/ReportTemplate.h"
#include "catalog/templates/TemplateDialogs.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Orientation;

// Controls the code never addresses have the id -1. The ids of the boxes must agree with
// `kOptionControlIds`, through which clicks and states find their option word. Portrait and In
// Columns carry S::Group and their partners do not, so each pair is a radio group of its own.
constexpr platform::ui::ControlTemplate kControls[] = {
    {-1, K::ShadedPanel, "Fields Included:", 5, 5, 150, 124, 0},
    {100, K::CheckBox, "Book Title", 12, 17, 68, 10, S::TabStop | S::Group},
    {101, K::CheckBox, "Author", 12, 29, 68, 10, S::TabStop},
    {102, K::CheckBox, "Category", 12, 41, 68, 10, S::TabStop},
    {103, K::CheckBox, "Co-Authors", 12, 53, 68, 10, S::TabStop},
    {104, K::CheckBox, "Edition #", 12, 65, 68, 10, S::TabStop},
    {105, K::CheckBox, "Pages #", 12, 77, 68, 10, S::TabStop},
    {106, K::CheckBox, "ISBN #", 12, 89, 68, 10, S::TabStop},
    {107, K::CheckBox, "Published", 84, 17, 68, 10, S::TabStop},
    {108, K::CheckBox, "Publisher", 84, 29, 68, 10, S::TabStop},
    {109, K::CheckBox, "Copyright", 84, 41, 68, 10, S::TabStop},
    {110, K::CheckBox, "Catalog #", 84, 53, 68, 10, S::TabStop},
    {111, K::CheckBox, "Location", 84, 65, 68, 10, S::TabStop},
    {112, K::CheckBox, "Notes", 84, 77, 68, 10, S::TabStop},
    {113, K::CheckBox, "Critics", 84, 89, 68, 10, S::TabStop},
    {printOptionsId::allFields, K::PushButton, "&All Fields", 12, 106, 64, 16, S::TabStop | S::Group},
    {printOptionsId::noFields, K::PushButton, "&No Fields", 84, 106, 64, 16, S::TabStop},
    {-1, K::ShadedPanel, "Layout Options:", 160, 5, 135, 38, 0},
    {125, K::CheckBox, "Records on Separate Pages", 166, 16, 124, 10, S::TabStop | S::Group},
    {131, K::CheckBox, "Print Field Names", 166, 28, 124, 10, S::TabStop},
    {-1, K::ShadedPanel, "Page Orientation:", 160, 46, 66, 38, 0},
    {128, K::RadioButton, "Portrait", 166, 57, 56, 10, S::TabStop | S::Group},
    {129, K::RadioButton, "Landscape", 166, 69, 56, 10, 0},
    {-1, K::ShadedPanel, "Fields Layout:", 229, 46, 66, 38, 0},
    {119, K::RadioButton, "In Columns", 235, 57, 56, 10, S::TabStop | S::Group},
    {118, K::RadioButton, "In Rows", 235, 69, 56, 10, 0},
    {-1, K::ShadedPanel, "Order and Grouping:", 160, 87, 135, 42, 0},
    {-1, K::Static, "Group By:", 166, 100, 38, 8, 0},
    {printOptionsId::groupBy, K::ComboBox, nullptr, 206, 98, 84, 60, S::DropDownList | S::VScroll | S::TabStop | S::Group},
    {-1, K::Static, "Order By:", 166, 114, 38, 8, 0},
    {printOptionsId::orderBy, K::ComboBox, nullptr, 206, 112, 84, 60, S::DropDownList | S::VScroll | S::TabStop},
    {IDOK, K::PushButton, "OK", 5, 136, 44, 18, S::DefaultButton | S::TabStop | S::Group},
    {IDCANCEL, K::PushButton, "Cancel", 55, 136, 44, 18, S::TabStop},
    {printOptionsId::help, K::PushButton, "&Help", 105, 136, 44, 18, S::TabStop},
    {printOptionsId::load, K::PushButton, "&Load", 155, 136, 44, 18, S::TabStop},
    {printOptionsId::save, K::PushButton, "&Save", 203, 136, 44, 18, S::TabStop},
    {printOptionsId::fonts, K::PushButton, "&Fonts", 251, 136, 44, 18, S::TabStop},
};

constexpr platform::ui::DialogTemplate kTemplate{
    .name = "PRINT_OPT",
    .caption = "PRINT OPTIONS",
    .x = 20,
    .y = 20,
    .w = 300,
    .h = 160,
    .controls = kControls,
};

// Position is meaning here and in the order entries: setUp() adds them as they stand, and the
// selected index is turned into the stored value. Moving an entry means changing the conversions
// too.
constexpr const char* kGroupEntries[] = {"NONE", "Author", "Category", "Publisher"};
constexpr const char* kOrderEntries[] = {"Title", "Author", "Category", "ISBN#", "Catalog#", "Location"};
constexpr unsigned kWarningFlags = platform::ui::MB_OK | platform::ui::MB_ICONSTOP;

int wordOfControl(int id) {
  for (int w = 0; w < kOptionWordCount; ++w) {
    if (kOptionControlIds[static_cast<std::size_t>(w)] == id) return w;
  }
  // Tells command() that the id is a button or list and not an option box.
  return -1;
}

bool isRadio(int word) {
  return word == kPortraitWord || word == kLandscapeWord || word == kColumnsWord || word == kRowsWord;
}

}  // namespace

const platform::ui::DialogTemplate& printOptionsDialog() { return kTemplate; }

// Scales a font height from printer to screen dots, cutting off the fraction: 55 at 600 dpi
// becomes 55 * 96 / 600 = 8 at 96 dpi. An unknown printer resolution leaves the height as it is.
int screenHeightOf(int printerHeight, int printerDpi, int screenDpi) {
  return printerDpi > 0 ? printerHeight * screenDpi / printerDpi : printerHeight;
}

// The way back does not restore what was cut off: 8 at 96 dpi gives 8 * 600 / 96 = 50, not the 55
// it came from.
int printerHeightOf(int screenHeight, int printerDpi, int screenDpi) {
  return screenDpi > 0 ? screenHeight * printerDpi / screenDpi : screenHeight;
}

PrintOptionsDialog::PrintOptionsDialog(platform::ui::Window& parent, PrintMode mode, PrintSettings& settings)
    : Dialog(&parent, kTemplate),
      mode_(mode),
      settings_(settings),
      options_(settings.options),
      form_(settings.options.words, mode == PrintMode::SingleRecord),
      groupList_(*this, printOptionsId::groupBy),
      orderList_(*this, printOptionsId::orderBy),
      faces_(faceButtons(*this, {platform::ui::IDOK, platform::ui::IDCANCEL})) {
  // Every dialog starts from the default font; a chosen one lasts for its report only.
  options_.font = defaultReportFont(printer_.resolution(), platform::ui::Printer::screenResolution());
  // Written to the settings at once and not on OK, so a cancelled dialog resets the font there
  // too.
  settings_.options.font = options_.font;
  (void)printer_.setOrientation(settings_.portrait ? Orientation::Portrait : Orientation::Landscape);
  for (int w = 0; w < kOptionWordCount; ++w) {
    const int id = kOptionControlIds[static_cast<std::size_t>(w)];
    // Boxes are indexed by option word, not by control id, and radio buttons are kept as check
    // boxes so that one loop can serve both.
    boxes_[static_cast<std::size_t>(w)] = isRadio(w) ? std::make_unique<platform::ui::RadioButton>(*this, id)
                                                     : std::make_unique<platform::ui::CheckBox>(*this, id);
  }
}

PrintOptionsDialog::~PrintOptionsDialog() = default;

void PrintOptionsDialog::setUp() {
  Dialog::setUp();
  if (mode_ == PrintMode::Catalog) {
    for (const char* entry : kGroupEntries) groupList_.addString(entry);
    for (const char* entry : kOrderEntries) orderList_.addString(entry);
    // The selection is by index, so the entries have to be in the lists first.
    showLists();
  } else {
    // For a single record the lists stay empty and disabled; readLists() then uses fixed values
    // and does not ask them.
    disableItem(printOptionsId::groupBy);
    disableItem(printOptionsId::orderBy);
  }
  showForm();
}

// Goes over all the boxes, since a change to one option can change whether others are checked or
// enabled.
void PrintOptionsDialog::showForm() {
  for (int w = 0; w < kOptionWordCount; ++w) {
    platform::ui::CheckBox& box = *boxes_[static_cast<std::size_t>(w)];
    if (form_.checked(w)) box.check();
    else box.uncheck();
    const int id = kOptionControlIds[static_cast<std::size_t>(w)];
    // The form does not know the printer, so Landscape is held back here when the page cannot be
    // turned; Portrait stays open.
    const bool enabled = form_.enabled(w) && !(w == kLandscapeWord && !printer_.canChangeOrientation());
    if (enabled) enableItem(id);
    else disableItem(id);
  }
}

void PrintOptionsDialog::showLists() {
  groupList_.setSelectedIndex(entryOfGroupBy(options_.groupBy));
  orderList_.setSelectedIndex(entryOfOrderBy(options_.orderBy));
}

void PrintOptionsDialog::readLists() {
  // A single record has nothing to group or sort, so it gets no grouping and order 0 whatever the
  // options held before.
  options_.groupBy = mode_ == PrintMode::Catalog ? groupByOfEntry(groupList_.selectedIndex()) : kNoGrouping;
  options_.orderBy = mode_ == PrintMode::Catalog ? orderByOfEntry(orderList_.selectedIndex()) : 0;
}

void PrintOptionsDialog::readBox(int word) {
  form_.setChecked(word, boxes_[static_cast<std::size_t>(word)]->isChecked());
  if (word == kPortraitWord || word == kLandscapeWord) {
    // Reads the form and not the clicked box, so either button of the pair leads to the right
    // orientation.
    setOrientation(form_.checked(kLandscapeWord) ? Orientation::Landscape : Orientation::Portrait);
  }
  // Also puts the clicked box back in line if the form holds something other than what was
  // clicked.
  showForm();
}

void PrintOptionsDialog::setOrientation(Orientation orientation) {
  // The settings change only when the printer accepts the turn, so they do not record an
  // orientation it refused.
  if (printer_.setOrientation(orientation)) settings_.portrait = orientation == Orientation::Portrait;
}

void PrintOptionsDialog::command(int id) {
  // Option boxes are handled before the switch, which therefore sees only the buttons and other
  // ids.
  if (const int word = wordOfControl(id); word >= 0) return readBox(word);
  switch (id) {
    case printOptionsId::allFields:
      form_.allFields();
      return showForm();
    case printOptionsId::noFields:
      form_.noFields();
      return showForm();
    case printOptionsId::fonts:
      return chooseFont();
    case printOptionsId::save:
      return saveTemplate();
    case printOptionsId::load:
      return loadTemplate();
    case printOptionsId::help:
      return showHelpDialog(*this, "ID_PRTOPT");
    case IDOK:
      // A refused check leaves the dialog open with the user's choices in place.
      if (confirm()) endDialog(IDOK);
      return;
    default:
      Dialog::command(id);
  }
}

void PrintOptionsDialog::chooseFont() {
  const int printerDpi = printer_.resolution();
  const int screenDpi = platform::ui::Printer::screenResolution();
  platform::ui::LogFont onScreen = options_.font;
  // The font dialog works in screen dots, while the options keep the height in printer dots.
  onScreen.height = static_cast<std::int16_t>(screenHeightOf(options_.font.height, printerDpi, screenDpi));
  const std::optional<platform::ui::LogFont> chosen = platform::ui::chooseFontDialog(this, onScreen);
  // Converting there and back could shrink the height even though nothing was chosen.
  if (!chosen) return;  // the font stays exactly as it was
  platform::ui::LogFont font = *chosen;
  font.height = static_cast<std::int16_t>(printerHeightOf(chosen->height, printerDpi, screenDpi));
  // normalise() works on whole options, so the font passes through a scratch set and the user's
  // other choices are not touched.
  ReportOptions bounded;
  bounded.font = font;
  normalise(bounded);
  options_.font = bounded.font;
}

void PrintOptionsDialog::saveTemplate() {
  ReportOptions current = options_;
  // `options_.words` is brought up to date only in confirm(), so the present state of the boxes
  // has to come from the form.
  current.words = form_.words();
  // Fills `options_`, not the copy made above, which is why grouping and order are copied over
  // afterwards.
  readLists();
  current.groupBy = options_.groupBy;
  current.orderBy = options_.orderBy;
  TemplateFile file = reportTemplateFile();
  (void)catalog::saveTemplate(*this, file, "Report with this name already exists. Do you want to replace it?",
                              encodeReportTemplate(current));
}

void PrintOptionsDialog::loadTemplate() {
  TemplateFile file = reportTemplateFile();
  const std::optional<StoredTemplate> chosen = catalog::loadTemplate(*this, file);
  // Without a chosen template the form, font and lists all stay as they are.
  if (!chosen) return;
  const ReportOptions loaded = decodeReportTemplate(chosen->body);
  form_.loadTemplate(loaded.words);
  options_.font = loaded.font;
  // A single record keeps its disabled lists, so the template's grouping and order are passed
  // over.
  if (mode_ == PrintMode::Catalog) {
    options_.groupBy = loaded.groupBy;
    options_.orderBy = loaded.orderBy;
    showLists();
  }
  // The form alone does not turn the printer; without this call the page would keep its old
  // orientation until OK.
  setOrientation(loaded.isSet(kLandscapeWord) ? Orientation::Landscape : Orientation::Portrait);
  showForm();
}

bool PrintOptionsDialog::confirm() {
  readLists();
  // Must precede confirmedColumns(), which measures the page as the printer stands.
  setOrientation(form_.checked(kPortraitWord) ? Orientation::Portrait : Orientation::Landscape);
  options_.words = form_.words();
  ColumnsResult result = confirmedColumns(options_, printer_);
  if (result.error != ColumnsError::None) {
    platform::ui::messageBox(this, messageOf(result.error), "Warning", kWarningFlags);
    return false;
  }
  // Set only when the check succeeds, so the columns always belong to options that can print.
  columns_ = std::move(result.columns);
  return true;
}

}  // namespace catalog
