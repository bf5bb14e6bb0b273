// The Colours dialog "COLORS_DLG": the user picks one of the twenty elements in one list
// and one of the sixteen palette colours in the other (owner-drawn swatches), and may save
// the choice as a named colour template or load one. It works on a private copy of the
// scheme; only OK gives it to the program-wide ColorScheme.
#pragma once

#include <memory>
#include <optional>

#include "catalog/colors/ColorScheme.h"
#include "platform/ui/Dialog.h"
#include "catalog/controls/FaceButton.h"
#include "platform/ui/ListBox.h"

namespace catalog {

const platform::ui::DialogTemplate& colorsDialog();

namespace colorsId {
inline constexpr int elements = 101;
inline constexpr int swatches = 102;
inline constexpr int save = 295;
inline constexpr int load = 296;
}  // namespace colorsId

// The report a list box of the dialog sends after it handled a left button press or a
// key; it carries the list's control id.
inline constexpr platform::ui::Message kListReport = 2011;

// The height of a swatch, in pixels.
inline constexpr int kSwatchHeight = 12;

class ColorsDialog : public platform::ui::Dialog {
 public:
  // Starts from `current`, which it leaves alone.
  ColorsDialog(platform::ui::Window& parent, const ColorScheme& current);
  ~ColorsDialog() override;

  void setUp() override;
  void command(int id) override;
  platform::ui::Result userMessage(const platform::ui::UserMessage& message) override;
  bool measureItemEvent(platform::ui::MeasureItemEvent& event) override;
  bool drawItemEvent(platform::ui::DrawItemEvent& event) override;

  // The scheme as the dialog holds it now.
  const ColorScheme& working() const { return working_; }

 private:
  class ReportingList;

  void showColourOfSelectedElement();
  void takeSelectedColour();
  void drawSwatch(const platform::ui::DrawItem& item);
  void saveAsTemplate();
  void loadTemplate();

  ColorScheme working_;
  std::unique_ptr<ReportingList> elements_;
  std::unique_ptr<ReportingList> swatches_;
  std::vector<std::unique_ptr<FaceButton>> faces_;
};

// Runs the Colours dialog over `parent` on `current`; the scheme chosen with OK, or nothing.
[[nodiscard]] std::optional<ColorScheme> chooseColors(platform::ui::Window& parent, const ColorScheme& current);

}  // namespace catalog
