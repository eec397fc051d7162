#pragma once

#include <memory>
#include <string>

#include "base/fields.h"

/// In a data asset's source file: lets a document name it with `asset: Type`.
#define REGISTER_ASSET(Type) \
    static const bool kRegistered##Type = ::redoubt::detail::RegisterAsset(#Type, ::redoubt::detail::MakeAsset<Type>)

namespace redoubt {

/// Configuration that is read from a document once and shared, unchanged, for the rest of the process.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    /// Lists what the document can set; see `FIELDS`.
    virtual void Describe(Fields&) {}
    /// Throws `DataError` if the values break a rule. Another asset that refers back to this one may not be read yet.
    virtual void Validate() const {}

    /// The last part of its document's name: "MG" for "turrets/MG". Empty for an asset that is written in place.
    const std::string& Name() const { return _name; }
    const std::string& DocumentName() const { return _documentName; }

    /// Throws `DataError`. Once loaded, an asset is found again without allocating.
    static const DataAsset& Load(std::string_view documentName);
    /// From a field: a document's name, or the asset written in place.
    static const DataAsset& Load(const Json& field, const std::type_info& expected, const Reading& reading);

private:
    void Fill(const Json& document);

    std::string _name;
    std::string _documentName;
};

namespace detail {

template <class T>
std::unique_ptr<DataAsset> MakeAsset() {
    return std::make_unique<T>();
}

bool RegisterAsset(std::string_view name, std::unique_ptr<DataAsset> (*make)());
[[noreturn]] void ThrowWrongAsset(const DataAsset& asset, const std::type_info& expected);
[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);

}  // namespace detail

/// A handle to a data asset of type `T` or of a type derived from it. It may be empty, and throws if it is used then.
/// `T` may be only forward-declared where the handle is stored.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(const T* asset) : _asset(asset) {}
    template <class U>
    requires std::convertible_to<U*, T*> Asset(const Asset<U>& other) : _asset(other.Get()) {}

    /// Throws `DataError`.
    static Asset Load(std::string_view documentName) { return Cast(DataAsset::Load(documentName)); }

    explicit operator bool() const { return _asset != nullptr; }
    const T* Get() const { return _asset; }
    const T* operator->() const {
        if (_asset == nullptr) detail::ThrowEmptyHandle(typeid(Asset));
        return _asset;
    }
    const T& operator*() const { return *operator->(); }
    bool operator==(const Asset&) const = default;

    /// Empty if it is not a `U`.
    template <class U>
    Asset<U> As() const {
        return dynamic_cast<const U*>(_asset);
    }

    void Read(const Json& json, const Reading& reading) { *this = Cast(DataAsset::Load(json, typeid(T), reading)); }
    Json Write() const { return _asset != nullptr ? Json(_asset->DocumentName()) : Json(); }

private:
    static Asset Cast(const DataAsset& asset) {
        const T* typed = dynamic_cast<const T*>(&asset);
        if (typed == nullptr) detail::ThrowWrongAsset(asset, typeid(T));
        return typed;
    }

    const T* _asset = nullptr;
};

}  // namespace redoubt
