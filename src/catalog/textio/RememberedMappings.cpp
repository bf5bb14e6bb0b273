/*
 * Keeps column mappings in memory, newest first, and carries them to and from a small text format.
 * load() cuts the bytes into lines, codes and names, and text() builds the same format back, so
 * the two must change together. Escaping keeps TAB, CR and LF out of the written names, which is
 * what lets load() cut on the bare characters. remember() changes memory only; save() must follow
 * for the file to have it.
 */
#include "catalog/textio/RememberedMappings.h"

#include <algorithm>
#include <string_view>

#include "catalog/textio/ColumnNames.h"
#include "platform/base/SafeSave.h"

namespace catalog {
namespace {

constexpr std::string_view kNotImportedCode = "-";

std::string escaped(std::string_view name) {
  std::string out;
  for (const char c : name) {
    // The escape sign is escaped too: a name holding the characters "%09" is written "%2509" and
    // does not come back as a TAB.
    if (c == '%') out += "%25";
    else if (c == '\t') out += "%09";
    else if (c == '\r') out += "%0D";
    else if (c == '\n') out += "%0A";
    else out += c;
  }
  return out;
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Near the end this is shorter than two characters and matches no code, so a cut escape such
    // as "%2" makes the whole name unreadable.
    const std::string_view code = text.substr(i + 1, 2);
    if (code == "25") out += '%';
    else if (code == "09") out += '\t';
    else if (code == "0D") out += '\r';
    else if (code == "0A") out += '\n';
    else return std::nullopt;
    i += 2;
  }
  return out;
}

// Gives at least one part, and keeps empty ones: "a,,b" gives "a", "" and "b". The parts point
// into `text`, whose bytes must outlive them.
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(at);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

RememberedMappings RememberedMappings::load(const std::string& path, platform::FileSystem& fs) {
  RememberedMappings mappings;
  const auto bytes = fs.readAll(path);
  if (!bytes) return mappings;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  for (std::string_view line : split(text, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    Entry entry;
    bool readable = true;
    for (const std::string_view code : split(line.substr(0, tab), ',')) {
      const std::optional<int> field = code == kNotImportedCode ? std::optional<int>(kNotImported) : fieldOfCodeName(code);
      readable = readable && field.has_value();
      // An unknown code gets a placeholder only so that the loop can go on; `readable` is false by
      // then and the entry is dropped.
      entry.fields.push_back(field.value_or(kNotImported));
    }
    for (const std::string_view name : split(line.substr(tab + 1), '\t')) {
      const std::optional<std::string> plain = unescaped(name);
      readable = readable && plain.has_value();
      entry.names.push_back(plain.value_or(std::string()));
    }
    // Equal sizes keep each name paired with its field. The file is newest first, so stopping at
    // kMostKept loses the oldest.
    if (readable && entry.names.size() == entry.fields.size() && mappings.entries_.size() < kMostKept)
      mappings.entries_.push_back(std::move(entry));
  }
  return mappings;
}

std::string RememberedMappings::text() const {
  std::string text;
  for (const Entry& entry : entries_) {
    for (std::size_t i = 0; i < entry.fields.size(); ++i) {
      if (i > 0) text += ',';
      text += entry.fields[i] == kNotImported ? kNotImportedCode : fieldCodeName(entry.fields[i]);
    }
    for (const std::string& name : entry.names) text += '\t' + escaped(name);
    text += '\n';
  }
  return text;
}

bool RememberedMappings::save(const std::string& path, platform::FileSystem& fs) const {
  const std::string bytes = text();
  const auto produce = [&](platform::ByteSink& sink) {
    return sink.write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  };
  return platform::replaceFile(path, platform::Backup::None, produce, fs) == platform::SaveResult::Saved;
}

// Names must match in number, order and spelling: the same columns in another order find nothing.
std::optional<std::vector<int>> RememberedMappings::find(const std::vector<std::string>& names) const {
  for (const Entry& entry : entries_)
    if (entry.names == names) return entry.fields;
  return std::nullopt;
}

void RememberedMappings::remember(const std::vector<std::string>& names, const std::vector<int>& fields) {
  // Removing the old entry first keeps one entry per set of names and moves a reused set to the
  // front.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.names == names; });
  entries_.insert(entries_.begin(), Entry{names, fields});
  if (entries_.size() > kMostKept) entries_.resize(kMostKept);
}

}  // namespace catalog
