#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "base/color.h"
#include "base/geometry.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/named_enum.h"
#include "base/ordered_map.h"
#include "base/ref.h"

/// Lists a type's fields, once, for templates, data assets, the save file and the wire:
///
///     struct Reward {
///         int Cash = 0;
///         std::vector<std::string> Cards;
///         void Describe(Fields& fields) { FIELDS(Cash, Cards); }
///     };
///
/// A field is named as its member, less a leading underscore; `fields.Add("name", member)` gives any other name.
/// A derived type calls its base's `Describe` first.
#define FIELDS(...) fields.List(#__VA_ARGS__, __VA_ARGS__)

namespace redoubt {

/// The circumstances of a read.
struct Reading {
    /// True for our own data, where an unknown field is a mistake. Saves and answers from outside may hold
    /// more than we know.
    bool strict = false;
    /// The object whose component is being read, from which references are looked up.
    Tracked* host = nullptr;
};

/// How a type is read and written. Specialise it, or give the type a `Describe`, or the two members
/// `void Read(const Json&, const Reading&)` and `Json Write() const`. A codec's `WriteText(JsonWriter&, value)`, or a
/// self-coded type's `WriteText(JsonWriter&) const`, writes the text of `Write` without making the `Json`.
///
/// A codec with `ReadAbsent(value, fieldName, reading)` is also asked when its field is not mentioned. Null leaves a
/// value as it was, unless its codec has `kNullable`.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Json& json, const Reading& reading = {}) {
    if constexpr (!requires { Codec<T>::kNullable; }) {
        if (json.IsNull()) return;
    }
    Codec<T>::Read(value, json, reading);
}

/// The document laid over a default `T`: what it does not mention keeps its default. Throws `DataError`.
template <class T>
T FromJson(const Json& json, const Reading& reading = {}) {
    T value{};
    ReadValue(value, json, reading);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Writes the text of `ToJson(value)`, from the value itself where its codec can.
template <class T>
void WriteJson(JsonWriter& out, const T& value) {
    if constexpr (requires { Codec<T>::WriteText(out, value); }) {
        Codec<T>::WriteText(out, value);
    } else if constexpr (requires { value.WriteText(out); }) {
        value.WriteText(out);
    } else {
        out.Document(ToJson(value));
    }
}

/// The fields of one record, as its `Describe` lists them.
class Fields {
public:
    template <class T>
    void Add(std::string_view name, T& member) {
        _fields.push_back({name, &member, &kTypeOf<T>});
    }

    template <class... T>
    void List(std::string_view names, T&... members) {
        const Field listed[] = {{{}, &members, &kTypeOf<T>}...};
        AddListed(names, listed);
    }

    void Read(const Json& json, const Reading& reading) const;
    /// In the order of listing.
    Json Write() const;
    void WriteText(JsonWriter& out) const;

private:
    struct Type {
        void (*read)(void*, const Json&, const Reading&);
        void (*readAbsent)(void*, std::string_view, const Reading&);
        Json (*write)(const void*);
        void (*writeText)(JsonWriter&, const void*);
    };

    struct Field {
        std::string_view name;
        void* member;
        const Type* type;
    };

    template <class T>
    static constexpr Type MakeType() {
        Type type{};
        type.read = [](void* member, const Json& json, const Reading& reading) {
            ReadValue(*static_cast<T*>(member), json, reading);
        };
        type.write = [](const void* member) { return ToJson(*static_cast<const T*>(member)); };
        type.writeText = [](JsonWriter& out, const void* member) { WriteJson(out, *static_cast<const T*>(member)); };
        if constexpr (requires { &Codec<T>::ReadAbsent; }) {
            type.readAbsent = [](void* member, std::string_view name, const Reading& reading) {
                Codec<T>::ReadAbsent(*static_cast<T*>(member), name, reading);
            };
        }
        return type;
    }

    template <class T>
    static constexpr Type kTypeOf = MakeType<T>();

    void AddListed(std::string_view names, std::span<const Field> listed);

    std::vector<Field> _fields;
};

namespace detail {

/// A list's items, as `ToJson` gives them.
template <class T>
void WriteItems(JsonWriter& out, const auto& list) {
    out.BeginArray();
    for (const T& item : list) WriteJson<T>(out, item);
    out.EndArray();
}

// These also take a number that comes as text, and the other way round, as servers send them.
int64_t ReadInteger(const Json& json, int64_t lowest, int64_t highest);
double ReadNumber(const Json& json);
int ReadEnumerator(const Json& json, const EnumTable& table, const Reading& reading);
void ReadItems(const Json& json, void* target, void (*readItem)(void*, size_t, const Json&, const Reading&),
               const Reading& reading);

}  // namespace detail

/// A type that has both members reads and writes itself; it may use its `Describe` for that.
template <class T>
concept SelfCoded = requires(T& value, const Json& json, const Reading& reading) {
    value.Read(json, reading);
    { value.Write() } -> std::same_as<Json>;
};

template <class T>
concept Described = !SelfCoded<T> && requires(T & record, Fields& fields) {
    record.Describe(fields);
};

template <Described T>
struct Codec<T> {
    static void Read(T& record, const Json& json, const Reading& reading) { FieldsOf(record).Read(json, reading); }
    static Json Write(const T& record) { return FieldsOf(const_cast<T&>(record)).Write(); }
    static void WriteText(JsonWriter& out, const T& record) { FieldsOf(const_cast<T&>(record)).WriteText(out); }

private:
    static Fields FieldsOf(T& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }
};

template <SelfCoded T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const Reading& reading) { value.Read(json, reading); }
    static Json Write(const T& value) { return value.Write(); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const Reading&) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(detail::ReadInteger(json, Limits::min(), Limits::max()));
    }
    static Json Write(T value) { return value; }
    static void WriteText(JsonWriter& out, T value) { out.Integer(static_cast<int64_t>(value)); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const Reading&) { value = static_cast<T>(detail::ReadNumber(json)); }
    static Json Write(T value) { return value; }
    static void WriteText(JsonWriter& out, T value) { out.Number(value); }
};

