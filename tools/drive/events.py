"""How tools/soak meets the live events as a player who says yes would: it opens every event the menu shows, joins,
claims and spins what it is offered, and keeps a tally of what each event let it do."""

import collections
import os
import re

from drive.trial import Failure

# The menu buttons that open an event, a team bar or a daily feature; those absent at the time are passed over.
EVENT_BUTTONS = [
    "collect-event", "streak-event", "saga-event", "seasonal-event", "treasure-quest", "pinata-party", "pinata",
    "battle-pass", "endless-treasure", "team-chest", "team-tournament", "daily-reward", "wheel", "quest-chest",
    "level-chest", "star-chest", "tournament",
]
# Pages with their own ways in.
PAGES = {"tab-daily": ["calendar", "trophies"], "tab-team": [], "tab-leaderboard": []}

# In a popup, the first of these that can be tapped is what the player says yes with. Paying with money is left out.
ACCEPT = [
    "claim", "claim-all", r"claim(?!-multiplied).*", r"pass-claim.*", "collect", r"collect(?!-multiplied).*", "open",
    "open-chest", "pinata", r"spin.*", "join", "jointeam", "check-it-out", "lets-go", "start", "play-stage",
    "go", "activate", "continue", "next", "tutorial-next", "ok", "confirm", "got-it", "info-close",
]
# Events with nothing to join: reaching them is all the joining there is.
NOTHING_TO_JOIN = {"quests", "daily reward", "wheel", "battle pass", "endless treasure"}
# What a tap counts as for a tally.
CLAIMS = re.compile(r"claim.*|pass-claim.*|collect.*|open|open-chest|spin.*")
JOINS = re.compile(r"join|jointeam|check-it-out|lets-go|start|play-stage|play-challenge|play|go|activate|pinata")
# After a win, what leads on without turning down what follows: the level's own reward, and the way to the event.
AFTER_A_WIN = ["claim", "event"]
# While a race runs, or waits with its share, a level end's next button leads to the race's climb and then home.
RACE_UNDER_WAY = {1, 4}  # its stored state: under way, or the share owed
# Tips that a scene shows while it plays; a popup with nothing else to tap is waited for.
TIPS = re.compile(r"tip-.*|info")
DECLINE = ["close", "later", "decline", "no-thanks", "home", "system-close"]

# The event a popup belongs to, by the start of its class name.
OWNERS = [
    ("ItemCollect", "rotating events"), ("Streak", "rotating events"), ("SagaMap", "rotating events"),
    ("Saga", "rotating events"), ("CyclicEvent", "rotating events"), ("Seasonal", "seasonal event"),
    ("SE", "seasonal event"), ("DailyReward", "daily reward"), ("DailyChallenge", "daily challenge"),
    ("Trophy", "daily challenge"), ("Quest", "quests"), ("ChestReward", "quests"), ("WheelOfFortune", "wheel"),
    ("BattlePass", "battle pass"), ("EndlessTreasure", "endless treasure"), ("TreasureQuest", "race"),
    ("Pinata", "pinata party"), ("Guild", "team"),
]
EVERY_EVENT = sorted({owner for _, owner in OWNERS})

MOST_TAPS = 40  # in one sweep: more means a popup that answers a tap with itself
MOST_TAPS_OF_ONE = 5  # the pinata takes several hits
PINATA_HITS = 60


def goods(state):
    """All that a claim can pay, by kind. Lives are left out: a level cut short costs one, as any level given up
    does."""
    user = state["user"]
    owned = {"gold": user["Gold"], "diamonds": user["Diamond"], "skip-its": user["SkipIts"],
             "ad-free seconds": user["AdBlockTimeRemaining"], "tokens": user["TokensAvailable"],
             "skins": len(user["SkinInventory"]), "stickers": len(user["unmintedStickers"]),
             "event items": len(user["EventItemInventory"]), "infinite life": user["InfiniteLifeTimestamp"]}
    owned.update({f"booster {b['powerUpType']}": b["powerUpAmount"] for b in user["PowerUpList"]})
    return owned


def owner_of(popup):
    for prefix, owner in OWNERS:
        if popup and popup.startswith(prefix):
            return owner
    return None


def earnings(state):
    """What a claim of an event can leave the player with: the goods, and the daily challenges won, which count
    towards the month's trophy."""
    won = sum(record["completionCount"] for record in state["user"]["TrophyRecords"])
    return {**goods(state), "challenges won": won}


