/*
 * Reads, writes and manages files through POSIX calls and std::filesystem, reporting failure by
 * return value. Replace and Append first make the folder, then write through a FileDescriptor:
 * Replace syncs a draft and renames it over the target, while Append extends the file in place and
 * cuts it back on failure. Error texts come from errno, so they depend on being made before a
 * later system call changes it. The simulated free space is the one piece of shared state.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/runtime/Application.h"
#include "platform/storage/FileDescriptor.h"

namespace tandix {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t NotSimulated = -1;
std::atomic<std::int64_t> simulatedFreeSpace = NotSimulated;

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare "a.db" has no parent, and an empty path would fail as a folder.
    return parent.empty() ? "." : parent.string();
}

// The reason of the last failed system call, as a text.
void SetError(std::string* error, int code) {
    if (error) *error = std::error_code(code, std::generic_category()).message();
}

bool WriteAndSync(const std::string& path, std::string_view content) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file && file.WriteAll(content) && file.Sync();
}

}  // namespace

std::string Files::DataPath(std::string_view name) {
    return (Application::DataFolder() / name).string();
}

std::string Files::AssetPath(std::string_view name) {
    return (Application::AssetFolder() / name).string();
}

std::optional<std::string> Files::ReadAsset(std::string_view name) {
    return Read(AssetPath(name));
}

std::optional<std::string> Files::Read(const std::string& path, std::string* error) {
    const FileDescriptor file(path, O_RDONLY);
    std::string content;
    if (file && file.ReadAll(content)) return content;
    SetError(error, errno);
    return std::nullopt;
}

// The folder is not synced, which would double the wait: a power cut just afterwards leaves the old content, whole.
bool Files::Replace(const std::string& path, std::string_view content, std::string* error) {
    // In the same folder as the target, since rename does not work across volumes.
    const std::string draft = path + ".new";
    if (CreateFolder(FolderOf(path)) && WriteAndSync(draft, content) && Move(draft, path)) return true;
    // Comes before Delete, whose unlink may overwrite errno.
    SetError(error, errno);
    Delete(draft);
    return false;
}

bool Files::Append(const std::string& path, std::string_view content) {
    if (!CreateFolder(FolderOf(path))) return false;
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file) return false;
    // The length to return to: if 20 of 50 new bytes fit after an old 100, the file is cut back to
    // 100. Writing itself needs no seek, because of O_APPEND.
    const off_t oldSize = lseek(file.Get(), 0, SEEK_END);
    if (file.WriteAll(content)) return true;
    [[maybe_unused]] const int result = ftruncate(file.Get(), oldSize);
    return false;
}

bool Files::Delete(const std::string& path, std::string* error) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    SetError(error, errno);
    return false;
}

bool Files::Move(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0;
}

bool Files::CreateFolder(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return true;
    fs::path reached;
    for (const fs::path& step : fs::path(path)) {
        reached /= step;
        // For "/a/b" this tries "/", "/a" and "/a/b". The result is ignored because a folder that
        // exists fails too; the check at the end decides.
        mkdir(reached.c_str(), 0700);
    }
    return fs::is_directory(path, error);
}

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::int64_t Files::Size(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error turns the iterator into the end, so a missing folder gives an empty list, and a
    // later failure the names found so far.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) names.push_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::int64_t> Files::FreeSpace(const std::string& path) {
    // Loaded once, so that the value tested is the value returned.
    if (const std::int64_t simulated = simulatedFreeSpace; simulated != NotSimulated) return simulated;
    std::error_code error;
    const fs::space_info space = fs::space(path, error);
    return error ? std::nullopt : std::optional(static_cast<std::int64_t>(space.available));
}

void Files::SimulateFreeSpace(std::optional<std::int64_t> bytes) {
    // Negative sizes become 0; a -1 let through would read as NotSimulated.
    simulatedFreeSpace = bytes ? std::max<std::int64_t>(*bytes, 0) : NotSimulated;
}

}  // namespace tandix
