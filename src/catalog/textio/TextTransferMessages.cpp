#include "catalog/textio/TextTransferMessages.h"

namespace catalog {
namespace {

std::string countOf(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string exportCompletedText(std::size_t changedFields) {
  std::string text = "Export Completed.";
  if (changedFields > 0)
    text += "\r" + countOf(changedFields, "field was", "fields were") +
            " written with spaces in place of line breaks or separators.";
  return text;
}

std::string importCompletedText(std::size_t changedFields, std::size_t notFiled) {
  std::string text = "Import Completed.";
  if (changedFields > 0)
    text += "\r" + countOf(changedFields, "field was", "fields were") +
            " changed: cut to length, control characters dropped or characters the catalogue cannot hold shown as \"?\".";
  if (notFiled > 0)
    text += "\r" + countOf(notFiled, "record was", "records were") + " not added: their letter holds 16380 records.";
  return text;
}

}  // namespace catalog
