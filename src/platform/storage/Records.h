#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/storage/Codec.h"

#include <type_traits>

namespace pf {

/// Writes a record's fields. A record names its fields once, for writing and reading alike:
///
///     struct Chunk {
///         float x = 0;
///         Bytes mask;
///         Ref<Object> owner;
///         template <class Fields> void Describe(Fields& f) { f("x", x)("mask", mask)("owner", owner); }
///     };
class RecordWriter {
public:
    RecordWriter(Value::Dict& fields, const CodecContext& context) : fields_(&fields), context_(&context) {}
    template <class T> RecordWriter& operator()(const char* name, const T& field) {
        (*fields_)[name] = Codec<T>::Write(field, *context_);
        return *this;
    }

private:
    Value::Dict* fields_;
    const CodecContext* context_;
};

/// Reads a record's fields. A field the file lacks keeps the value the record starts with, so records
/// may gain fields from one version of the game to the next.
class RecordReader {
public:
    RecordReader(const Value::Dict& fields, const CodecContext& context)
        : fields_(&fields), context_(&context) {}
    template <class T> RecordReader& operator()(const char* name, T& field) {
        auto found = fields_->find(std::string_view(name));
        if (found == fields_->end()) return *this;
        try {
            field = Codec<T>::Read(found->second, *context_);
        } catch (const StorageError& error) {
            throw error.Within(std::string("field '") + name + "'");
        }
        return *this;
    }

private:
    const Value::Dict* fields_;
    const CodecContext* context_;
};

template <class T>
concept Record = std::is_default_constructible_v<T> &&
    requires(T& record, RecordReader& in, RecordWriter& out) {
    record.Describe(in);
    record.Describe(out);
};

template <Record T> struct Codec<T> {
    static Value Write(const T& record, const CodecContext& context) {
        Value::Dict fields;
        RecordWriter writer(fields, context);
        // Describe names the fields for both directions; the writer only reads them.
        const_cast<T&>(record).Describe(writer);
        return Value(std::move(fields));
    }
    static T Read(const Value& value, const CodecContext& context) {
        T record{};
        RecordReader reader(value.As<Value::Dict>(), context);
        record.Describe(reader);
        return record;
    }
};

/// The references a file's codecs were given, or an error for a file that was given none.
const References& ReferencesOf(const CodecContext& context);
/// The scene object a stored name points at; a name the scene lacks is an `UnknownReference` error.
Object& FindReferenced(const CodecContext& context, const std::string& name);

/// A reference to a scene object, or to a component of one, stored by the object's name; empty is null.
template <class T>
requires std::is_base_of_v<Object, T> || std::is_base_of_v<Component, T>
struct Codec<Ref<T>> {
    static Value Write(const Ref<T>& ref, const CodecContext& context) {
        T* target = ref.get();
        if (!target) return Value();
        return Value(ReferencesOf(context).nameOf(ObjectOf(*target)));
    }
    static Ref<T> Read(const Value& value, const CodecContext& context) {
        if (value.IsNull()) return {};
        const auto& name = value.As<std::string>();
        Object& object = FindReferenced(context, name);
        if constexpr (std::is_base_of_v<Object, T>) {
            if (auto* target = dynamic_cast<T*>(&object)) return target;
        } else if (auto* target = object.Get<T>()) {
            return target;
        }
        throw StorageError(StorageFault::UnknownReference, "object '" + name + "' is not of the stored type");
    }

private:
    static const Object& ObjectOf(const T& target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return target;
        else
            return target.object();
    }
};

} // namespace pf
