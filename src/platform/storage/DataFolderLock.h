#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileDescriptor.h"

namespace tandix {

/// Keeps a second game out of a data folder, and lets it hand its link to the game that is running there.
/// Needs no engine. The lock ends with this object or with the process, however that ends.
class DataFolderLock {
public:
    enum class Status { Acquired, HeldByAnotherGame, Unwritable };

    /// Creates the folder when it is missing.
    explicit DataFolderLock(const std::string& folder);

    Status GetStatus() const { return _status; }

    /// For the game that was kept out. False when the link could not be handed over.
    bool SendLink(std::string_view url) const;
    /// For the holder: the links sent since the last call. Cheap enough for every frame.
    std::vector<std::string> TakeLinks();

private:
    std::string _mailboxPath;  // a named pipe that carries one link per line
    Status _status = Status::Unwritable;
    FileDescriptor _lockFile;
    FileDescriptor _mailbox;
};

}  // namespace tandix