class Tally:
    """For each event: the popups seen, and the player's level when it was first reached, joined and claimed. A claim
    counts once the player's earnings have grown since the event's popups came up, before anything else is tapped:
    some popups pay as they show what they give, before their Claim is tapped."""

    def __init__(self):
        self.level = None  # the player's, as last read
        self.seen = collections.defaultdict(set)
        self.first = collections.defaultdict(dict)  # of each event: "reached", "joined", "claimed", at what level
        self.paid = {}  # of each event, what its first paid claim gave
        self._shown = None  # the event whose popups are up, and the earnings when they came up
        self._claim = None  # the event of the last claim tapped, and the earnings it is weighed against

    def look(self, state, owner=None):
        """Reads a state, in which the popups of `owner` may be up: the level, and what the last claim has paid."""
        self.level = state["user"]["Level"]
        now = earnings(state)
        if self._claim:
            claimer, before = self._claim
            gained = {kind: count - before.get(kind, 0) for kind, count in now.items() if count > before.get(kind, 0)}
            if gained and claimer not in self.paid:
                self.paid[claimer] = gained
                self._reach(claimer, "claimed")
        if not self._shown or self._shown[0] != owner:
            self._shown = owner, now

    def close_claim(self):
        self._claim = None
        self._shown = None

    def _reach(self, event, what):
        self.first[event].setdefault(what, self.level)

    def note(self, popup, button=None, owner=None):
        """A popup seen, and the button tapped in it."""
        if button:
            self._claim = None
        owner = owner_of(popup) or owner
        if not owner:
            return
        self.seen[owner].add(popup)
        self._reach(owner, "reached")
        if button and JOINS.fullmatch(button):
            self._reach(owner, "joined")
        if button and CLAIMS.fullmatch(button) and self._shown and self._shown[0] == owner:
            self._claim = self._shown

    def note_joined(self, event):
        self.seen[event].add("joined")
        self._reach(event, "reached")
        self._reach(event, "joined")

    def _done(self, event):
        first = self.first[event]
        # A player who claimed took part, whether or not a starter popup asked first.
        joined = "joined" in first or "claimed" in first or (event in NOTHING_TO_JOIN and "reached" in first)
        return {"reached": "reached" in first, "joined": joined, "claimed": "claimed" in first}

    def missing(self, events=EVERY_EVENT):
        """What an event did not let the player do yet, as readable lines."""
        lines = []
        for event in events:
            gaps = [what for what, done in self._done(event).items() if not done]
            if gaps:
                lines.append(f"{event}: not {' or '.join(gaps)}")
        return lines

    def summary(self):
        """A line for each event met: at what level it was first reached, joined and claimed, what the claim paid,
        and the popups seen."""
        lines = []
        for event in EVERY_EVENT:
            if event not in self.seen:
                continue
            first = self.first[event]
            steps = ", ".join(f"{what} at {first[what]}" for what in ("reached", "joined", "claimed") if what in first)
            paid = ", ".join(f"{count} {kind}" for kind, count in self.paid.get(event, {}).items())
            paid = f" ({paid})" if paid else ""
            lines.append(f"{event}: {steps}{paid}; {' '.join(sorted(self.seen[event]))}")
        return "\n".join(lines)


def enabled_names(state):
    return [b["name"] for b in state["buttons"] if b["enabled"] and not b["covered"]]


def tappable(state, patterns, spent=()):
    """The name of a button the player can tap now that matches the first pattern any of them matches."""
    names = [name for name in enabled_names(state) if name not in spent]
    for pattern in patterns:
        found = next((name for name in names if re.fullmatch(pattern, name)), None)
        if found:
            return found
    return None


def sweep(game, tally, draw=(), on_behalf=None):
    """Says yes to every popup that is open until none is; a level it leads into is played out. With `on_behalf`, an
    event that sent the player into a level, the level's own popups count for it, and their Play is taken."""
    _sweep(game, tally, draw, on_behalf)
    tally.look(game.do("state"))
    tally.close_claim()  # what comes later, a level's gold say, is not the claim's


