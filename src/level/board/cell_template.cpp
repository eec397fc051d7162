/*
 * Looks cell templates up by id or by kind, in a list that is loaded from the data documents on
 * first use and kept from then on. Reading one from JSON goes through the same lookup by id.
 */
#include "level/board/cell_template.h"

#include "engine/assets/data.h"

namespace redoubt {
namespace {

const std::vector<CellTemplate>& AllCellTemplates() {
    static const auto kAll = [] {
        std::vector<CellTemplate> all;
        for (const std::string& name : Data::DocumentsIn("pools/cells")) all.push_back({CellTemplate::Load(name)});
        return all;
    }();
    return kAll;
}

}  // namespace

CellTemplate CellTemplate::Find(const std::string& id) {
    for (const CellTemplate& cell : AllCellTemplates()) {
        if (cell.Name() == id) return cell;
    }
    return {};
}

std::vector<CellTemplate> CellTemplate::AllOf(CellType type) {
    std::vector<CellTemplate> found;
    for (const CellTemplate& cell : AllCellTemplates()) {
        // The kind is the part of the name before the first hyphen: "Obstacle-Palm" gives
        // "Obstacle". Without a hyphen the whole name is compared.
        if (cell.Name().substr(0, cell.Name().find('-')) == NameOf(type)) found.push_back(cell);
    }
    return found;
}

void CellTemplate::Read(const Json& json, const Reading& reading) {
    const auto id = FromJson<std::string>(json, reading);
    *this = Find(id);
    if (!*this) throw DataError("there is no cell " + id);
}

}  // namespace redoubt
