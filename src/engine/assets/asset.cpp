#include "engine/assets/asset.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/data.h"

namespace redoubt {
namespace {

using Factory = std::unique_ptr<DataAsset> (*)();

std::map<std::string, Factory, std::less<>>& Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

std::unique_ptr<DataAsset> Make(const std::string& type) {
    const auto factory = Factories().find(type);
    if (factory == Factories().end()) throw DataError(fmt::format("unknown asset type \"{}\"", type));
    return factory->second();
}

/// By the address of the description, which lies in a document and so never moves.
std::map<const Json*, std::unique_ptr<DataAsset>>& Loaded() {
    static auto& loaded = *new std::map<const Json*, std::unique_ptr<DataAsset>>;
    return loaded;
}

/// An asset is known before it is filled, so that two can refer to each other.
const DataAsset& LoadOnce(const Json& description, const std::type_info* implied, auto fill) {
    if (const auto known = Loaded().find(&description); known != Loaded().end()) return *known->second;
    const bool named = implied == nullptr || description.Find("asset") != nullptr;
    std::unique_ptr<DataAsset> made = Make(named ? description.At("asset").AsString() : TypeName(*implied));
    DataAsset& asset = *(Loaded()[&description] = std::move(made));
    try {
        fill(asset);
    } catch (...) {
        // Others may point at it by now, so it stays in memory; but the next load must fail as this one did.
        static auto& broken = *new std::vector<std::unique_ptr<DataAsset>>;
        broken.push_back(std::move(Loaded().extract(&description).mapped()));
        throw;
    }
    return asset;
}

}  // namespace

const DataAsset& DataAsset::Load(std::string_view documentName) {
    const Json& document = Data::Document(documentName);
    return ReadingFile(documentName, [&]() -> const DataAsset& {
        return LoadOnce(document, nullptr, [&](DataAsset& asset) {
            asset._documentName = documentName;
            asset._name = documentName.substr(documentName.rfind('/') + 1);
            asset.Fill(document);
        });
    });
}

const DataAsset& DataAsset::Load(const Json& field, const std::type_info& expected, const Reading& reading) {
    if (!field.IsObject() || !reading.strict) return Load(field.AsString());
    return LoadOnce(field, &expected, [&](DataAsset& asset) { asset.Fill(field); });
}

void DataAsset::Fill(const Json& document) {
    std::string type;
    Fields fields;
    fields.Add("asset", type);
    Describe(fields);
    fields.Read(document, {.strict = true});
    Validate();
}

bool detail::RegisterAsset(std::string_view name, Factory make) {
    return Factories().emplace(name, make).second;
}

void detail::ThrowWrongAsset(const DataAsset& asset, const std::type_info& expected) {
    throw DataError(
        fmt::format("\"{}\" is a {}, not a {}", asset.DocumentName(), TypeName(typeid(asset)), TypeName(expected)));
}

void detail::ThrowEmptyHandle(const std::type_info& handle) {
    throw std::logic_error("used an empty " + TypeName(handle));
}

}  // namespace redoubt
