// Stand-ins for the install dialog and the program menu in tests of the installation's
// steps: the view keeps what the dialog would show and answers the boxes from a queue,
// the link records the commands it was sent.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "install/Installation.h"

namespace installer::testing {

class RecordingView : public InstallView {
 public:
  std::string directoryText() override { return directory; }
  void setDirectoryText(std::string_view text) override { directory = text; }
  void setMessageText(std::string_view text) override { message = text; }
  void setCaption(std::string_view text) override { caption = text; }
  void setProgress(int percent) override { progress.push_back(percent); }
  void playSound(NoticeIcon icon) override { sounds.push_back(icon); }
  void startCopyTimer() override { ++timersStarted; }
  void endDialog(DialogEnd how) override { ended.push_back(how); }
  void show(const Alert& alert) override { alerts.push_back(alert); }
  bool confirm(const Alert& alert) override {
    alerts.push_back(alert);
    const bool ok = answers.empty() || answers.front();
    if (!answers.empty()) answers.pop_front();
    return ok;
  }

  std::string directory, message, caption;
  std::vector<int> progress;
  std::vector<NoticeIcon> sounds;
  int timersStarted = 0;
  std::vector<DialogEnd> ended;
  std::vector<Alert> alerts;
  std::deque<bool> answers;  // for confirm; OK when empty
};

class RecordingLink final : public ProgramManagerLink {
 public:
  bool connect() override {
    ++connections;
    return reachable;
  }
  bool execute(std::string_view commands) override {
    sent.emplace_back(commands);
    return accepts;
  }
  void disconnect() override { ++disconnections; }

  bool reachable = true;
  bool accepts = true;
  int connections = 0;
  int disconnections = 0;
  std::vector<std::string> sent;
};

}  // namespace installer::testing
