// The line of column names an export may start with and an import may skip: the included
// fields' names, written as a record's fields are written, so the options read it alike.
#pragma once

#include <memory>
#include <string>

#include "catalog/textio/TextSource.h"
#include "catalog/textio/TextTransferOptions.h"

namespace catalog {

// The names line for `options`, with its CR LF.
std::string headerLine(const TextTransferOptions& options);

// `source` without its first line; a byte-order mark in front of it stays, so the
// encoding is still recognised.
std::unique_ptr<TextSource> withoutFirstLine(std::unique_ptr<TextSource> source);

}  // namespace catalog
