/*
 * Picks a random name from a list that is read from disk at the first request and kept from then
 * on.
 */
#include "app/utilities/random_names.h"

#include "base/files.h"
#include "base/strings.h"
#include "engine/assets/data.h"
#include "engine/scene/random.h"

namespace redoubt {

namespace {

std::vector<std::string> ReadNames() {
    // A missing file makes value() throw, so the first request fails rather than giving an empty
    // name.
    const std::string text = ReadFile(Data::FindFile("config/usernames.txt").value());
    // Copes with any line ending: "Ann\r\nBob" becomes "Ann\n\nBob", and the empty piece between
    // the two is erased below, as blank lines are.
    std::vector<std::string> names = Split(Replace(text, "\r", "\n"), '\n');
    std::erase(names, "");
    return names;
}

}  // namespace

std::string RandomNames::getOne() {
    static const std::vector<std::string> names = ReadNames();
    return Random::Game().Pick(names);
}

}  // namespace redoubt
