#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

// Both sides open the pipe for reading and writing: then neither waits for the other, nor is signalled when it goes.
constexpr int MailboxFlags = O_RDWR | O_NONBLOCK;

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : _mailboxPath(folder + "/links.pipe") {
    if (!Files::CreateFolder(folder) || access(folder.c_str(), W_OK) != 0) return;
    if (!_lockFile.Open(folder + "/game.lock", O_RDWR | O_CREAT)) return;
    // A file system without locks is no reason to keep the player out.
    if (flock(_lockFile.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        _status = Status::HeldByAnotherGame;
        return;
    }
    _status = Status::Acquired;
    Files::Delete(_mailboxPath);
    if (mkfifo(_mailboxPath.c_str(), 0600) == 0) _mailbox.Open(_mailboxPath, MailboxFlags);
}

bool DataFolderLock::SendLink(std::string_view url) const {
    // Up to PIPE_BUF bytes arrive whole or not at all.
    if (_status != Status::HeldByAnotherGame || url.size() >= PIPE_BUF || text::Contains(url, "\n")) return false;
    const FileDescriptor mailbox(_mailboxPath, MailboxFlags);
    return mailbox && mailbox.WriteAll(std::string(url) + "\n");
}

std::vector<std::string> DataFolderLock::TakeLinks() {
    std::string lines;
    if (!_mailbox || !_mailbox.ReadAll(lines) || lines.empty()) return {};
    std::vector<std::string> links = text::Split(lines, '\n');
    std::erase(links, "");
    return links;
}

}  // namespace tandix
