/*
 * Answers who belongs to a team, with what role, and what is going on in it, by running bound
 * SELECTs on one shared Database and copying the rows into plain structs. A role is not stored
 * with the member: RoleOf confirms membership through TeamOf, then compares the player with the
 * team's leader columns, and Members asks it for each row. Nothing is cached, so the several
 * queries behind one call agree only within the caller's transaction.
 */
#include "local/backend/features/TeamDirectory.h"

#include <algorithm>

#include "platform/storage/Database.h"

namespace tandix::backend {

std::optional<std::string> TeamDirectory::TeamOf(std::string_view userId) const {
    const auto row = _database.QueryRow("SELECT team_id FROM guild_members WHERE user_id = ?", {userId});
    return row ? std::optional(row->front().AsText()) : std::nullopt;
}

TeamRole TeamDirectory::RoleOf(std::string_view userId, std::string_view teamId) const {
    // An empty optional equals no id, so a player without a team gets None here just like one in
    // another team. Being named in a leader column therefore counts for nothing without
    // membership.
    if (TeamOf(userId) != teamId) return TeamRole::None;
    const auto team = _database.QueryRow("SELECT leader_id, co_leader_id FROM guild_teams WHERE id = ?", {teamId});
    if (!team) return TeamRole::None;
    if (team->at(0).AsText() == userId) return TeamRole::Leader;
    if (team->at(1).AsText() == userId) return TeamRole::CoLeader;
    return TeamRole::Member;
}

// Both joins are outer ones, so a member with neither a name row nor a player document is still
// listed, with an empty nickname.
std::vector<TeamMember> TeamDirectory::Members(std::string_view teamId) const {
    std::vector<TeamMember> members;
    // Simulated players have their name in their own table, real ones in their player document.
    const auto rows = _database.Query(
        "SELECT m.user_id, COALESCE(b.nickname, json_extract(d.content, '$.userData.nickname'), ''), m.joined_at "
        "FROM guild_members m LEFT JOIN guild_bots b ON b.user_id = m.user_id "
        "LEFT JOIN documents d ON d.owner = m.user_id AND d.name = 'player' "
        "WHERE m.team_id = ? ORDER BY m.joined_at, m.user_id",
        {teamId});
    for (const SqlRow& row : rows) {
        members.push_back({.userId = row[0].AsText(),
                           .nickname = row[1].AsText(),
                           .role = RoleOf(row[0].AsText(), teamId),
                           .joinedAt = row[2].AsInt()});
    }
    // Only the leader moves; the stable partition keeps the query's order for the rest, co-leaders
    // included. Joined at 10, 20 and 30 with 20 leading, the list becomes 20, 10, 30.
    std::stable_partition(members.begin(), members.end(),
                          [](const TeamMember& member) { return member.role == TeamRole::Leader; });
    return members;
}

std::vector<TeamHelpRequest> TeamDirectory::OpenHelpRequests(std::string_view teamId) const {
    std::vector<TeamHelpRequest> requests;
    const auto rows = _database.Query(
        "SELECT user_id, asked_at, help_count, remaining, kind FROM guild_help_requests "
        "WHERE team_id = ? AND is_open = 1 AND remaining > 0 ORDER BY asked_at",
        {teamId});
    for (const SqlRow& row : rows) {
        requests.push_back({.userId = row[0].AsText(),
                            .askedAt = row[1].AsInt(),
                            .helpCount = row[2].AsInt(),
                            .remainingCount = row[3].AsInt(),
                            .isForSagaItems = row[4].AsInt() == 31});
    }
    return requests;
}

std::vector<TeamActivity> TeamDirectory::ActivitySince(std::string_view teamId, std::int64_t afterId, int limit) const {
    std::vector<TeamActivity> activity;
    // The bound is strict, so a caller can pass the last id it saw: with entries 5, 6 and 7 and a
    // limit of 1, afterId 5 gives 6, and afterId 6 then gives 7.
    const auto rows = _database.Query(
        "SELECT id, kind, user_id, other_user_id, at FROM guild_activity WHERE team_id = ? AND id > ? "
        "ORDER BY id LIMIT ?",
        {teamId, afterId, limit});
    for (const SqlRow& row : rows) {
        activity.push_back({.id = row[0].AsInt64(),
                            .kind = row[1].AsText(),
                            .userId = row[2].AsText(),
                            .otherUserId = row[3].AsText(),
                            .at = row[4].AsInt()});
    }
    return activity;
}

}  // namespace tandix::backend
