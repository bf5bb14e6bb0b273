/*
 * Keeps a field number for each column of a file, fields_ running parallel to names_. The
 * constructor fills it with guesses from the names, setField and use change it without altering
 * its length, and plan pairs each field with a rank for the parser.
 */
#include "catalog/textio/ImportMapping.h"

#include <algorithm>
#include <cassert>

#include "catalog/textio/ColumnNames.h"

namespace catalog {
namespace {

bool isField(int field) { return field == kNotImported || (field >= 0 && field < kFieldCount); }

std::string_view choiceOf(int field) {
  return field == kNotImported ? kNotImportedChoice : kFieldLabels[static_cast<std::size_t>(field)];
}

}  // namespace

ImportMapping::ImportMapping(std::vector<std::string> names, const TextTransferOptions& options)
    : names_(std::move(names)) {
  for (const std::string& name : names_) {
    const int field = guessColumn(name).field;
    // The test for kNotImported must come first, since -1 cannot index the included fields.
    const bool included = field != kNotImported && options.included[static_cast<std::size_t>(field)];
    fields_.push_back(included ? field : kNotImported);
  }
}

void ImportMapping::setField(std::size_t column, int field) {
  assert(column < fields_.size() && isField(field) && "column or field out of range");
  fields_[column] = field;
}

bool ImportMapping::use(std::span<const int> fields) {
  // Everything is checked before the assignment, so a refused mapping leaves the old one whole.
  if (fields.size() != fields_.size() || !std::all_of(fields.begin(), fields.end(), isField)) return false;
  fields_.assign(fields.begin(), fields.end());
  return true;
}

bool ImportMapping::hasTitle() const {
  return std::find(fields_.begin(), fields_.end(), fieldIndex(RecordField::title)) != fields_.end();
}

ColumnPlan ImportMapping::plan() const {
  ColumnPlan plan;
  plan.byName = true;
  for (std::size_t column = 0; column < names_.size(); ++column) {
    // fields_ holds no ranks, so the name is guessed again. ISBN13 left on isbn keeps rank 0; an
    // unknown name sent to isbn gets 1 and yields to it.
    const ColumnTarget guess = guessColumn(names_[column]);
    // A column the user sent elsewhere than its name says ranks behind the named ones.
    plan.columns.push_back({fields_[column], guess.field == fields_[column] ? guess.rank : 1});
  }
  return plan;
}

std::string ImportMapping::columnText(std::size_t column) const {
  const std::string& name = names_[column];
  return (name.empty() ? "(column " + std::to_string(column + 1) + ")" : name) + "  ->  " + std::string(choiceOf(fields_[column]));
}

std::vector<std::string> ImportMapping::choices() {
  std::vector<std::string> choices{std::string(kNotImportedChoice)};
  for (const char* label : kFieldLabels) choices.emplace_back(label);
  return choices;
}

}  // namespace catalog
