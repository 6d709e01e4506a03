/*
 * Turns a save file into JSON for reading and sets single keys in one from a line of text. Both
 * entry points open the file through a storage on the given folder and answer with an `ok` field,
 * turning the storage errors they catch into an `error` text. Reading walks nested values by
 * mutual recursion between ToJson and its visitor, while writing parses JSON and converts it to
 * the named type before committing.
 */
#include "drive/SaveFiles.h"

#include "platform/storage/Storage.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace delvari {
namespace {

using Json = nlohmann::json;

Json Fail(const std::string& error) { return {{"ok", false}, {"error", error}}; }

std::string LocalText(pf::DateTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%Y-%m-%dT%H:%M:%S");
    return out.str();
}

Json ToJson(const pf::Value& value);

// The plain overloads win over the template on an exact match, so the template takes just the
// types without one of their own. Those must convert to JSON by themselves.
struct ToJsonVisitor {
    Json operator()(std::monostate) const { return nullptr; }
    template <class T> Json operator()(const T& plain) const { return plain; }
    Json operator()(pf::DateTime time) const { return LocalText(time); }
    Json operator()(pf::Vec2 v) const { return {v.x, v.y}; }
    Json operator()(pf::Vec3 v) const { return {v.x, v.y, v.z}; }
    Json operator()(pf::Vec4 v) const { return {v.x, v.y, v.z, v.w}; }
    Json operator()(const pf::Bytes& bytes) const { return {{"bytes", bytes.size()}}; }
    Json operator()(const pf::Value::List& list) const {
        // Starts as an array so that an empty list reads as [] and not null.
        Json items = Json::array();
        for (const auto& item : list)
            items.push_back(ToJson(item));
        return items;
    }
    Json operator()(const pf::Value::Dict& dict) const {
        Json fields = Json::object();
        for (const auto& [key, item] : dict)
            fields[key] = ToJson(item);
        return fields;
    }
};

Json ToJson(const pf::Value& value) { return std::visit(ToJsonVisitor{}, value.data); }

// The type must be named because a JSON number does not tell int, long and float apart. A value
// that cannot convert, such as text for an int, throws.
void SetTyped(pf::SaveFile& file, const std::string& key, const std::string& type, const Json& value) {
    if (type == "int") return file.Set(key, value.get<std::int32_t>());
    if (type == "long") return file.Set(key, value.get<std::int64_t>());
    if (type == "float") return file.Set(key, value.get<float>());
    if (type == "bool") return file.Set(key, value.get<bool>());
    if (type == "string") return file.Set(key, value.get<std::string>());
    throw std::invalid_argument("no type " + type + ": int, long, float, bool or string");
}

} // namespace

Json ReadSaveFile(const std::filesystem::path& folder, const std::string& file) {
    if (file.empty()) return Fail("read takes a file name");
    try {
        const pf::Storage storage(folder);
        if (!storage.FileExists(file)) return Fail("no file " + file);
        const pf::SaveFile saved = storage.Open(file);
        Json keys = Json::object();
        for (const auto& [key, value] : saved.values())
            keys[key] = ToJson(value);
        return {{"ok", true}, {"keys", keys}};
    } catch (const pf::StorageError& error) {
        return Fail(error.what());
    }
}

Json WriteSaveKey(const std::filesystem::path& folder, const std::string& arguments) {
    std::istringstream in(arguments);
    std::string file, key, type, text;
    // The first three words end at white space and the rest of the line is the JSON, so it may
    // hold spaces: `a b string "x y"` gives file a, key b and the text x y. A string needs its
    // JSON quotes.
    if (!(in >> file >> key >> type) || !std::getline(in >> std::ws, text) || text.empty())
        return Fail("write takes FILE KEY TYPE JSON");
    try {
        const pf::Storage storage(folder);
        pf::SaveFile saved = storage.Open(file);
        SetTyped(saved, key, type, Json::parse(text));
        // Reached only after the value has parsed and converted; a throw from either skips the
        // commit.
        saved.Commit();
        return {{"ok", true}};
    } catch (const pf::StorageError& error) {
        return Fail(error.what());
    } catch (const std::exception& error) {
        return Fail(std::string("bad value: ") + error.what());
    }
}

} // namespace delvari
