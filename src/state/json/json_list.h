#pragma once

#include <vector>

#include "base/named_enum.h"
#include "state/json/json_value.h"

namespace redoubt {

/// A loosely typed JSON array, as requests and answers hold them. A row of another kind than the one asked for reads as
/// zero, empty or null; a row that does not exist throws.
class JsonList {
public:
    template <class T>
    static JsonList Of(const std::vector<T>& items) {
        JsonList list;
        for (const T& item : items) list.Add(item);
        return list;
    }

    /// Appends the rows of a JSON array; false if it is not one. Throws `DataError` where the text is malformed.
    bool Read(std::string_view text);
    bool Read(JsonReader& reader);
    void Write(std::string& out) const;
    std::string ToString() const;

    int Count() const { return static_cast<int>(_list.size()); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    void Clear() { _list.clear(); }
    void Add(JsonValue value) { _list.push_back(std::move(value)); }
    void AddEnum(NamedEnum auto value) { Add(NameOf(value)); }
    void Set(int row, JsonValue value) { _list.at(row) = std::move(value); }

    const JsonValue& GetObject(int row) const { return _list.at(row); }
    int GetInt(int row) const;
    /// An integer does not count.
    float GetFloat(int row) const;
    std::string GetString(int row) const;
    bool GetBool(int row) const;
    /// Throws unless the row is a text.
    DateTime GetDateTime(int row) const;
    Color GetColor(int row) const;
    const JsonDict* GetJsonDict(int row) const { return GetObject(row).Dict(); }
    const JsonList* GetJsonList(int row) const { return GetObject(row).List(); }

    template <NamedEnum E>
    std::optional<E> TryGetEnum(int row) const {
        return ParseEnum<E>(GetString(row));
    }
    template <NamedEnum E>
    E GetEnum(int row) const {
        return TryGetEnum<E>(row).value_or(E{});
    }

private:
    std::vector<JsonValue> _list;
};

}  // namespace redoubt
