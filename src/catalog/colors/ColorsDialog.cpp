/*
 * Lets the user edit a private scheme, working_, which chooseColors returns only when the dialog
 * ends with IDOK. Both list boxes report presses and keys through kListReport: a report from the
 * element list shows that element's colour and moves the focus to the swatches, and one from the
 * swatches stores the selected colour in working_. Templates are saved from and loaded into the
 * same working_, so a loaded scheme replaces the edits made so far but still needs OK to leave the
 * dialog.
 */
#include "catalog/colors/ColorsDialog.h"

#include "catalog/colors/ColorTemplates.h"
#include "catalog/templates/TemplateDialogs.h"
#include "platform/ui/OwnerDraw.h"

namespace catalog {

using namespace platform::ui;

namespace {

namespace S = style;
using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {-1, K::Static, "Application Elements:", 6, 4, 170, 8, 0},
    // Wide enough for the longest name, "TofC Letter Button Disabled Background".
    {colorsId::elements, K::ListBox, nullptr, 6, 14, 170, 122, S::Border | S::VScroll | S::TabStop},
    {-1, K::Static, "Colors:", 182, 4, 40, 8, 0},
    {colorsId::swatches, K::ListBox, nullptr, 182, 14, 40, 122,
     S::Border | S::VScroll | S::TabStop | S::OwnerDrawFixed},
    {IDOK, K::PushButton, "&OK", 230, 14, 36, 16, S::DefaultButton | S::Group | S::TabStop},
    {IDCANCEL, K::PushButton, "&Cancel", 230, 36, 36, 16, S::TabStop},
    {colorsId::load, K::PushButton, "&Load", 230, 76, 36, 16, S::TabStop},
    {colorsId::save, K::PushButton, "&Save", 230, 98, 36, 16, S::TabStop},
    {-1, K::Static, "TofC - Elements in Table of Contents\nDW   - Elements in Detail Window", 6, 140, 176, 18, 0},
};

constexpr DialogTemplate kTemplate{
    .name = "COLORS_DLG",
    .caption = "Colors",
    .x = 40,
    .y = 20,
    .w = 272,
    .h = 162,
    .controls = kControls,
};

// Asks the dialog to show the selected element's colour in the swatches, from the loop.
constexpr Message kShowElementColour = WM_USER + 100;
// Asks the dialog to move the focus to the swatches, from the loop.
constexpr Message kFocusSwatches = WM_USER + 101;

constexpr const char* kReplaceQuestion = "Color Template with this name already exists. Do you want to replace it?";

}  // namespace

// A list box that tells the dialog about every left button press and key press, after
// handling it.
class ColorsDialog::ReportingList : public ListBox {
 public:
  ReportingList(Dialog& parent, int id) : ListBox(parent, id) {}

  // The base class runs first, so that the report finds the selection this press has made.
  void mouseDownEvent(const MouseEvent& event) override {
    ListBox::mouseDownEvent(event);
    if (event.button == MouseButton::Left) report();
  }
  // A key with Alt held sends no report, so a chord such as Alt+L neither moves the focus nor
  // stores a colour.
  void keyDownEvent(const KeyEvent& event) override {
    ListBox::keyDownEvent(event);
    if (!event.alt) report();
  }

 private:
  void report() { parent()->send(kListReport, id()); }
};

const DialogTemplate& colorsDialog() { return kTemplate; }

ColorsDialog::ColorsDialog(Window& parent, const ColorScheme& current)
    : Dialog(&parent, kTemplate),
      working_(current),
      elements_(std::make_unique<ReportingList>(*this, colorsId::elements)),
      swatches_(std::make_unique<ReportingList>(*this, colorsId::swatches)),
      faces_(faceButtons(*this, {IDOK, IDCANCEL})) {}

// Defined here because destroying the unique_ptr members needs the full ReportingList, which the
// header only declares.
ColorsDialog::~ColorsDialog() = default;

void ColorsDialog::setUp() {
  Dialog::setUp();
  for (int i = 0; i < kColorElementCount; ++i) elements_->addString(displayNameOf(static_cast<ColorElement>(i)));
  // Colours are added in palette order, so a swatch's row, its item data and the index kept in
  // working_ are the same number.
  for (int i = 0; i < kPaletteSize; ++i) swatches_->addItemData(static_cast<std::uintptr_t>(i), spokenNameOfColour(i));
  elements_->setSelectedIndex(0);
  post(kShowElementColour);
  elements_->setFocus();
}

