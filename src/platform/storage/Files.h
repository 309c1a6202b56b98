#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandix {

/// Whole-file access. What is created here is readable by its owner only, missing folders are made on the way, and
/// failure is a return value; where `error` is given, it then holds the system's reason. Functions that take a full
/// path need no engine and may be used from any thread.
class Files {
public:
    /// The full path of a file in the player's data folder.
    static std::string DataPath(std::string_view name);
    /// The full path of a shipped file: AssetPath("Levels/Level1.json").
    static std::string AssetPath(std::string_view name);
    static std::optional<std::string> ReadAsset(std::string_view name);

    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
    /// Writes, syncs and renames, so that a crash or a full disk leaves either the old content or the new.
    static bool Replace(const std::string& path, std::string_view content, std::string* error = nullptr);
    /// Adds all of `content` or none of it.
    static bool Append(const std::string& path, std::string_view content);
    /// True when the file is gone afterwards.
    static bool Delete(const std::string& path, std::string* error = nullptr);
    static bool Move(const std::string& from, const std::string& to);
    static bool CreateFolder(const std::string& path);

    static bool Exists(const std::string& path);
    /// In bytes; 0 when there is no such file.
    static std::int64_t Size(const std::string& path);
    /// The names of the files in a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);
    /// Bytes available on the volume that holds `path`.
    static std::optional<std::int64_t> FreeSpace(const std::string& path);
    /// Answered from now on by FreeSpace, for every path, in place of the volume's; std::nullopt brings the volume's
    /// own figure back.
    static void SimulateFreeSpace(std::optional<std::int64_t> bytes);
};

}  // namespace tandix
