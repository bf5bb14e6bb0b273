// tomevox: the catalogue program. Every module registers its stored types and messages
// before anything runs; then either a subcommand runs without a window, or the window
// starts on the data files of the folder asked for.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "catalog/app/CatalogApp.h"
#include "catalog/cli/RunCommandLine.h"
#include "catalog/colors/ColorTemplates.h"
#include "catalog/data/CatalogTypes.h"
#include "catalog/report/ReportTemplate.h"
#include "platform/ui/ColorRequest.h"

int main(int argc, char** argv) {
  catalog::registerCatalogTypes();
  catalog::registerColorTemplateTypes();
  catalog::registerReportTypes();
  platform::ui::shadeColorMessage();

  const auto parsed = catalog::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<catalog::UsageError>(&parsed)) return catalog::reportUsageError(*error);
  const catalog::Invocation& invocation = std::get<catalog::Invocation>(parsed);
  if (invocation.command != catalog::Subcommand::Window) return catalog::runCommandLine(invocation, argc, argv);

  // The program's files are opened by bare names in the working directory.
  if (!invocation.dir.empty() && ::chdir(invocation.dir.c_str()) != 0) {
    std::fprintf(stderr, "tomevox: cannot open the folder %s: %s\n", invocation.dir.c_str(), std::strerror(errno));
    return 1;
  }
  // --exit-after-start closes the program as soon as its first page is shown: a whole
  // start, show and save cycle, for measuring.
  const catalog::AfterStart afterStart =
      invocation.exitAfterStart ? catalog::AfterStart::Close : catalog::AfterStart::Stay;
  catalog::CatalogApp app(argc, argv, afterStart);
  return app.run();
}
