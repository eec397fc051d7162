/*
 * Finds a cell's template by its bare id, and makes an unknown id an error when data is read.
 */
#include "editor/settings/cell_template.h"

#include "engine/assets/data.h"

namespace redoubt {

CellTemplate CellTemplate::Find(const std::string& id) {
    // The documents are listed once, at the first call.
    static const std::vector<std::string> kDocuments = Data::DocumentsIn("pools/cells");
    for (const std::string& document : kDocuments) {
        // The slash makes the whole name count: "Palm" does not find "Obstacle-Palm".
        if (document.ends_with("/" + id)) return {Load(document)};
    }
    return {};
}

void CellTemplate::Read(const Json& json, const Reading& reading) {
    std::string id;
    ReadValue(id, json, reading);
    *this = Find(id);
    if (!*this) throw DataError("there is no cell " + id);
}

}  // namespace redoubt
