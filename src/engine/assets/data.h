#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

/// Finds the game's data: first in the folders that were added, then in what the build compiled, then in data/ as it
/// was written.
///
/// A *document* is a YAML file, named by its path without ".yaml", with its includes worked in; docs/data.md has the
/// rules. It is read once and kept.
namespace redoubt::Data {

/// Searched before all folders so far. Call it before anything is loaded.
void AddFolder(const std::filesystem::path& folder);
/// Takes back a folder that was added. Documents read from it are still known until `ForgetDocuments`.
void RemoveFolder(const std::filesystem::path& folder);
/// Forgets every file read and document assembled, so that what is asked for next is read from the folders as they are
/// now. What was handed out stays in memory, since it may still be pointed at. For tests, which lay documents of their
/// own over the game's one after another in one process.
void ForgetDocuments();

/// The folder that the running program lies in.
const std::filesystem::path& ProgramFolder();

/// A path that could leave the data folders finds nothing.
std::optional<std::filesystem::path> FindFile(std::string_view path);
/// The files with this extension in a folder and below it, as sorted paths from the top of the data.
std::vector<std::string> FilesIn(std::string_view folder, std::string_view extension);

bool HasDocument(const std::string& name);
/// Throws `DataError`, naming the file. One that has been read is found again without allocating.
const Json& Document(std::string_view name);
/// How many files have been read and documents assembled so far: what a match's ticks should never have to do.
int DocumentsMade();
/// The documents in a folder and below it, or the variants of a file, in order. Fragments are left out.
std::vector<std::string> DocumentsIn(const std::string& folder);

}  // namespace redoubt::Data
