// Notice sinks for tests and their helper programs: one that drops every notice, one that
// writes each to standard error for the test that reads the helper's output.
#pragma once

#include <cstdio>

#include "platform/base/Notice.h"

namespace testsupport {

class IgnoredNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice&) override {}
};

class StderrNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& n) override { std::fprintf(stderr, "%s: %s\n", n.caption.c_str(), n.text.c_str()); }
};

}  // namespace testsupport
