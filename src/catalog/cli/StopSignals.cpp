/*
 * The handler and the query share one flag that is never cleared, so a stop stays noted.
 */
#include "catalog/cli/StopSignals.h"

#include <csignal>

namespace catalog {
namespace {

volatile std::sig_atomic_t stopped = 0;

extern "C" void noteStop(int) { stopped = 1; }

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = noteStop;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted resume after the signal.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool stopSignalled() { return stopped != 0; }

}  // namespace catalog
