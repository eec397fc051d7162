#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace redoubt {

/// What a call for help tells about the player and the device. Every text is already escaped for a link.
struct SupportRequest {
    std::string version;
    std::string store;
    std::string id;
    std::string system;
    std::string model;
    std::string versions;
    int age = 0;
    int level = 0;
    std::string ad;
    std::string logs;

    static SupportRequest Gather();
    /// The web page serves where the support desk cannot be reached, and wherever remote configuration asks for it.
    static bool UsesWebPage(std::string_view supportName, bool isInsideCountry);

    /// Opens the web page or the desk's questions and answers.
    void Open() const;

    std::string WebLink() const;
    std::vector<std::pair<std::string, std::string>> DeskMetadata() const;
};

}  // namespace redoubt
