#pragma once

namespace tandix {

struct User;
struct UserDataServerResponseDTO;

// Takes the backend's values into `user`. `sent` is the record that the backend's copy answers to: whatever has
// changed in `user` since then is laid over the backend's value again. No twin changes.
void MergeServerCopy(User& user, const User& sent, const UserDataServerResponseDTO& server);

}  // namespace tandix
