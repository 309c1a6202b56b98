"""The live layer's claims as tools/kill-test meets them: a player at level 35 in a team, brought to the moment before
each claim, and the touches that make it. A claim that a kill cut short is made again where the game still offers
it; what the player then owns must be what the same claim, never cut short, left."""

import collections
import json
import re
import shutil
import sqlite3
import time
from contextlib import closing
from pathlib import Path

from drive import events, trial
from drive.events import goods

LEVEL = 35  # every event of the shipped configuration shows by then
HOUR = 3600


def differences(found, wanted):
    """What differs, as readable lines. Infinite life is a moment on the clock, which a kill moves a little."""
    lines = []
    for kind in sorted(set(found) | set(wanted)):
        have, want = found.get(kind, 0), wanted.get(kind, 0)
        close = kind == "infinite life" and abs(have - want) <= HOUR / 4
        if have != want and not close:
            lines.append(f"{kind} {have} where one claim leaves {want}")
    return lines


def tappable(game, name):
    return events.tappable(game.do("state"), [re.escape(name)]) is not None


def button_like(game, pattern):
    """The name of a button of the screen that matches the pattern, or None."""
    return events.tappable(game.do("state"), [pattern])


def skip_past(game, end):
    """Moves the clock an hour past that server second, and starts the game again as the next day's player would."""
    game.do(f"skip {max(0, end - game.user()['SessionStartTimestamp']) + HOUR}", "restart", "until scene MenuScene",
            "wait 3", "home")


def win(game, levels=1):
    """Wins that many levels of the player's own, saying yes to what follows each."""
    for _ in range(levels):
        game.do("home", "give lives 5", "play", "match all", "wait 3")
        events.sweep(game, events.Tally())
    game.do("home")


# The player the moments start from.


def prepare_player(game):
    game.do("until scene MenuScene", "wait 2", f"give level {LEVEL}", "restart", "wait 3")
    events.sweep(game, events.Tally())
    if not events.join_a_team(game, events.Tally()):
        raise trial.Failure("no team took the player")
    game.do("home", "wait 2")


# Each moment: how the player is brought to it (from the prepared player), and the claim, which calls `arm` where the
# kill may begin to fall.


def pass_tier(game, arm):
    game.do("home", "tap #battle-pass", "until popup BattlePassPopup", "wait 1")
    arm()
    game.do("tap #pass-claim-free-1", "until button #claim-milestone", "wait 0.5", "tap #claim-milestone", "wait 3",
            "home")


def treasure_step(game, arm):
    game.do("home", "tap #endless-treasure", "until popup EndlessTreasurePopup", "wait 1")
    arm()
    game.do("tap #claim-step-1", "until button #collect", "wait 0.5", "tap #collect", "wait 4.5", "home")


def quest_chest(game, arm):
    game.do("home", "tap #level-chest", "until popup ChestRewardPopup", "wait 1")
    arm()
    game.do("tap #claim", "until button #continue", "wait 0.5", "tap #continue", "wait 2", "home")


def daily_challenge(game, arm):
    game.do("home", "tap #tab-daily", "wait 1.5", "tap #play-challenge", "until button #play", "tap #play",
            "until scene GameplayScene", "wait 1")
    arm()
    game.do("match all", "wait 3")
    events.sweep(game, events.Tally())
    game.do("home")


def seasonal_tier(game, arm):
    """A won level whose points reach the first tier; its card pays after the level."""
    game.do("home", "give lives 5", "play")
    arm()
    game.do("match all", "wait 3")
    events.sweep(game, events.Tally())
    game.do("home")


def before_seasonal_end(game):
    """Points enough for the lowest final tier of a whole run, then the clock past the run."""
    win(game, 9)
    run = game.user()["SeasonalEventProgress"]  # the shipped run is named after its first second
    end = int(run["eventID"]) + run["eventDurationHours"] * HOUR
    game.do(f"skip {end - game.user()['SessionStartTimestamp'] + HOUR}")


def until_popup(game, name):
    """Sends away what the menu shows before that popup."""
    for _ in range(30):
        popup = game.do("wait 1", "state")["popup"]
        if popup == name:
            return game.do("wait 1.5")
        game.do("tap #close" if popup and tappable(game, "close") else "back" if popup else "wait 1")
    raise trial.Failure(f"no {name}")


def seasonal_final(game, arm):
    """The run's final reward, which the menu offers at once."""
    game.do("until scene MenuScene")
    until_popup(game, "SeasonalEventRewardPopup")
    arm()
    game.do("tap #claim", "wait 3", "home")


