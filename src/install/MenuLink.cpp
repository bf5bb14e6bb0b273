#include "install/MenuLink.h"

#include <cstdint>
#include <cstdio>

#include "install/DdeCommand.h"
#include "install/DesktopEntryText.h"
#include "platform/base/SafeSave.h"
#include "platform/base/Windows1252.h"

namespace installer {
namespace {

constexpr std::string_view kVendor = "tomevox-";
constexpr std::string_view kItemExtension = ".desktop";
// File systems take names of up to 255 bytes; a file is written under a temporary name
// that adds a few dozen more to its own.
constexpr std::size_t kMaxFileName = 200;
// The program's own icon, as it finds its pictures: in "resources" beside it, or beside it.
constexpr std::string_view kIconFiles[] = {"resources/ICON_1.png", "ICON_1.png"};

// FNV-1a: a stable short stand-in for a text too long to be spelt out in a name.
std::uint64_t fingerprint(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Letters and digits as they are, every other byte as "-XX": distinct names give distinct
// ids, and an id needs no quoting in a file name or in XML.
std::string encodedName(std::string_view name) {
  std::string id;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
      id += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "-%02X", u);
      id += hex;
    }
  }
  return id;
}

std::string menuFile(std::string_view menuName, std::string_view inside) {
  return "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
         "<Menu>\n"
         "  <Name>Applications</Name>\n"
         "  <Menu>\n"
         "    <Name>" + std::string(menuName) + "</Name>\n" + std::string(inside) +
         "  </Menu>\n"
         "</Menu>\n";
}

// Makes `path` and its missing parents.
bool makeFolders(const std::string& path, Disk& disk) {
  for (auto slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (disk.makeDirectory(prefix) != 0 && !disk.canEnter(prefix)) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

std::string MenuLink::groupId(std::string_view groupName) { return std::string(kVendor) + encodedName(groupName); }

std::string MenuLink::itemFileId(std::string_view groupName, std::string_view title) {
  // encodedName never yields "--", so the pair splits back unambiguously.
  std::string id = groupId(groupName) + "--" + encodedName(title);
  // A long title, all of whose bytes may take three characters, would make a name the file
  // system refuses: it is cut, and a fingerprint of the whole title keeps the ids of
  // distinct titles apart ('_' is never part of an encoded name).
  if (id.size() + kItemExtension.size() > kMaxFileName) {
    char tail[18];
    std::snprintf(tail, sizeof tail, "_%016llx", static_cast<unsigned long long>(fingerprint(title)));
    id.resize(kMaxFileName - kItemExtension.size() - (sizeof tail - 1));
    id += tail;
  }
  return id + std::string(kItemExtension);
}

bool MenuLink::connect() {
  const MenuFolders& menu = machine_.menu;
  connected_ = makeFolders(menu.dataHome + "/applications", machine_.disk) &&
               makeFolders(menu.dataHome + "/desktop-directories", machine_.disk) &&
               makeFolders(menu.configHome + "/menus/applications-merged", machine_.disk);
  return connected_;
}

void MenuLink::disconnect() {
  connected_ = false;
  currentGroup_.reset();
}

bool MenuLink::execute(std::string_view commands) {
  if (!connected_) return false;
  const auto parsed = parseDdeCommands(commands);
  if (!parsed) return false;
  for (const auto& c : *parsed) {
    const auto& a = c.arguments;
    if (c.name == "CreateGroup" && !a.empty()) {
      if (!createGroup(a[0])) return false;
    } else if (c.name == "AddItem" && !a.empty()) {
      if (!addItem(a[0], a.size() > 1 ? a[1] : std::string())) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool MenuLink::createGroup(const std::string& name) {
  if (name.empty()) return false;
  const std::string id = groupId(name);
  const std::string directory = "[Desktop Entry]\nType=Directory\nName=" + desktopStringValue(platform::toUtf8(name)) + "\n";
  const std::string menu = menuFile(id, "    <Directory>" + id + ".directory</Directory>\n");
  const bool ok = writeText(machine_.menu.dataHome + "/desktop-directories/" + id + ".directory", directory) &&
                  writeText(machine_.menu.configHome + "/menus/applications-merged/" + id + ".menu", menu);
  if (ok) currentGroup_ = name;
  return ok;
}

bool MenuLink::addItem(const std::string& commandLine, const std::string& title) {
  if (!currentGroup_) return false;
  const auto program = machine_.drives.hostPath(commandLine);
  if (!program) return false;
  // An item without a title is called after its program, as Program Manager does.
  const std::string name = title.empty() ? platform::baseNameOf(*program) : platform::toUtf8(title);
  const std::string fileId = itemFileId(*currentGroup_, title);
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + desktopStringValue(name) +
                      "\nExec=" + desktopExecValue(*program) +
                      "\nPath=" + desktopStringValue(platform::directoryOf(*program)) + "\nTerminal=false\n";
  if (const auto icon = iconOf(*program)) entry += "Icon=" + desktopStringValue(*icon) + "\n";
  const std::string menu = menuFile(groupId(*currentGroup_),
                                    "    <Include>\n      <Filename>" + fileId + "</Filename>\n    </Include>\n");
  const std::string itemMenu = fileId.substr(0, fileId.size() - kItemExtension.size()) + ".menu";
  return writeText(machine_.menu.dataHome + "/applications/" + fileId, entry) &&
         writeText(machine_.menu.configHome + "/menus/applications-merged/" + itemMenu, menu);
}

std::optional<std::string> MenuLink::iconOf(const std::string& program) {
  const std::string directory = platform::directoryOf(program);
  for (const auto name : kIconFiles)
    if (const std::string icon = directory + "/" + std::string(name); machine_.files.exists(icon)) return icon;
  return std::nullopt;
}

bool MenuLink::writeText(const std::string& path, const std::string& text) {
  return platform::replaceFile(path, platform::Backup::None,
                               [&](platform::ByteSink& sink) {
                                 return sink.write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
                               },
                               machine_.files) == platform::SaveResult::Saved;
}

}  // namespace installer
