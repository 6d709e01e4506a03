#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace delvari {

/// A save file of the data folder as JSON: `keys` maps each key to its value; byte blobs (the masks' pixels)
/// show as their size only, `{"bytes": N}`.
nlohmann::json ReadSaveFile(const std::filesystem::path& folder, const std::string& file);
/// Sets one key of a save file: `type` is int, long, float, bool or string, `json` the value.
nlohmann::json WriteSaveKey(const std::filesystem::path& folder, const std::string& arguments);

} // namespace delvari