def _sweep(game, tally, draw, on_behalf):
    waited = False
    taps = collections.Counter()  # of each button in each popup: one that changes nothing is given up on
    for _ in range(MOST_TAPS):
        state = game.do("state")
        popup = state["popup"]
        tally.look(state, owner_of(popup) or on_behalf)
        if state["scene"] == "GameplayScene" and not popup:
            if tappable(state, ["pause"]):
                play_out(game)
                continue
            game.do("wait 1")
            continue
        if not popup and tappable(state, ["claim"]):  # a reward shown over the scene, outside the popups
            game.do("tap #claim", "wait 1.5", *draw)
            continue
        if not popup and waited:
            return
        if not popup:  # a chain may open its next popup a moment later, a new scene's first after loading
            waited = True
            game.do("wait 2")
            continue
        waited = False
        tally.note(popup, owner=on_behalf)
        if os.environ.get("SOAK_TRACE"):
            print("   ", state["scene"], popup, [b["name"] for b in state["buttons"] if b["enabled"] and not b["covered"]])
        # Elsewhere only what is free is taken, so that the chain after a win goes on to the events' popups.
        spent = {button for (shown, button), count in taps.items() if shown == popup and count >= MOST_TAPS_OF_ONE}
        if popup == "PinataPartyProgressView" and tappable(state, ["break"]):
            break_pinata(game, tally, draw)
            continue
        accepted = ACCEPT if owner_of(popup) else AFTER_A_WIN + (["play"] if on_behalf else [])
        if re.fullmatch(r"LevelEnd.*", popup) and state["store"].get("CurrentTreasureQuestStateKey") in RACE_UNDER_WAY:
            accepted = accepted + ["next"]
        button = tappable(state, accepted, spent)
        if button:
            taps[popup, button] += 1
            tally.note(popup, button, on_behalf)
            game.do(f"tap #{button}", "wait 1.5", *draw)
            continue
        button = tappable(state, DECLINE)
        if button:
            game.do(f"tap #{button}", "wait 1")
        elif owner_of(popup) and all(TIPS.fullmatch(name) for name in enabled_names(state)):
            game.do("wait 1.5")  # a scene that plays on to what follows, such as the race's climb to its share
        elif tappable(state, [".+"]):  # the driver knows the way out of the rest
            game.do("home")
            return
        else:  # a popup that only shows something, such as coins flying into the piggy bank
            game.do("wait 1.5")
    game.do("home")


def break_pinata(game, tally, draw=()):
    """Goes into break mode and hits the pinata in the quick rhythm that fills its bar, until it breaks or the
    hits run out."""
    tally.note("PinataPartyProgressView", "break")
    game.do("tap #break", "wait 1.5")
    for _ in range(PINATA_HITS):
        if not tappable(game.do("state"), ["pinata"]):
            break
        game.do("tap #pinata", "wait 0.2")
    game.do("wait 3", *draw)


def play_out(game):
    try:
        game.do("match all")
    except Failure as failure:
        if "play ended" not in str(failure):
            raise
    game.do("wait 3")


def settle(game, tally, draw=()):
    """Says yes to what is open, then goes to the menu's main page, declining only what came up on the way."""
    sweep(game, tally, draw)
    return game.do("home", "state")


def visit_events(game, tally, draw=()):
    """From the menu, opens each event that shows its button there, and then the pages with events on them."""
    for name in EVENT_BUTTONS:
        if tappable(settle(game, tally, draw), [name]):
            game.do(f"tap #{name}", "wait 1.5", *draw)
            sweep(game, tally, draw)
    for tab, buttons in PAGES.items():
        for button in buttons:
            settle(game, tally, draw)
            if tappable(game.do(f"tap #{tab}", "wait 1.5", "state"), [button]):
                game.do(f"tap #{button}", "wait 1.5", *draw)
                sweep(game, tally, draw)
    play_challenge(game, tally, draw)
    settle(game, tally, draw)


def play_challenge(game, tally, draw=()):
    """Plays the day's challenge from the calendar, if there is one to play."""
    settle(game, tally, draw)
    state = game.do("tap #tab-daily", "wait 1.5", "tap #calendar", "wait 1", "state")
    if tappable(state, ["play-challenge"]):
        tally.note("DailyChallenge", "play-challenge")
        game.do("tap #play-challenge", "wait 2", *draw)
        before = game.user()["Level"]
        sweep(game, tally, draw, on_behalf="daily challenge")
        if game.user()["Level"] != before:
            raise Failure("a challenge moved the player's own level")


def join_a_team(game, tally):
    """Joins the first open team the team page suggests. True once the player is in one."""
    state = game.do("home", "tap #tab-team", "wait 2", "state")
    joins = [b["name"] for b in state["buttons"] if re.fullmatch(r"join-.*", b["name"]) and b["enabled"]]
    for join in joins:
        game.do(f"tap #{join}", "wait 2")
        sweep(game, tally)
        state = game.do("home", "tap #tab-team", "wait 2", "state")
        if not any(re.fullmatch(r"join-.*", b["name"]) for b in state["buttons"]):
            tally.note_joined("team")
            game.do("home")
            return True
    game.do("home")
    return False