def after_team_tournament(game):
    win(game)
    skip_past(game, game.user()["GuildTournamentData"]["endTimestamp"])


def team_tournament(game, arm):
    game.do("home", "tap #team-tournament", "until popup GuildTournamentPopup", "wait 1.5")
    arm()
    game.do("tap #claimtournament", "wait 2", "home")


def before_team_chest(game):
    """Into the star chest that follows the team tournament, with the tournament's prize taken, and a won level's
    stars in the chest: at 35 a level holds more than the 40 stars each member owes it."""
    after_team_tournament(game)
    team_tournament(game, lambda: None)
    win(game)


def team_chest(game, arm):
    game.do("home", "tap #team-chest", "until popup GuildStarChestPopup", "until button #claimchest", "wait 0.5")
    arm()
    game.do("tap #claimchest", "until popup ChestRewardPopup", "wait 1", "tap #claim", "until button #claim",
            "wait 0.5", "tap #claim", "wait 2", "home")


def after_tournament(game):
    game.do("home", "tap #tournament", "until popup NicknamePopup", "tap #nickname", "type Ada", "tap #done",
            "wait 2", "home")
    win(game, 2)
    skip_past(game, game.user()["TournamentData"]["endTimestamp"])


def tournament(game, arm):
    game.do("home", "tap #tournament", "until popup TournamentPopup", "wait 1.5")
    arm()
    game.do(f"tap #{button_like(game, r'claim.*') or 'claim'}", "wait 3", "home")


def before_race_end(game):
    """Joins the race and climbs seven of its eight steps."""
    game.do("home", "tap #treasure-quest", "until popup TreasureQuestPopup", "tap #join",
            "until popup TreasureQuestProgressPopupJoining", "wait 4", "tap #continue",
            "until popup TreasureQuestProgressPopup", "wait 2.5")
    while tappable(game, "tutorial-next"):
        game.do("tap #tutorial-next", "wait 0.5")
    game.do("tap #continue", "wait 1")
    win(game, 7)


def race(game, arm):
    """The eighth win, and the race's prize, which the menu hands over on the way back."""
    game.do("home", "give lives 5", "play")
    arm()
    game.do("match all", "wait 3")
    events.sweep(game, events.Tally())
    game.do("home", "wait 2", "home")


def before_pinata(game):
    """In the party's window, joined, with the candies of its first pinata."""
    for _ in range(8):
        game.do("home")
        if tappable(game, "pinata-party"):
            break
        game.do(f"skip {12 * HOUR}", "restart", "until scene MenuScene", "wait 3", "home")
    game.do("tap #pinata-party", "until popup PinataJoinPopupView", "tap #join", "until popup PinataPartyProgressView",
            "wait 1.5", "tap #info", "wait 2.5", "tap #close", "wait 1", "tap #later", "wait 1", "home")
    win(game, 5)


def pinata(game, arm):
    game.do("home", "tap #pinata-party", "until popup PinataPartyProgressView", "wait 1.5")
    arm()
    game.do("tap #break", "wait 0.6")
    for _ in range(40):
        if game.do("state")["texts"].count("Pinata Broken!") or not tappable(game, "pinata"):
            break
        game.do("tap #pinata", "wait 0.1")
    game.do("until text Pinata Broken!", "wait 1.5", "tap #claim", "wait 2", "home")


def gift_offer(game):
    """The button of a mate's gift on the team's chat, scrolled back to through the talk since, or None."""
    for _ in range(12):
        offer = button_like(game, r"claim-.+")
        if offer:
            return offer
        game.do("swipe 270 400 270 800", "wait 0.5")
    return None


def before_gift(game):
    """Waits on the team's chat until a mate offers a gift of their pass."""
    game.do("home", "tap #tab-team", "wait 2")
    for _ in range(1500):  # a mate moves every minute or so, and one move in a dozen is a gift
        if button_like(game, r"claim-.+"):
            return game.do("home")
        game.do("wait 3")
        time.sleep(0.03)  # the chat server's ticks come on the real clock
        game.do("wait 0.2")
    raise trial.Failure("no mate offered a gift")


def chat_gift(game, arm):
    game.do("home", "tap #tab-team", "wait 3")
    offer = gift_offer(game)
    if not offer:
        raise trial.Failure("no gift on the chat")
    arm()
    game.do(f"tap #{offer}", "wait 2", "home")


