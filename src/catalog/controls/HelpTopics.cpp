/*
 * Turns a table of help texts into dialog templates sized to fit them. Each topic becomes a
 * HelpResource, which counts the lines of its text and lays out a shaded panel, the text and an OK
 * button from that. Plain help comes from one shared set, built at the first lookup and kept until
 * the program ends, while help with a note is built anew for each call and belongs to the caller.
 * Both ways find a topic by its exact resource name, and an unknown name gives a null pointer.
 */
#include "catalog/controls/HelpTopics.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>

#include "platform/ui/Message.h"

namespace catalog {

using namespace platform::ui;

namespace {

// One help topic as it stands in the table. The pointers refer to string literals, so they stay
// valid for the whole run.
struct Topic {
  const char* resource;
  const char* caption;
  const char* text;  // "\n" starts a new paragraph
};

// Lookups compare the resource name exactly, case included, and take the first match, so a name
// should appear once. A numeric name is what helpResourceOf makes of a control's help number; the
// others have to be asked for by name. An empty line between paragraphs is written as two
// newlines.
constexpr Topic kTopics[] = {
    {"110", "PAGE DOWN", "The PgDn button displays the next page of data.\n\nAlt-D does the same."},
    {"135", "PAGE DOWN", "The PgDn button displays the next record.\n\nAlt-D does the same."},
    {"111", "PAGE UP", "The PgUp button displays the previous page of data.\n\nAlt-U does the same."},
    {"136", "PAGE UP", "The PgUp button displays the previous record.\n\nAlt-U does the same."},
    {"112", "DELETE", "The Delete button permanently deletes the selected record. You are asked to confirm first."},
    {"113", "SEARCH",
     "The Search button opens the Search dialog box, where you enter the text to look for and choose where to "
     "look. A record that is found is displayed."},
    {"116", "EXIT",
     "The Exit button ends the program. All data is saved automatically.\n\nBackup files have the extension "
     "\"$$$\"."},
    {"117", "PRINT", "The Print button sends all displayed data to the Windows default printer."},
    {"119", "ABOUT", "The About button shows information about the program."},
    {"121", "HELP", "The Help button shows general information about the program and its help system."},
    {"122", "FIRST", "The First button displays the first page of data.\n\nAlt-i does the same."},
    {"123", "LAST", "The Last button displays the last page of data.\n\nAlt-a does the same."},
    {"124", "FIND",
     "Typing into the Find box searches at once for the first title that starts with what you typed "
     "(incremental search).\n\nAlt-n moves to the Find box."},
    {"131", "NEW", "The New button saves the current record and clears all fields for a new one."},
    {"132", "DETAILS",
     "The Details button displays the selected record in the details window.\n\nDouble-clicking a title or an "
     "author does the same."},
    {"133", "DETAILS",
     "The details window displays all fields of a record. The white boxes can be edited.\n\nYou can delete the "
     "record, start a new one, or move to the previous or next record with PgUp and PgDn."},
    {"134", "TOMEVOX",
     "Welcome to Tomevox!\n\nThe main screen is a table of contents: the records are sorted by title and filed "
     "under the letters A to Z. Use the letter buttons, PgUp and PgDn to move around, Details to see a whole "
     "record, Search and Find to look for one, Filters to show only some records, and Print, Summary, Export "
     "and Import for the rest.\n\nA right click on any control explains it."},
    {"137", "LOAD FILE",
     "The Load button opens another data file. \"DATA.DAT\" is loaded when the program starts.\n\nA name that "
     "does not exist creates a new file. Backup files have the extension \"$$$\"."},
    {"138", "SELECT COLORS",
     "The Colors button opens the Colors dialog box, where you choose the colors of both windows and load and "
     "save color schemes."},
    {"150", "PRINT", "The Print button sends the displayed record to the Windows default printer."},
    {"151", "CANCEL", "The Cancel button closes the details window. All changes to the current record are cancelled."},
    {"152", "OK",
     "OK push button closes the detail dialog box and displays the Table of Contents window. Data is "
     "automatically saved."},
    {"170", "LETTER BUTTON",
     "A letter button displays the records whose title starts with that letter.\n\nCtrl and the letter do the "
     "same."},
    {"204", "CATALOG #", "Enter or change the catalog number here."},
    {"205", "PUBLISHED", "Enter or change the year of publication here."},
    {"206", "CO-AUTHORS", "Enter or change the names of the co-authors here."},
    {"207", "ISBN", "Enter or change the ISBN number here."},
    {"208", "EDITION", "Enter or change the edition number here."},
    {"209", "PAGES", "Enter or change the number of pages here."},
    {"211", "PUBLISHER",
     "The name of the publisher. Entered consistently, it makes the statistics useful.\n\nPick a name from the "
     "drop-down list, or add names with the Lists button."},
    {"212", "NOTES", "Notes and comments about the book, magazine or article."},
    {"213", "CRITICS, IMPORTANT, QUOTATIONS", "Additional notes: critics, important passages, quotations."},
    {"215", "COPYRIGHTS", "The copyright statement of the work."},
    {"218", "LOCATION", "Where the book, magazine or article is stored."},
    {"234", "LISTS",
     "The Lists button opens the Lists dialog box, where you add or delete items of the author, category, "
     "publisher and location lists."},
    {"260", "SET FILTERS",
     "The Filters button opens the Filters dialog box. Filters hide records for a while, for example to see the "
     "records of one category only."},
    {"264", "SUMMARY", "The Summary button shows a summary of the displayed records by categories, authors, publishers and locations."},
    {"265", "Export To ASCII File", "Exports the whole catalog to a text file, in two steps: the options, then the file name."},
    {"266", "Import From ASCII File",
     "Imports a text file in two steps: the options, then the file name. The fields are read in the order of the "
     "details window; the records are merged into the open file."},
    {"601", "BOOK or MAGAZINE name",
     "You can enter or modify the Book or Magazine name here. The name must start with a letter (A..Z) since all "
     "records are alphabetically sorted by the Book or Magazine name."},
    {"602", "AUTHOR",
     "The name of the author. Entered consistently, it makes the statistics useful.\n\nPick a name from the "
     "drop-down list, or add names with the Lists button."},
    {"603", "SUBJECT",
     "The category of the record. Entered consistently, it makes the statistics useful.\n\nPick one from the "
     "drop-down list, or add categories with the Lists button."},
    {"640", "BOOK TITLE", "The title cell can only be read here.\n\nDouble-click it to open the details window."},
    {"641", "AUTHOR NAME", "The author cell can only be read here.\n\nDouble-click it to open the details window."},
    {"642", "SUBJECT/CATEGORY", "The category cell can only be read here.\n\nDouble-click it to open the details window."},
    {"LIST_HLP", "LISTS - HELP",
     "There are four lists: Authors, Categories, Publishers and Locations.\n\nThey feed the drop-down boxes of "
     "the details window, and they are used by the filters, for grouping reports and for the summary and its "
     "charts."},
    {"FILTERS_HLP", "SET FILTERS - HELP",
     "There are four kinds of filters: Authors, Categories, Publishers and Locations. Select several items of "
     "each kind to see the records that have any of them.\n\nFor example, choose Science and Fiction in "
     "Categories and two authors in Authors: only the Science and Fiction records of those two authors are "
     "shown."},
    {"ID_PRTOPT", "Print Options",
     "Choose the fields to print, their layout in columns or in rows, the page orientation, the grouping and "
     "order of the records and the font. Templates keep a set of options under a name."},
};

// The least width of a dialog, in dialog units. The text column is always 20 less, 170, even when
// a long caption makes the dialog wider, so kCharsPerLine holds for both.
constexpr int kWidth = 190;
constexpr int kCharsPerLine = 42;  // of the dialog's font across the panel
// Dialog units for each line of text. The panel, the OK button and the dialog's height all follow
// from it.
constexpr int kLineHeight = 9;
// Dialog units a caption takes per character in the window system's bold title font, and
// what its title bar keeps for the close box and the margins.
constexpr int kCaptionCharWidth = 6;
constexpr int kTitleBarButtons = 40;

// The lines `text` takes across the panel, paragraphs counted apart.
int linesOf(std::string_view text) {
  // Counts by characters, not by words. For topic 110 the first paragraph has 47 characters and
  // takes 2 lines, the empty one takes 1 and the last, with 20 characters, takes 1, which makes 4.
  int lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    // When no newline is left, find returns npos and min brings it back to the end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    // Rounds up to whole lines: 42 characters take one line and 43 take two. An empty paragraph
    // would come to 0, so max gives it the one blank line it occupies.
    lines += std::max<int>(1, static_cast<int>((end - start + kCharsPerLine - 1) / kCharsPerLine));
    // Steps over the newline. After the last paragraph this is one past the size, which ends the
    // loop; an empty text still makes one pass and counts as one line.
    start = end + 1;
  }
  return lines;
}

}  // namespace

