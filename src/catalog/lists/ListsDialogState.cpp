/*
 * Holds the decisions behind the Lists dialog. The caller passes in the list box's current lines;
 * switching lists or finishing first stores them in the working items, while the two checks only
 * look and return a verdict.
 */
#include "catalog/lists/ListsDialogState.h"

#include <algorithm>
#include <cassert>

#include "catalog/lists/ListValues.h"

namespace catalog {
namespace {

// How many different texts `lines` hold.
std::size_t distinctCount(const std::vector<std::string>& lines) {
  // Sorting views avoids copying the texts; they stay valid because lines outlives them.
  std::vector<std::string_view> views(lines.begin(), lines.end());
  std::sort(views.begin(), views.end());
  return static_cast<std::size_t>(std::unique(views.begin(), views.end()) - views.begin());
}

}  // namespace

ListsDialogState::ListsDialogState(const PickLists& lists) : items_(lists, &PickList::items) {}

const std::vector<std::string>& ListsDialogState::choose(ListKind kind, const std::vector<std::string>& lines) {
  chosenKind_ = kind;
  // Must come before show: the lines belong to the list shown until now, not to the newly chosen
  // kind.
  readBack(lines);
  return items_.show(kind);
}

NewItemVerdict ListsDialogState::checkNewItem(const std::vector<std::string>& lines, std::string_view text) const {
  if (text.empty()) return NewItemVerdict::Ignore;
  const auto limit = static_cast<std::size_t>(SortedTextList::kMaxTexts);
  if (lines.size() < limit || std::find(lines.begin(), lines.end(), text) != lines.end()) return NewItemVerdict::Add;
  // Counted only when the cheaper tests fail, as it sorts every line. Repeated lines take one
  // place: at a limit of 16380, that many lines with one pair of equals hold 16379 texts, so one
  // more fits.
  return distinctCount(lines) < limit ? NewItemVerdict::Add : NewItemVerdict::ListFull;
}

DeletionVerdict ListsDialogState::checkDeletion(const CatalogFile& catalog, const HiddenRecords& hidden,
                                                std::string_view text) const {
  if (text.empty()) return DeletionVerdict::Ignore;
  // Tested before the unknown value, so a record that really uses that text gets the in-use
  // answer.
  if (isValueUsed(catalog, hidden, chosenKind_, text)) return DeletionVerdict::InUse;
  if (text == kUnknownValue) return DeletionVerdict::StandsForEmptyField;
  return DeletionVerdict::Ask;
}

const ListItems& ListsDialogState::finish(const std::vector<std::string>& lines) {
  readBack(lines);
  return items_.all();
}

void ListsDialogState::readBack(const std::vector<std::string>& lines) {
  const SortedTextList::BatchOutcome outcome = items_.readBack(lines);
  assert(outcome.refused == 0 && "Add lets no more different lines into the box than a list holds");
  (void)outcome;
}

}  // namespace catalog
