#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "base/fields.h"

namespace redoubt {

namespace detail {
[[noreturn]] void ThrowMissingRecord(const std::type_info& holder);
}

/// A record that may not exist yet, and is saved as null until it does. Using a missing one throws. `T` may be only
/// forward-declared where it is stored; copies share the record.
template <class T>
class Nullable {
public:
    Nullable() = default;
    Nullable(std::nullptr_t) {}
    Nullable(std::shared_ptr<T> record) : _record(std::move(record)) {}

    /// Puts a new record in place of any earlier one.
    T& Create() { return *(_record = std::make_shared<T>()); }

    explicit operator bool() const { return _record != nullptr; }
    T* Get() const { return _record.get(); }
    T* operator->() const {
        if (!_record) detail::ThrowMissingRecord(typeid(Nullable));
        return _record.get();
    }
    T& operator*() const { return *operator->(); }

    void Read(const Json& json, const Reading& reading) { ReadValue(_record, json, reading); }
    Json Write() const { return ToJson(_record); }
    void WriteText(JsonWriter& out) const { WriteJson(out, _record); }

private:
    std::shared_ptr<T> _record;
};

/// A list that is saved as null until it is created or gains an item. Until then it reads as empty.
template <class T>
class NullableList : public std::vector<T> {
public:
    using std::vector<T>::operator=;

    bool Exists() const { return _created || !this->empty(); }
    void Create() { _created = true; }

    void Read(const Json& json, const Reading& reading) {
        ReadValue<std::vector<T>>(*this, json, reading);
        Create();
    }
    Json Write() const { return Exists() ? ToJson<std::vector<T>>(*this) : Json(); }
    void WriteText(JsonWriter& out) const { Exists() ? WriteJson<std::vector<T>>(out, *this) : out.Null(); }

private:
    bool _created = false;
};

}  // namespace redoubt
