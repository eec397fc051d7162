/*
 * Each public function wraps its arguments in a small JSON object and passes it to `Append`, which
 * adds the time and writes it as one line to the file of that report.
 */
#include "platform/reports/reports.h"

#include <fstream>

#include "base/json.h"
#include "platform/desktop/device.h"
#include "platform/storage/data_folder.h"

namespace redoubt::Reports {
namespace {

namespace fs = std::filesystem;

Json ObjectOf(const Parameters& parameters) {
    return Json::Members(parameters.begin(), parameters.end());
}

/// A report that cannot be written is dropped without a word: a logged fault would itself be reported.
void Append(std::string_view report, Json::Members entry) {
    entry.emplace(entry.begin(), "time", Device::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ"));
    const std::string line = Json(std::move(entry)).Text() + '\n';
    // A line over the limit would not fit even into an empty file. The second check also keeps
    // reports out of a folder whose lock is no longer held.
    if (line.size() > kFileLimit || !DataFolder::IsStillOurs()) return;

    const fs::path file = DataFolder::PathOf("reports") / report;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const uintmax_t size = fs::file_size(file, error);
    // For a file that does not exist yet, `file_size` sets the error and nothing is renamed. The
    // limit is 524288 bytes: at 524200, a line of 100 would make 524300, so the file becomes the
    // old one and the line starts a new file.
    if (!error && size + line.size() > kFileLimit) fs::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace

void Event(std::string_view service, std::string_view name, const Parameters& parameters) {
    Append(service, {{"event", name}, {"parameters", ObjectOf(parameters)}});
}

void UserProperty(std::string_view service, std::string_view key, std::string_view value) {
    Append(service, {{"property", key}, {"value", value}});
}

void Breadcrumb(std::string_view text) {
    Append("crashes", {{"breadcrumb", text}});
}

void Exception(std::string_view text) {
    Append("crashes", {{"exception", text}});
}

void SupportRequest(std::string_view screen, const Parameters& metadata) {
    Append("support", {{"screen", screen}, {"metadata", ObjectOf(metadata)}});
}

}  // namespace redoubt::Reports
