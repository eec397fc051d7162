#pragma once

#include <filesystem>
#include <string>

#include "tools/art/sheet.h"

namespace redoubt::art {

/// The content of the sheet's file in the `SheetFormat`.
std::string Compile(const Sheet& sheet, unsigned threads);

/// A PNG of all the sheet's pictures with their names, for an artist to look over.
void WriteContactSheet(const Sheet& sheet, const std::filesystem::path& file);

}  // namespace redoubt::art
