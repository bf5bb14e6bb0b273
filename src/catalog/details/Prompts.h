// What Qt-free window logic needs from the user besides plain notices: Yes/No questions.
// The windows answer them with message boxes they own; tests answer them from a script.
#pragma once

#include <string>

#include "platform/base/Notice.h"

namespace catalog {

// A Yes/No question with a fixed text ("\r" is a line break), caption and icon.
struct Question {
  std::string text;
  std::string caption;
  platform::NoticeIcon icon = platform::NoticeIcon::Question;
  friend bool operator==(const Question&, const Question&) = default;
};

class Prompts : public platform::NoticeSink {
 public:
  // Asks `question` and waits for the answer; true for Yes.
  [[nodiscard]] virtual bool ask(const Question& question) = 0;
};

}  // namespace catalog
