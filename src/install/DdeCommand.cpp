/*
 * Builds execute strings and reads them back under one set of quoting rules. Writing goes through
 * command, which passes each argument through argument; reading goes through parseDdeCommands,
 * which cuts what it has consumed off the front of one string_view and lets readArgument do the
 * same. Both directions share kSpecial, so a character added there is quoted on writing and
 * refused unquoted on reading.
 */
#include "install/DdeCommand.h"

namespace installer {
namespace {

constexpr std::string_view kSpecial = ",()[]\"";

std::string argument(std::string_view text) {
  // An empty argument is quoted too, or "[A()]" could not tell it from no argument.
  const bool plain = !text.empty() && text.find_first_of(kSpecial) == std::string_view::npos &&
                     !text.starts_with(' ') && !text.ends_with(' ');
  if (plain) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // The extra quote goes in front of the one copied below, so A"B becomes "A""B".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string command(std::string_view name, std::initializer_list<std::string_view> arguments) {
  std::string text = "[" + std::string(name) + "(";
  bool first = true;
  for (const auto a : arguments) {
    if (!first) text += ',';
    text += argument(a);
    first = false;
  }
  return text + ")]";
}

// Reads one argument at `text`, leaving `text` at the ',' or ')' after it.
std::optional<std::string> readArgument(std::string_view& text) {
  std::string value;
  if (!text.starts_with('"')) {
    const auto end = text.find_first_of(kSpecial);
    // An unquoted value may be empty (end is 0), but a quote, a square bracket or an opening
    // parenthesis after it makes the whole string malformed.
    if (end == std::string_view::npos || (text[end] != ',' && text[end] != ')')) return std::nullopt;
    value = text.substr(0, end);
    text.remove_prefix(end);
    return value;
  }
  text.remove_prefix(1);
  for (;;) {
    const auto quote = text.find('"');
    if (quote == std::string_view::npos) return std::nullopt;
    value += text.substr(0, quote);
    text.remove_prefix(quote + 1);
    // A quote followed by another stands for one quote in the value; otherwise it closes the
    // value. With A""B",C) left, the first pass takes A and a quote, the second takes B and stops
    // at the comma.
    if (!text.starts_with('"')) return value;
    value += '"';
    text.remove_prefix(1);
  }
}

}  // namespace

std::string createGroupCommand(std::string_view groupName) { return command("CreateGroup", {groupName}); }

std::string addItemCommand(std::string_view commandLine, std::string_view title) {
  return command("AddItem", {commandLine, title});
}

std::optional<std::vector<DdeCommand>> parseDdeCommands(std::string_view text) {
  std::vector<DdeCommand> commands;
  while (!text.empty()) {
    if (!text.starts_with('[')) return std::nullopt;
    text.remove_prefix(1);
    const auto open = text.find('(');
    if (open == std::string_view::npos || open == 0) return std::nullopt;
    DdeCommand& c = commands.emplace_back();
    c.name = text.substr(0, open);
    if (c.name.find_first_of(kSpecial) != std::string::npos) return std::nullopt;
    text.remove_prefix(open + 1);
    // "[A()]" has no arguments, whereas "[A(,)]" has two empty ones.
    if (!text.starts_with(')')) {
      for (;;) {
        auto value = readArgument(text);
        if (!value) return std::nullopt;
        c.arguments.push_back(std::move(*value));
        if (text.starts_with(')')) break;
        if (!text.starts_with(',')) return std::nullopt;
        text.remove_prefix(1);
      }
    }
    if (!text.starts_with(")]")) return std::nullopt;
    text.remove_prefix(2);
  }
  if (commands.empty()) return std::nullopt;
  return commands;
}

}  // namespace installer
