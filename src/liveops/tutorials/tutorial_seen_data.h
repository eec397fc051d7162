#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

class Fields;

/// The tutorial groups that the player has finished or skipped.
struct TutorialSeenData {
    std::vector<std::string> SeenTutorials;

    bool IsGroupTutorialSeen(std::string_view id) const;
    void AddSeenGroupTutorial(std::string id) { SeenTutorials.push_back(std::move(id)); }
    void Reset() { SeenTutorials.clear(); }

    void Describe(Fields& fields);
};

}  // namespace redoubt
