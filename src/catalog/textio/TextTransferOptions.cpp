#include "catalog/textio/TextTransferOptions.h"

namespace catalog {
namespace {

constexpr std::size_t kShortCapacity = 78;
constexpr std::size_t kLongCapacity = 2047;

}  // namespace

TextTransferOptions& textTransferOptions() {
  static TextTransferOptions options;
  return options;
}

bool isLongField(int field) {
  return field == fieldIndex(RecordField::coAuthors) || field == fieldIndex(RecordField::notes) ||
         field == fieldIndex(RecordField::critics);
}

std::size_t importCapacity(int field) { return isLongField(field) ? kLongCapacity : kShortCapacity; }

}  // namespace catalog
