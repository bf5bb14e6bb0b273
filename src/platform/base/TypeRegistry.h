// The registry of persistent type ids. Every module that stores objects registers its ids
// at start-up; ids are unique across the whole program, so giving a taken id to another
// type is a programming error that stops the program at once. Registering the same type
// again changes nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Records `id` as the stored type `name`; aborts when the id is taken by another name.
void registerPersistentType(std::uint16_t id, std::string_view name);

// True when some module registered `id`.
bool isRegisteredType(std::uint16_t id);

}  // namespace platform
