#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The saved game: integers, floats and texts by key. Reads come from memory, and what a frame changed is committed as
/// one transaction at its end. Until `Open` is called, values live only as long as the run.
namespace Store {

using StoredValue = std::variant<int, float, std::string>;

/// Why what the game changes is not reaching the disk. It is kept in memory and tried again every frame.
enum class Trouble {
    None,
    DiskFull,
    NotWritable,  ///< A read-only file, or one that belongs to another user.
    Other,
};

/// What the start had to do to find a game to load.
enum class Recovery {
    None,
    CopyReplacedDamaged,  ///< The file was damaged; it is kept aside, and the copy from the last good start loaded.
    CopyReplacedMissing,  ///< The file was gone, and the copy from the last good start loaded.
    DamagedNewGame,       ///< The file was damaged and had no good copy; it is kept aside, and a new game begins.
};

/// Loads save.db from that directory, creating both if need be. A `FatalError` if another game has it open, or if
/// the save cannot be read at all.
void Open(const std::filesystem::path& directory);

/// As of the last commit that had something to store; none before `Open`.
Trouble CurrentTrouble();
Recovery StartRecovery();

/// A value of another type, or a float that is not finite, reads as missing.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
std::optional<StoredValue> Find(std::string_view key);
bool HasKey(std::string_view key);
size_t KeyCount();
/// In no particular order.
void ForEach(const std::function<void(const std::string& key, const StoredValue& value)>& visit);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

}  // namespace Store
