#pragma once
#include "platform/storage/References.h"
#include "platform/storage/Value.h"

#include <glm/gtc/quaternion.hpp>

namespace pf {

/// What a codec needs beyond the value: how scene objects are named.
struct CodecContext {
    const References* references = nullptr;
};

/// How a game type becomes a stored value and back: `Write(const T&, context) -> Value` and
/// `Read(const Value&, context) -> T`, which reports a value of another shape as a `StorageError`.
template <class T> struct Codec;

template <class T>
concept Plain = !std::is_same_v<T, std::monostate> && !std::is_same_v<T, Value::List> &&
                !std::is_same_v<T, Value::Dict> && static_cast<std::uint8_t>(Value::KindOf<T>) < KindCount;

template <Plain T> struct Codec<T> {
    static Value Write(const T& value, const CodecContext&) { return Value(value); }
    static T Read(const Value& value, const CodecContext&) { return value.As<T>(); }
};

/// A type stored as another it converts to and from, as a quaternion as four floats.
template <class T, class Stored> struct CodecAs {
    static Value Write(const T& value, const CodecContext&) { return Value(Codec<T>::To(value)); }
    static T Read(const Value& value, const CodecContext&) { return Codec<T>::From(value.As<Stored>()); }
};

template <> struct Codec<glm::quat> : CodecAs<glm::quat, Vec4> {
    static Vec4 To(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
    static glm::quat From(Vec4 v) { return glm::quat(v.w, v.x, v.y, v.z); } // glm takes w first
};

template <> struct Codec<Color> : CodecAs<Color, Vec4> {
    static Vec4 To(Color c) { return {c.r, c.g, c.b, c.a}; }
    static Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
};

template <class T>
requires(!Plain<std::vector<T>>) struct Codec<std::vector<T>> {
    static Value Write(const std::vector<T>& items, const CodecContext& context) {
        Value::List list;
        list.reserve(items.size());
        for (const auto& item : items)
            list.push_back(Codec<T>::Write(item, context));
        return Value(std::move(list));
    }
    static std::vector<T> Read(const Value& value, const CodecContext& context) {
        const auto& list = value.As<Value::List>();
        std::vector<T> items;
        items.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            items.push_back(ReadItem(list[i], i, context));
        return items;
    }

private:
    static T ReadItem(const Value& item, std::size_t index, const CodecContext& context) {
        try {
            return Codec<T>::Read(item, context);
        } catch (const StorageError& error) {
            throw error.Within("item " + std::to_string(index));
        }
    }
};

template <class T, class Less> struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static Value Write(const Map& items, const CodecContext& context) {
        Value::Dict dict;
        for (const auto& [key, item] : items)
            dict.emplace(key, Codec<T>::Write(item, context));
        return Value(std::move(dict));
    }
    static Map Read(const Value& value, const CodecContext& context) {
        Map items;
        for (const auto& [key, item] : value.As<Value::Dict>()) {
            try {
                items.emplace(key, Codec<T>::Read(item, context));
            } catch (const StorageError& error) {
                throw error.Within("entry '" + key + "'");
            }
        }
        return items;
    }
};

} // namespace pf
