/*
 * Lays out the details window as constant data: the style sets feed the rows of kControls,
 * kDetailDialog points at those rows, and detailDialog() hands the whole out. The ids in the rows
 * must agree with detailId in the header, through which the window's code addresses the controls;
 * labels and the tool bar's panel carry -1 instead. The last number in a field's row equals that
 * field's entry in kFieldCapacity, and nothing here ties the two together, so change both.
 */
#include "catalog/details/DetailDialog.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;

// These sets serve the field rows only; the buttons spell out their own styles. A control without
// TabStop, such as the box 187, is passed over by the Tab key.
constexpr unsigned kLine = S::Border | S::TabStop;
constexpr unsigned kBox = S::Border | S::MultiLine | S::VScroll | S::TabStop;
// VScroll here is for the drop-down list, while in kBox it scrolls the text itself.
constexpr unsigned kDropDown = S::VScroll | S::TabStop;

// In tab order: the pages first so the fields and buttons lie above them, then each label
// right above its field in reading order, the paging buttons, and the tool bar.
constexpr platform::ui::ControlTemplate kControls[] = {
    {127, K::ShadedPanel, nullptr, 11, 2, 157, 235, 0},
    {128, K::ShadedPanel, nullptr, 188, 2, 157, 235, 0},
    {129, K::Frame, nullptr, 11, 2, 157, 235, 0},
    {130, K::Frame, nullptr, 188, 2, 157, 235, 0},
    {803, K::Custom, nullptr, 168, 2, 14, 15, 0},
    {187, K::PushButton, "-", 1, 1, 9, 9, S::NoPrefix},

    {-1, K::Static, "Book / Magazine / ArticleTitle:", 14, 4, 150, 8, 0},
    {601, K::Edit, nullptr, 14, 12, 150, 12, kLine, 78},
    {-1, K::Static, "Author:", 14, 26, 150, 8, 0},
    {602, K::ComboBox, nullptr, 14, 34, 150, 12, kDropDown, 78},
    {-1, K::Static, "Category/Subject:", 14, 48, 150, 8, 0},
    {603, K::ComboBox, nullptr, 14, 56, 150, 12, kDropDown, 78},
    {-1, K::Static, "Co-Authors:", 14, 70, 150, 8, 0},
    {206, K::Edit, nullptr, 14, 78, 150, 20, kBox, 123},
    {-1, K::Static, "Edition #:", 14, 100, 150, 8, 0},
    {208, K::Edit, nullptr, 14, 108, 150, 12, kLine, 78},
    {-1, K::Static, "Pages #:", 14, 122, 70, 8, 0},
    {209, K::Edit, nullptr, 14, 130, 70, 12, kLine, 19},
    {-1, K::Static, "ISBN #: ", 94, 122, 70, 8, 0},
    {207, K::Edit, nullptr, 94, 130, 70, 12, kLine, 19},
    {-1, K::Static, "Published:", 14, 144, 70, 8, 0},
    {205, K::Edit, nullptr, 14, 152, 24, 12, kLine, 4},
    {-1, K::Static, "Year", 41, 154, 20, 8, 0},
    {-1, K::Static, "Copyright:", 94, 144, 70, 8, 0},
    {215, K::Edit, nullptr, 94, 152, 70, 12, kLine, 39},
    {-1, K::Static, "Publisher:", 14, 166, 150, 8, 0},
    {211, K::ComboBox, nullptr, 14, 174, 150, 12, kDropDown, 78},
    {-1, K::Static, "Catalog #:", 14, 188, 50, 8, 0},
    {204, K::Edit, nullptr, 14, 196, 50, 12, kLine, 19},
    {-1, K::Static, "Location:", 70, 188, 94, 8, 0},
    {218, K::ComboBox, nullptr, 70, 196, 94, 12, kDropDown, 78},

    {-1, K::Static, "Notes:", 191, 4, 150, 8, 0},
    {212, K::Edit, nullptr, 191, 12, 150, 96, kBox, 2047},
    {-1, K::Static, "Critics / Important / Quotations :", 191, 112, 150, 8, 0},
    {213, K::Edit, nullptr, 191, 120, 150, 96, kBox, 2047},

    {136, K::PushButton, "Pg&Up", 13, 221, 26, 14, S::TabStop},
    {121, K::PushButton, "&Help", 137, 221, 24, 14, S::TabStop},
    {119, K::PushButton, "A&bout", 190, 221, 24, 14, S::TabStop},
    {135, K::PushButton, "Pg&Dn", 316, 221, 26, 14, S::TabStop},

    {-1, K::ShadedPanel, nullptr, 11, 239, 334, 22, 0},
    {113, K::PushButton, "&Search", 15, 241, 36, 14, S::TabStop},
    {112, K::PushButton, "D&elete", 79, 241, 36, 14, S::TabStop},
    {150, K::PushButton, "&Print", 143, 241, 37, 14, S::TabStop},
    {131, K::PushButton, "&New", 208, 241, 36, 14, S::TabStop},
    {151, K::PushButton, "&Cancel", 263, 241, 36, 14, S::TabStop},
    {152, K::PushButton, "&OK", 304, 241, 36, 14, S::TabStop | S::DefaultButton},
};

// The size has to enclose the rows: the right page ends at 188 + 157 = 345 of 357 across, and the
// tool bar at 239 + 22 = 261 of 266 down. Positions are in dialog units, which follow the font, so
// another font or point size rescales the whole window.
constexpr platform::ui::DialogTemplate kDetailDialog{
    .name = "DETAIL_DLG",
    .caption = "Details",
    .x = 0, .y = 0, .w = 357, .h = 266,
    .font = "MS Sans Serif",
    .pointSize = 8,
    .controls = kControls,
    .child = false,
    .style = platform::ui::dialogStyle::Caption | platform::ui::dialogStyle::ModalFrame,
};

}  // namespace

// The template has static storage, so the reference stays valid for the whole run.
const platform::ui::DialogTemplate& detailDialog() { return kDetailDialog; }

}  // namespace catalog
