// The small help dialogs a right click on a control opens: cyan, with black text, an OK
// button and a gray drop shadow of two strips beside and below it that follow the dialog
// when it moves and are made again when the program becomes active.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/Dialog.h"

namespace catalog {

// A captionless gray strip at a place on the screen.
class ShadowStrip : public platform::ui::Window {
 public:
  // Stacked with `dialog`, whose shadow it is.
  ShadowStrip(const platform::ui::Window& dialog, const platform::ui::Rect& screenRect);
  ~ShadowStrip() override;

  bool eraseEvent(const platform::ui::EraseEvent& event) override;
};

class HelpDialog : public platform::ui::Dialog {
 public:
  // The help dialog resource `resource` ("601", "LIST_HLP" ...); see HelpTopics.h.
  HelpDialog(platform::ui::Window& parent, const platform::ui::DialogTemplate& resource);
  ~HelpDialog() override;

  void setUp() override;
  bool colorEvent(platform::ui::ColorEvent& event) override;
  bool shadeColorEvent(platform::ui::ColorEvent& event) override;
  platform::ui::Result userMessage(const platform::ui::UserMessage& message) override;
  void programActivateEvent(const platform::ui::ActivateEvent& event) override;
  void moveEvent(const platform::ui::MoveEvent& event) override;

  const ShadowStrip* bottomShadow() const { return bottomShadow_.get(); }
  const ShadowStrip* rightShadow() const { return rightShadow_.get(); }

 private:
  // Places the two strips along the dialog's bottom and right edges, 10 pixels deep.
  void makeShadows();

  std::unique_ptr<ShadowStrip> bottomShadow_;
  std::unique_ptr<ShadowStrip> rightShadow_;
};

// Runs the help dialog `resource` modally over `parent`, with `note` as the last paragraph
// when it is not empty; nothing for an unknown resource.
void showHelpDialog(platform::ui::Window& parent, std::string_view resource, std::string_view note = {});

}  // namespace catalog