def chest_claim_sides(data):
    """How far the claim of a star chest's share had come on each side."""
    with closing(sqlite3.connect(Path(data) / "backend.db")) as backend:
        on_backend = backend.execute("SELECT COUNT(*) FROM guild_claims WHERE event_id LIKE 'chest-%'").fetchone()[0]
    with closing(sqlite3.connect(Path(data) / "prefs.db")) as prefs:
        user = prefs.execute("SELECT value FROM prefs WHERE key = 'current_user'").fetchone()
        unopened = prefs.execute("SELECT 1 FROM prefs WHERE key = 'GuildStarChestShareUnopened'").fetchone()
    on_device = bool(user and json.loads(user[0])["LastClaimedGuildStarChestId"])
    if not on_device:
        return "claimed on the backend alone" if on_backend else "not claimed"
    return "claimed, its chest unopened" if unopened else "claimed and paid"


# How far a claim had come when the kill fell, for the moments whose claim the backend and the device record apart.
SIDES = {"team chest": chest_claim_sides}

# name, preparation, claim
MOMENTS = [
    ("pass tier", None, pass_tier),
    ("treasure step", None, treasure_step),
    ("quest chest", None, quest_chest),
    ("daily challenge", None, daily_challenge),
    ("seasonal tier", win, seasonal_tier),  # a level's points, and the next reaches the first tier
    ("seasonal final", before_seasonal_end, seasonal_final),
    ("team tournament", after_team_tournament, team_tournament),
    ("team chest", before_team_chest, team_chest),
    ("tournament", after_tournament, tournament),
    ("race", before_race_end, race),
    ("pinata", before_pinata, pinata),
    ("chat gift", before_gift, chat_gift),
]


class ClaimMoment:
    """A folder kept at the moment before a claim, and what the player owns after the claim made without a kill."""

    def __init__(self, build, folder, player, name, prepare, claim, options=()):
        self.build, self.name, self.claim, self.options = build, name, claim, list(options)
        self.activity = claim
        self.kept, self.data = Path(folder) / f"{name}-kept", Path(folder) / name.replace(" ", "-")
        copy(player, self.kept)
        with trial.Game(build, self.kept, self.options) as game:
            if prepare:
                prepare(game)
            game.do("until scene MenuScene", "wait 1")  # signed in; what the menu offers is left for the claim
            self.user_id = game.do("state")["userId"]
        self.claimed = None
        self.cut_short = 0  # kills after which the claim was still offered
        self.sides = SIDES.get(name)
        self.left = collections.Counter()  # how far the claim had come, after each kill
        self.errors = set()

    def start(self):
        copy(self.kept, self.data)
        return self.started()

    def started(self):
        return trial.Game(self.build, self.data, self.options)

    def measure(self):
        """The seconds from `arm` to the end of the claim; and what it leaves, twice, which must agree and must hold
        more than the player had before."""
        began, before = [], []
        for _ in range(2):
            with self.start() as game:
                self.claim(game, lambda: (began.append(time.monotonic()), before.append(goods(game.do("state")))))
                claimed = goods(game.do("home", "wait 2", "state"))
            if self.claimed is not None and differences(claimed, self.claimed):
                raise trial.Failure(f"'{self.name}' pays differently each time: {differences(claimed, self.claimed)}")
            self.claimed = claimed
            seconds = time.monotonic() - began[-1]
        self.paid = {kind: claimed[kind] - before[-1][kind] for kind in claimed if claimed[kind] != before[-1][kind]}
        if not any(amount > 0 for amount in self.paid.values()):
            raise trial.Failure(f"'{self.name}' pays nothing: {self.paid}")
        return seconds

    def check(self):
        if self.sides:
            self.left[self.sides(self.data)] += 1
        with self.started() as game:
            game.do("until scene MenuScene", "wait 2", "home")
            try:
                self.claim(game, lambda: None)
                self.cut_short += 1
            except trial.Died:
                raise
            except trial.Failure:  # no longer offered: it was made before the kill
                game.do("home")
            state = game.do("wait 2", "state")
            self.errors.update(state["errors"])
        if state["userId"] != self.user_id:
            raise trial.Failure("the game came back as another player")
        lines = differences(goods(state), self.claimed)
        if lines:
            raise trial.Failure("; ".join(lines))


def copy(source, target):
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(source, target, ignore=shutil.ignore_patterns("links.pipe", "game.lock"))
