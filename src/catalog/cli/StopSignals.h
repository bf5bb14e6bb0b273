// SIGINT and SIGTERM as a request to stop: while a subcommand runs, they only raise a flag
// that its long job reads as its Cancel, so it ends having written nothing half way.
#pragma once

namespace catalog {

// Installs the handlers; call once, after anything else that installs its own.
void catchStopSignals();
// True once SIGINT or SIGTERM arrived.
bool stopSignalled();

}  // namespace catalog