// Builds the whole layout in dialog units from the caption's length and the number of text lines.
// The order matters: text_ is filled first, because both the height and the text control are taken
// from it, and controls_ must be complete before dialog_ refers to it.
HelpResource::HelpResource(const char* name, const char* caption, std::string text) : text_(std::move(text)) {
  // Reads the member text_, since the parameter has been moved from by now. Four lines give 36.
  const int textHeight = linesOf(text_) * kLineHeight;
  // Wide enough for the whole caption, which the window system would cut.
  const int width = std::max<int>(kWidth, kCaptionCharWidth * static_cast<int>(std::strlen(caption)) + kTitleBarButtons);
  // Half of what a long caption adds to the width, used to keep the text column centred. A caption
  // of up to 25 characters leaves the width at 190 and the slack at 0; one of 30 characters needs
  // 30 * 6 + 40 = 220, so the slack is 15 and the text starts at 25 instead of 10.
  const int slack = (width - kWidth) / 2;
  // With a text height of 36 the panel runs from 4 to 52, the text from 10 to 46 and the button
  // from 58 to 74. The button is 36 wide, so half the width less 18 centres it. NoPrefix makes the
  // text show an ampersand as it is, not as a mnemonic mark.
  controls_ = {{
      {101, ControlKind::ShadedPanel, nullptr, 4, 4, width - 8, textHeight + 12, 0},
      {-1, ControlKind::Static, text_.c_str(), 10 + slack, 10, kWidth - 20, textHeight, style::NoPrefix},
      {IDOK, ControlKind::PushButton, "OK", width / 2 - 18, textHeight + 22, 36, 16,
       style::DefaultButton | style::TabStop},
  }};
  // The height leaves 6 units below the OK button: for a text height of 36 the button ends at 74
  // and the dialog at 80.
  dialog_ = DialogTemplate{
      .name = name, .caption = caption, .x = 30, .y = 30, .w = width, .h = textHeight + 44, .controls = controls_};
}