/// Written as its number; read from its number or, for a `NAMED_ENUM`, its name.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Json& json, const Reading& reading) {
        if constexpr (NamedEnum<E>) {
            value = static_cast<E>(detail::ReadEnumerator(json, detail::TableOf<E>(), reading));
        } else {
            value = static_cast<E>(FromJson<std::underlying_type_t<E>>(json, reading));
        }
    }
    static Json Write(E value) { return static_cast<std::underlying_type_t<E>>(value); }
    static void WriteText(JsonWriter& out, E value) { WriteJson(out, static_cast<std::underlying_type_t<E>>(value)); }
};

// NOLINTBEGIN(bugprone-macro-parentheses): a type in parentheses is no type.
/// Declares a codec whose two functions are defined in a source file.
#define DECLARE_CODEC(Type)                                                      \
    template <>                                                                  \
    struct Codec<Type> {                                                         \
        static void Read(Type& value, const Json& json, const Reading& reading); \
        static Json Write(const Type& value);                                    \
    }

/// The same, for a type that also writes its text without making the `Json`.
#define DECLARE_TEXT_CODEC(Type)                                                 \
    template <>                                                                  \
    struct Codec<Type> {                                                         \
        static void Read(Type& value, const Json& json, const Reading& reading); \
        static Json Write(const Type& value);                                    \
        static void WriteText(JsonWriter& out, const Type& value);               \
    }
// NOLINTEND(bugprone-macro-parentheses)

DECLARE_TEXT_CODEC(bool);
DECLARE_TEXT_CODEC(uint64_t);
DECLARE_TEXT_CODEC(std::string);
DECLARE_TEXT_CODEC(Json);
DECLARE_CODEC(Color);
// Written as {x, y}; also read from [x, y], or from one number for all components.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);

template <class T>
struct Codec<std::optional<T>> {
    static constexpr bool kNullable = true;
    static void Read(std::optional<T>& value, const Json& json, const Reading& reading) {
        if (json.IsNull()) return value.reset();
        ReadValue(value ? *value : value.emplace(), json, reading);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void WriteText(JsonWriter& out, const std::optional<T>& value) {
        value ? WriteJson(out, *value) : out.Null();
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool kNullable = true;
    static void Read(std::shared_ptr<T>& value, const Json& json, const Reading& reading) {
        if (json.IsNull()) return value.reset();
        if (!value) value = std::make_shared<T>();
        ReadValue(*value, json, reading);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void WriteText(JsonWriter& out, const std::shared_ptr<T>& value) {
        value ? WriteJson(out, *value) : out.Null();
    }
};

/// A list that is read replaces the default one.
template <class T, class Allocator>
struct Codec<std::vector<T, Allocator>> {
    static void Read(std::vector<T, Allocator>& list, const Json& json, const Reading& reading) {
        list.clear();
        list.reserve(json.AsArray().size());
        const auto append = [](void* target, size_t, const Json& item, const Reading& how) {
            static_cast<std::vector<T, Allocator>*>(target)->push_back(FromJson<T>(item, how));
        };
        detail::ReadItems(json, &list, append, reading);
    }
    static Json Write(const std::vector<T, Allocator>& list) {
        Json::Array items;
        items.reserve(list.size());
        for (const T& item : list) items.push_back(ToJson(item));
        return items;
    }
    static void WriteText(JsonWriter& out, const std::vector<T, Allocator>& list) { detail::WriteItems<T>(out, list); }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& list, const Json& json, const Reading& reading) {
        if (json.AsArray().size() != N) throw DataError("expected a list of " + std::to_string(N));
        const auto assign = [](void* target, size_t index, const Json& item, const Reading& how) {
            ReadValue(static_cast<T*>(target)[index], item, how);
        };
        detail::ReadItems(json, list.data(), assign, reading);
    }
    static Json Write(const std::array<T, N>& list) { return ToJson(std::vector<T>(list.begin(), list.end())); }
    static void WriteText(JsonWriter& out, const std::array<T, N>& list) { detail::WriteItems<T>(out, list); }
};

/// Keys are texts, integers or enumerators; those are written by name.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const Json& json, const Reading& reading) {
        map.clear();
        for (const auto& member : json.AsObject()) {
            ReadingField(member.first, [&] {
                map.Set(FromJson<Key>(member.first, reading), FromJson<Value>(member.second, reading));
            });
        }
    }
    static Json Write(const OrderedMap<Key, Value>& map) {
        Json::Members members;
        for (const auto& [key, value] : map) members.emplace_back(NameOfKey(key), ToJson(value));
        return members;
    }
    static void WriteText(JsonWriter& out, const OrderedMap<Key, Value>& map) {
        out.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::same_as<Key, std::string>) {
                out.Key(key);
            } else {
                out.Key(NameOfKey(key));
            }
            WriteJson(out, value);
        }
        out.EndObject();
    }

private:
    static std::string NameOfKey(const Key& key) {
        if constexpr (NamedEnum<Key>) {
            return std::string(NameOf(key));
        } else {
            return FromJson<std::string>(ToJson(key));
        }
    }
};

}  // namespace redoubt
