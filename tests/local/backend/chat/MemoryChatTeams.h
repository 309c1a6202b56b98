/*
 * Keeps a chat's teams, mates, gifts, news, rooms and texts in maps and vectors, so that tests can
 * set up a state and the chat can read it back through the ChatTeams interface. Setters such as
 * Add, Give and AddNews play the part of the backend, and the overrides answer from the same
 * containers. Each public method takes the one mutex for its whole body and hands out copies, so
 * results stay valid after later changes. A team counts as known to TeamRecord once it has an
 * entry among the members, so tests call Add first.
 */
#pragma once

#include <map>
#include <mutex>

#include "local/backend/chat/ChatTeams.h"

namespace tandix::backend {

/// Teams kept in memory, for tests of the chat alone.
class MemoryChatTeams final : public ChatTeams {
public:
    struct Gift {
        std::string receiverId;
        WaitingHelpDTO help;
    };

    void Add(const std::string& teamId, const std::string& userId, ChatRole role = ChatRole::Member,
             bool isSimulated = false, int battlePassEndTimestamp = 0, int currentLevel = 0) {
        const std::scoped_lock lock(_mutex);
        _members[teamId][userId] = {userId,      "name of " + userId,    role,
                                    isSimulated, battlePassEndTimestamp, currentLevel};
    }
    /// Something the team did, for the chat to tell.
    template <class Record>
    void AddNews(const std::string& teamId, ChatMessageTypes type, Record record) {
        // One counter serves all teams, so ids rise within a team but may skip. If team A gets 1
        // and team B gets 2, A's next item is 3.
        const std::scoped_lock lock(_mutex);
        _news[teamId].push_back({++_lastNews, type, std::make_shared<Record>(std::move(record))});
    }
    void Remove(const std::string& teamId, const std::string& userId) {
        const std::scoped_lock lock(_mutex);
        // Only the mate goes: the team's entry stays even when empty, so TeamRecord still answers
        // for it.
        _members[teamId].erase(userId);
    }
    /// What the backend's answer to a help request would have stored.
    WaitingHelpDTO Give(const std::string& senderId, const std::string& receiverId) {
        // The stored copy and the returned one carry the same id, "help-1" for the first gift, so
        // a test can pass the result straight to HoldsGift.
        const std::scoped_lock lock(_mutex);
        WaitingHelpDTO help{LifeEarnTypes::GuildHelpRequest,
                            "help-" + std::to_string(++_lastHelp),
                            senderId,
                            "name of " + senderId,
                            1,
                            1};
        _gifts.push_back({receiverId, help});
        return help;
    }
    std::vector<Gift> Gifts() const {
        const std::scoped_lock lock(_mutex);
        return _gifts;
    }
    /// What the backend's answer to a request for lives or saga-map items would have opened.
    void Ask(const std::string& teamId, const std::string& userId, int count, bool isForSagaItems = false) {
        const std::scoped_lock lock(_mutex);
        // The request starts with both numbers equal to count. It can be opened before the team
        // has members, but TeamRecord shows it only afterwards.
        _teams[teamId].openRequests.push_back({userId, count, count, isForSagaItems});
    }
    void SetTeam(const std::string& teamId, ChatTeamRecord record) {
        const std::scoped_lock lock(_mutex);
        // Replaces the whole record, including requests opened by Ask, so call this before Ask.
        _teams[teamId] = std::move(record);
    }
    void SetRole(const std::string& teamId, const std::string& userId, ChatRole role) {
        const std::scoped_lock lock(_mutex);
        _members[teamId][userId].role = role;
    }

    std::optional<ChatMate> MemberOf(std::string_view teamId, std::string_view userId) override {
        const std::scoped_lock lock(_mutex);
        const auto team = _members.find(std::string(teamId));
        if (team == _members.end()) return std::nullopt;
        const auto member = team->second.find(std::string(userId));
        return member == team->second.end() ? std::nullopt : std::optional(member->second);
    }
    std::optional<ChatTeamRecord> TeamRecord(std::string_view teamId) override {
        const std::scoped_lock lock(_mutex);
        // Membership decides whether the team exists; a known team without a stored record gets a
        // default one.
        if (!_members.contains(std::string(teamId))) return std::nullopt;
        return _teams[std::string(teamId)];
    }
    std::vector<ChatMate> Members(std::string_view teamId) override {
        const std::scoped_lock lock(_mutex);
        std::vector<ChatMate> members;
        for (const auto& [id, mate] : _members[std::string(teamId)]) members.push_back(mate);
        return members;
    }
    bool HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) override {
        const std::scoped_lock lock(_mutex);
        for (const Gift& held : _gifts) {
            // Receiver, help id and sender must all match. The sender compared is the argument,
            // not the one inside the gift.
            if (held.receiverId == receiverId && held.help.helpId == gift.helpId && held.help.senderId == senderId)
                return true;
        }
        return false;
    }
    std::vector<ChatNews> NewsSince(std::string_view teamId, std::int64_t afterId) override {
        const std::scoped_lock lock(_mutex);
        std::vector<ChatNews> news;
        for (const ChatNews& item : _news[std::string(teamId)]) {
            // Strictly greater, so passing the last id seen doesn't repeat that item. Each record
            // is rebuilt through Wrap and ReadRecord instead of sharing the stored pointer.
            if (item.id > afterId)
                news.push_back({item.id, item.type, chat::ReadRecord(chat::Wrap(item.type, *item.record))});
        }
        return news;
    }
    std::int64_t LatestNewsId(std::string_view) override {
        const std::scoped_lock lock(_mutex);
        // The newest id over all teams, whichever team is asked about; 0 means no news yet.
        return _lastNews;
    }

    std::optional<json::Value> LoadRoom(std::string_view teamId) override {
        const std::scoped_lock lock(_mutex);
        const auto found = _rooms.find(std::string(teamId));
        return found == _rooms.end() ? std::nullopt : std::optional(found->second);
    }
    void SaveRoom(std::string_view teamId, const json::Value& room) override {
        const std::scoped_lock lock(_mutex);
        _rooms[std::string(teamId)] = room;
    }
    std::vector<ChatText> LoadTexts(std::string_view teamId, std::size_t keep) override {
        const std::scoped_lock lock(_mutex);
        std::vector<ChatText> texts = _texts[std::string(teamId)];
        // Drops the oldest from the copy alone: with 5 texts and keep 3, the first 2 go. The size
        // check keeps end() - keep from pointing before the beginning.
        if (texts.size() > keep) texts.erase(texts.begin(), texts.end() - static_cast<std::ptrdiff_t>(keep));
        return texts;
    }
    void AppendTexts(std::string_view teamId, const std::vector<ChatText>& texts, std::size_t keep) override {
        const std::scoped_lock lock(_mutex);
        std::vector<ChatText>& kept = _texts[std::string(teamId)];
        kept.insert(kept.end(), texts.begin(), texts.end());
        // Here the trim is lasting, so texts cut now can't be loaded later with a larger keep.
        if (kept.size() > keep) kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(keep));
    }

private:
    // Not recursive, so a method holding it must not call another public method of this class.
    // Mutable lets the const Gifts lock it.
    mutable std::mutex _mutex;
    std::map<std::string, json::Value> _rooms;
    std::map<std::string, std::vector<ChatText>> _texts;
    std::map<std::string, ChatTeamRecord> _teams;
    std::map<std::string, std::map<std::string, ChatMate>> _members;
    std::vector<Gift> _gifts;
    std::map<std::string, std::vector<ChatNews>> _news;
    std::int64_t _lastNews = 0;
    int _lastHelp = 0;
};

}  // namespace tandix::backend
