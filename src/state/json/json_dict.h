#pragma once

#include <functional>

#include "base/ordered_map.h"
#include "state/json/json_list.h"

namespace redoubt {

template <class T>
using GetObjectDelegate = std::function<void(const JsonDict& source, T& object)>;
template <class T>
using SetObjectDelegate = std::function<void(const T& object, JsonDict& target)>;

/// A loosely typed JSON object: the parameters of a request or an analytics event, or a server's answer. It is written
/// in the order in which its keys were first set. A nested document is stored as it is when it is set.
///
/// A key that is missing or holds another kind reads as zero, empty or null, except where a getter says it throws.
class JsonDict {
public:
    std::string FloatFormatString{JsonValue::kFloatFormat};

    /// Lays a JSON object over this one; false unless the text starts with one. Throws `DataError` where the text is
    /// malformed, keeping what was read until then.
    bool Read(std::string_view text);
    bool Read(JsonReader& reader);
    /// Keys are written as they are, without escapes.
    void Write(std::string& out) const;
    std::string ToString() const;

    std::vector<std::string> Keys() const;
    bool ContainsKey(std::string_view key) const { return TryGetValue(key) != nullptr; }
    /// Null if the key is missing.
    const JsonValue* TryGetValue(std::string_view key) const;
    /// The next new key takes the freed place.
    bool Remove(std::string_view key);

    void Set(std::string_view key, JsonValue value);
    template <class T>
    void Set(std::string_view key, const std::vector<T>& items) {
        Set(key, JsonList::Of(items));
    }
    void FromDictionary(const OrderedMap<std::string, std::string>& texts);

    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// These two convert whatever can be read as a whole number, texts included.
    int GetInt(std::string_view key, int fallback = 0) const;
    int64_t GetLong(std::string_view key) const;
    /// Throws for a negative number.
    uint64_t GetUlong(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    /// Throws for anything but a number that was written with a fraction.
    double GetDouble(std::string_view key) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    /// Throws for null.
    DateTime GetDateTime(std::string_view key, DateTime fallback = {}) const;
    Color GetColor(std::string_view key) const;
    /// Throws for anything but an object or null.
    const JsonDict* GetJsonDict(std::string_view key) const;
    const JsonList* GetJsonList(std::string_view key) const;

    // Lists give nothing unless the key holds one, and throw for a row that cannot be converted.
    template <class T>
    using List = std::optional<std::vector<T>>;
    List<int> GetIntList(std::string_view key) const;
    List<float> GetFloatList(std::string_view key) const;
    List<bool> GetBoolList(std::string_view key) const;
    List<std::string> GetStringList(std::string_view key) const;
    List<DateTime> GetDateTimeList(std::string_view key) const;

    // Enumerators travel by name.
    void SetEnum(std::string_view key, NamedEnum auto value) { Set(key, NameOf(value)); }

    template <NamedEnum E>
    void SetEnumList(std::string_view key, const std::vector<E>& values) {
        JsonList names;
        for (const E value : values) names.AddEnum(value);
        Set(key, std::move(names));
    }

    template <NamedEnum E>
    std::optional<E> TryGetEnum(std::string_view key) const {
        return ParseEnum<E>(GetString(key));
    }

    template <NamedEnum E>
    E GetEnum(std::string_view key) const {
        return TryGetEnum<E>(key).value_or(E{});
    }

    template <NamedEnum E>
    List<E> GetEnumList(std::string_view key) const {
        return Rows<E>(key, [](const JsonList& list, int row) { return list.GetEnum<E>(row); });
    }

    // Records travel as objects, through a function of the caller's.
    template <class T>
    void SetObject(std::string_view key, const T& object, const SetObjectDelegate<T>& write) {
        Set(key, Written(object, write));
    }

    template <class T>
    void SetObjectList(std::string_view key, const std::vector<T>& objects, const SetObjectDelegate<T>& write) {
        JsonList list;
        for (const T& object : objects) list.Add(Written(object, write));
        Set(key, std::move(list));
    }

    /// Stores only the values, in the order of the keys.
    template <class U, class T>
    void SetObjectArrayFromDictValues(std::string_view key, const OrderedMap<U, T>& source,
                                      const SetObjectDelegate<T>& write, const std::vector<U>& keysInOrder) {
        std::vector<T> objects;
        objects.reserve(keysInOrder.size());
        for (const U& each : keysInOrder) objects.push_back(source.At(each));
        SetObjectList(key, objects, write);
    }

    template <class T>
    std::optional<T> GetObject(std::string_view key, const GetObjectDelegate<T>& read) const {
        const JsonDict* source = GetJsonDict(key);
        return source != nullptr ? std::optional(Filled(source, read)) : std::nullopt;
    }

    /// Skips the rows that are no objects.
    template <class T>
    List<T> GetObjectList(std::string_view key, const GetObjectDelegate<T>& read) const {
        const JsonList* list = GetJsonList(key);
        if (list == nullptr) return std::nullopt;
        std::vector<T> objects;
        for (const JsonValue& row : *list) {
            if (row.Dict() != nullptr) objects.push_back(Filled(row.Dict(), read));
        }
        return objects;
    }

    /// A row that is no object is read as an empty one.
    template <class T>
    List<T> GetObjectArray(std::string_view key, const GetObjectDelegate<T>& read) const {
        return Rows<T>(key, [&](const JsonList& list, int row) { return Filled(list.GetJsonDict(row), read); });
    }

    /// Nothing unless there is one row for each key.
    template <class U, class T>
    std::optional<OrderedMap<U, T>> GetObjectArrayFromDictValues(std::string_view key, const GetObjectDelegate<T>& read,
                                                                 const std::vector<U>& keysInOrder) const {
        const List<T> objects = GetObjectArray(key, read);
        if (!objects || objects->size() != keysInOrder.size()) return std::nullopt;
        OrderedMap<U, T> map;
        for (size_t row = 0; row < objects->size(); ++row) map.Set(keysInOrder[row], (*objects)[row]);
        return map;
    }

    /// An object's members, with names and values converted. Throws where that fails.
    template <class U, class T>
    OrderedMap<U, T> GetDictFromObject(std::string_view key) const {
        OrderedMap<U, T> map;
        if (const JsonDict* source = GetJsonDict(key)) {
            for (const std::string& name : source->Keys()) {
                map.Set(ConvertGenericObject<U>(name), ConvertGenericObject<T>(source->ValueOf(name)));
            }
        }
        return map;
    }

private:
    using Entry = std::pair<std::string, JsonValue>;

    /// Null for a missing key.
    const JsonValue& ValueOf(std::string_view key) const;
    std::optional<size_t> PlaceOf(std::string_view key) const;

    template <class T>
    List<T> Rows(std::string_view key, const auto& readRow) const {
        const JsonList* list = GetJsonList(key);
        if (list == nullptr) return std::nullopt;
        std::vector<T> rows;
        rows.reserve(list->Count());
        for (int row = 0; row < list->Count(); ++row) rows.push_back(readRow(*list, row));
        return rows;
    }

    template <class T>
    static JsonDict Written(const T& object, const SetObjectDelegate<T>& write) {
        JsonDict target;
        write(object, target);
        return target;
    }

    template <class T>
    static T Filled(const JsonDict* source, const GetObjectDelegate<T>& read) {
        T object{};
        read(source != nullptr ? *source : JsonDict(), object);
        return object;
    }

    std::vector<std::optional<Entry>> _dict;
    std::vector<size_t> _freedPlaces;
};

}  // namespace redoubt
