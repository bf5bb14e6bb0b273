#include "platform/base/TypeRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace platform {
namespace {

std::map<std::uint16_t, std::string>& registry() {
  static std::map<std::uint16_t, std::string> types;
  return types;
}

}  // namespace

void registerPersistentType(std::uint16_t id, std::string_view name) {
  auto [it, inserted] = registry().emplace(id, std::string(name));
  // The same type again is harmless (a module registered twice); another type on a taken
  // id would read one type's objects as the other's.
  if (!inserted && it->second != name) {
    std::fprintf(stderr, "persistent type id %u registered twice (%s, %.*s)\n", id, it->second.c_str(),
                 static_cast<int>(name.size()), name.data());
    std::abort();
  }
}

bool isRegisteredType(std::uint16_t id) { return registry().count(id) != 0; }

}  // namespace platform
