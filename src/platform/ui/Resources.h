// The program's resource folder: bitmaps and icons looked up by name or number
// ("BITMAP_1", "1803" -> BITMAP_1.png / 1803.bmp ...). By default the folder
// "resources" beside the program, else the program's own folder when the pictures lie
// there (an installed copy), else "resources" in the working directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

void setResourceDirectory(std::string_view directory);
std::string resourceDirectory();
// The file of the bitmap or icon resource `name`, if there is one.
std::optional<std::string> findResource(std::string_view name);
// True when a bitmap resource `name` exists.
bool hasBitmap(std::string_view name);

}  // namespace platform::ui
