/*
 * Turns the counts of an export or import into a closing text whose lines are parted by "\r". The
 * first line says that the transfer completed; lines about altered or left-out data follow only
 * for counts above zero. countOf supplies each number with its noun, or with noun and verb
 * together.
 */
#include "catalog/textio/TextTransferMessages.h"

#include "catalog/data/LetterCollection.h"

namespace catalog {

std::string countOf(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string exportCompletedText(std::size_t changedFields, char standIn) {
  std::string text = "Export Completed.";
  // A quoted blank would be hard to make out in the message, so a space is named: "2 fields were
  // written with spaces".
  const std::string written = standIn == ' ' ? "spaces" : "\"" + std::string(1, standIn) + "\"";
  if (changedFields > 0)
    text += "\r" + countOf(changedFields, "field was", "fields were") + " written with " + written +
            " in place of line breaks or separators.";
  return text;
}

std::string importCompletedText(const ImportOutcome& outcome) {
  // This line stands even when nothing was added, as "0 records added."
  std::string text = "Import Completed.\r" + countOf(outcome.added, "record", "records") + " added.";
  if (outcome.changedFields > 0)
    text += "\r" + countOf(outcome.changedFields, "field was", "fields were") +
            " changed: cut to length, control characters dropped or characters the catalogue cannot hold shown as \"?\".";
  if (outcome.notFiled > 0)
    text += "\r" + countOf(outcome.notFiled, "record was", "records were") + " not added: their letter holds " +
            std::to_string(LetterCollection::kMaxCount) + " records.";
  if (outcome.skipped > 0)
    text += "\r" + countOf(outcome.skipped, "line gave", "lines gave") + " no record: no title.";
  return text;
}

}  // namespace catalog
