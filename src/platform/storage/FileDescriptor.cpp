/*
 * Owns one POSIX descriptor, closes it on reopening and on destruction, and wraps read and write
 * in loops that finish partial transfers.
 */
#include "platform/storage/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tandix {

FileDescriptor::FileDescriptor(const std::string& path, int flags) {
    Open(path, flags);
}

FileDescriptor::~FileDescriptor() {
    if (*this) close(_descriptor);
}

bool FileDescriptor::Open(const std::string& path, int flags) {
    if (*this) close(_descriptor);
    // O_CLOEXEC keeps programs started later from inheriting the descriptor; 0600 matters just
    // when `flags` lets the call create the file.
    _descriptor = open(path.c_str(), flags | O_CLOEXEC, 0600);
    return _descriptor >= 0;
}

// Appends to `content`; on an error, what was read so far stays in it. A read interrupted by a
// signal (EINTR) is repeated.
bool FileDescriptor::ReadAll(std::string& content) const {
    char buffer[16384];
    while (true) {
        const ssize_t count = read(_descriptor, buffer, sizeof buffer);
        if (count > 0)
            content.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return count == 0 || errno == EAGAIN;
    }
}

bool FileDescriptor::WriteAll(std::string_view content) const {
    while (!content.empty()) {
        const ssize_t count = write(_descriptor, content.data(), content.size());
        if (count > 0)
            content.remove_prefix(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool FileDescriptor::Sync() const {
    return fsync(_descriptor) == 0;
}

}  // namespace tandix