namespace {

// The shared templates, built once at the first call. A deque leaves its elements where they are
// as it grows, which matters because each HelpResource holds a pointer into its own text and
// callers keep pointers to its template.
const std::deque<HelpResource>& resources() {
  static const std::deque<HelpResource> built = [] {
    std::deque<HelpResource> r;
    for (const Topic& topic : kTopics) r.emplace_back(topic.resource, topic.caption, topic.text);
    return r;
  }();
  return built;
}

// Finds the raw table entry, which helpWithNote needs because it lays the text out again with the
// note added.
const Topic* topicOf(std::string_view resource) {
  for (const Topic& topic : kTopics)
    if (resource == topic.resource) return &topic;
  return nullptr;
}

}  // namespace

// The pointer leads into the shared set, so the caller must not delete it and may keep it while
// the program runs.
const DialogTemplate* helpDialogTemplate(std::string_view resource) {
  for (const HelpResource& help : resources())
    if (resource == help.dialog().name) return &help.dialog();
  return nullptr;
}

// Leaves the shared template untouched and sizes a new one for the longer text. The caller has to
// keep the result alive as long as its dialog template is in use.
std::unique_ptr<HelpResource> helpWithNote(std::string_view resource, std::string_view note) {
  const Topic* topic = topicOf(resource);
  if (topic == nullptr) return nullptr;
  // The two newlines put a blank line before the note, so even a note of one line adds two lines,
  // or 18 units, to the height.
  return std::make_unique<HelpResource>(topic->resource, topic->caption,
                                        std::string(topic->text) + "\n\n" + std::string(note));
}

// Reads the table directly, in its order, so asking for the names does not build the templates.
std::vector<std::string> helpDialogNames() {
  std::vector<std::string> names;
  for (const Topic& topic : kTopics) names.emplace_back(topic.resource);
  return names;
}

// Plain decimal digits, so 601 gives "601", the form the numeric topics are stored under. A number
// without a topic still gives a name, and the lookup then finds nothing.
std::string helpResourceOf(int helpId) { return std::to_string(helpId); }

}  // namespace catalog