void ColorsDialog::showColourOfSelectedElement() {
  const int element = elements_->selectedIndex();
  if (element >= 0) swatches_->setSelectedIndex(working_[static_cast<std::size_t>(element)]);
}

// Both lists need a selection, else working_ stays as it was. With element 2 and swatch 9
// selected, working_[2] becomes 9.
void ColorsDialog::takeSelectedColour() {
  const int element = elements_->selectedIndex();
  const int colour = swatches_->selectedIndex();
  if (element >= 0 && colour >= 0) working_[static_cast<std::size_t>(element)] = colour;
}

void ColorsDialog::command(int id) {
  switch (id) {
    case IDOK:
      // Takes the swatch once more, so that a selection made without a report is not lost.
      takeSelectedColour();
      endDialog(IDOK);
      return;
    case colorsId::save:
      saveAsTemplate();
      return;
    case colorsId::load:
      loadTemplate();
      return;
    default:
      Dialog::command(id);
  }
}

void ColorsDialog::saveAsTemplate() {
  TemplateFile file = colorTemplateFile();
  (void)saveTemplate(*this, file, kReplaceQuestion, colorTemplateBody(working_));
}

void ColorsDialog::loadTemplate() {
  TemplateFile file = colorTemplateFile();
  const std::optional<StoredTemplate> chosen = catalog::loadTemplate(*this, file);
  if (!chosen) return;
  // A cancelled load has already returned, so working_ is replaced as a whole or not at all.
  // Selecting row 0 from code sends no report, hence the direct call that shows its colour.
  working_ = schemeOfColorTemplate(chosen->body);
  elements_->setSelectedIndex(0);
  showColourOfSelectedElement();
  // From the loop: the dialog gets its focus back only once the Load dialog has gone.
  post(kFocusSwatches);
}

void ColorsDialog::drawSwatch(const DrawItem& item) {
  const int index = static_cast<int>(item.itemData);
  const Rgb own = ColorPalette(index);
  // Black gets a white frame, each other colour a black one. A frame in the swatch's own colour
  // cannot be seen, which is how an earlier contrasting frame is painted over.
  const Rgb contrast = own == Rgb{0, 0, 0} ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  Rgb outline = own;
  switch (item.action) {
    case DrawAction::Entire: outline = item.selected() ? contrast : own; break;
    case DrawAction::Select: outline = own; break;
    case DrawAction::Focus: outline = contrast; break;
  }
  const Pen oldPen = item.dc->selectPen({PenStyle::Solid, 3, outline});
  const Brush oldBrush = item.dc->selectBrush(Brush::solid(own));
  item.dc->rectangle(item.rect);
  item.dc->selectBrush(oldBrush);
  item.dc->selectPen(oldPen);
}

Result ColorsDialog::userMessage(const UserMessage& message) {
  switch (message.number()) {
    case kShowElementColour:
      showColourOfSelectedElement();
      return 0;
    case kFocusSwatches:
      swatches_->setFocus();
      return 0;
    case kListReport:
      if (message.value() == colorsId::elements) {
        showColourOfSelectedElement();
        swatches_->setFocus();
      } else {
        takeSelectedColour();
      }
      return 0;
    default:
      return Dialog::userMessage(message);
  }
}

bool ColorsDialog::measureItemEvent(MeasureItemEvent& event) {
  event.item.itemHeight = kSwatchHeight;
  return true;
}

bool ColorsDialog::drawItemEvent(DrawItemEvent& event) {
  if (event.item.controlId != colorsId::swatches) return Dialog::drawItemEvent(event);
  drawSwatch(event.item);
  return true;
}

std::optional<ColorScheme> chooseColors(Window& parent, const ColorScheme& current) {
  ColorsDialog dialog(parent, current);
  // working() refers into the local dialog, so the scheme is copied into the result before the
  // dialog is destroyed.
  if (dialog.execute() != IDOK) return std::nullopt;
  return dialog.working();
}

}  // namespace catalog
