// tomevox: the catalogue program. Every module registers its stored types and messages
// before the application object starts.
#include <cstring>

#include "catalog/app/CatalogApp.h"
#include "catalog/colors/ColorTemplates.h"
#include "catalog/data/CatalogTypes.h"
#include "catalog/report/ReportTemplate.h"
#include "platform/ui/ColorRequest.h"

int main(int argc, char** argv) {
  catalog::registerCatalogTypes();
  catalog::registerColorTemplateTypes();
  catalog::registerReportTypes();
  platform::ui::shadeColorMessage();

  // --exit-after-start closes the program as soon as its first page is shown: a whole
  // start, show and save cycle, for measuring.
  catalog::AfterStart afterStart = catalog::AfterStart::Stay;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--exit-after-start") == 0) afterStart = catalog::AfterStart::Close;

  catalog::CatalogApp app(argc, argv, afterStart);
  return app.run();
}
