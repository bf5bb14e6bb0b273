// The Find box of the contents window: up to nine letters or digits; after every key the
// contents window jumps to the first title that starts with the typed text. A right click
// explains it.
#pragma once

#include "catalog/controls/HelpEdit.h"

namespace catalog {

class FindBox : public HelpEdit {
 public:
  static constexpr int kCapacity = 9;

  // `find` runs after every typed character with the box's text.
  FindBox(platform::ui::Dialog& parent, int id, std::function<void(const std::string&)> find);
  ~FindBox() override;

  void charEvent(const platform::ui::CharEvent& event) override;

 private:
  std::function<void(const std::string&)> find_;
};

}  // namespace catalog
