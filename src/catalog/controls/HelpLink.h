// The help dialog a control explains itself with on a right click: by name when one is
// set, else by number (the control id unless changed); number 0 means no help.
#pragma once

#include <functional>
#include <string>

#include "catalog/controls/HelpDialog.h"
#include "catalog/controls/HelpTopics.h"

namespace catalog {

class HelpLink {
 public:
  explicit HelpLink(int helpId) : helpId_(helpId) {}

  int helpId() const { return helpId_; }
  void setHelpId(int helpId) { helpId_ = helpId; }
  const std::string& helpName() const { return helpName_; }
  void setHelpName(std::string name) { helpName_ = std::move(name); }
  // What the help adds about the control's state when shown ("" adds nothing).
  void setNote(std::function<std::string()> note) { note_ = std::move(note); }

  // Shows the help dialog over `parent`; nothing when there is no help.
  void show(platform::ui::Window& parent) const {
    if (helpId_ == 0) return;
    showHelpDialog(parent, helpName_.empty() ? helpResourceOf(helpId_) : helpName_, note_ ? note_() : std::string());
  }

 private:
  std::string helpName_;
  int helpId_;
  std::function<std::string()> note_;
};

}  // namespace catalog
