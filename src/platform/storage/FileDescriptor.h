#pragma once

#include <string>

namespace tandix {

/// An open file of the operating system. One that it creates is readable by its owner only.
class FileDescriptor {
public:
    FileDescriptor() = default;
    /// `flags` are those of open(2).
    FileDescriptor(const std::string& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool Open(const std::string& path, int flags);
    explicit operator bool() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

    /// Reads to the end, or until a pipe has nothing more for now. False on an error.
    bool ReadAll(std::string& content) const;
    bool WriteAll(std::string_view content) const;
    /// Waits until what was written is on the disk.
    bool Sync() const;

private:
    int _descriptor = -1;
};

}  // namespace tandix
