/*
 * Describes the About dialog as a constant template and runs it from there.
 */
#include "catalog/controls/AboutDialog.h"

namespace catalog {

using namespace platform::ui;

namespace {

// The picture and the text lie inside the panel, which spans 6 to 175 across and 6 to 156 down, so
// a change to its size must keep room for both.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::ShadedPanel, nullptr, 6, 6, 169, 150, 0},
    // Picture 1320, 230 x 105 pixels: the program's name beside its book spine.
    {320, ControlKind::Picture, nullptr, 13, 12, 154, 65, 0},
    {-1, ControlKind::Static, "TOMEVOX\n\nCatalog of books, magazines and articles\n\nVersion 4.3", 12, 86, 157, 60,
     style::Centered | style::NoPrefix},
    {-1, ControlKind::Divider, nullptr, 0, 162, 181, 2, 0},
    {IDOK, ControlKind::PushButton, "&OK", 72, 172, 36, 18, style::DefaultButton | style::TabStop},
};

constexpr DialogTemplate kTemplate{
    .name = "ABOUT_DLG",
    .caption = "About",
    .x = 74,
    .y = 39,
    .w = 181,
    .h = 200,
    .controls = kControls,
};

}  // namespace

const DialogTemplate& aboutDialog() { return kTemplate; }

void showAbout(Window& parent) {
  // The result is dropped because OK is the only button and nothing depends on the answer.
  Dialog dialog(&parent, kTemplate);
  (void)dialog.execute();
}

}  // namespace catalog
