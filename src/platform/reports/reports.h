#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What a phone would send to analytics, crash-report and support services. Here each entry is a line of JSON in a
/// file under reports/ in the data folder, and nothing leaves the machine. A file that reaches its limit replaces the
/// one before it (NAME.old), so a report never takes more than twice the limit.
namespace redoubt::Reports {

using Parameters = std::vector<std::pair<std::string, std::string>>;

constexpr size_t kFileLimit = 512 << 10;

/// `service` tells the vendors apart and names the file: "analytics", "attribution", "social", "recording".
void Event(std::string_view service, std::string_view name, const Parameters& parameters = {});
void UserProperty(std::string_view service, std::string_view key, std::string_view value);

/// Both go to the file "crashes", so that a fault stands after the steps that led to it.
void Breadcrumb(std::string_view text);
void Exception(std::string_view text);

/// Leaves a request in the file "support". `screen` is the page of the desk that was asked for.
void SupportRequest(std::string_view screen, const Parameters& metadata);

}  // namespace redoubt::Reports
