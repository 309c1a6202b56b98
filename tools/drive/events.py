"""How tools/soak meets the live events as a player who says yes would: it opens every event the menu shows, joins,
claims and spins what it is offered, and keeps a tally of what each event let it do."""

import collections
import re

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
    "claim", "claim-all", "collect", "open", "spin", "join", "jointeam", "check-it-out", "lets-go", "start", "play-stage",
    "go",
    "continue",
    "next", "ok", "confirm", "got-it", "info-close",
]
# What "claimed" means for a tally: a tap on one of these.
CLAIMS = {"claim", "claim-all", "collect", "open", "spin"}
JOINS = {"join", "jointeam", "check-it-out", "lets-go", "start", "play-stage", "go"}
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


def owner_of(popup):
    for prefix, owner in OWNERS:
        if popup and popup.startswith(prefix):
            return owner
    return None


class Tally:
    """For each event: the popups seen, and whether the player joined and claimed."""

    def __init__(self):
        self.seen = collections.defaultdict(set)
        self.joined = set()
        self.claimed = set()

    def note(self, popup, button=None):
        owner = owner_of(popup)
        if not owner:
            return
        self.seen[owner].add(popup)
        if button in JOINS:
            self.joined.add(owner)
        if button in CLAIMS:
            self.claimed.add(owner)

    def missing(self, events=EVERY_EVENT):
        """What an event did not let the player do yet, as readable lines."""
        lines = []
        for event in events:
            gaps = [what for what, done in (("reached", event in self.seen), ("joined", event in self.joined),
                                            ("claimed", event in self.claimed)) if not done]
            if gaps:
                lines.append(f"{event}: not {' or '.join(gaps)}")
        return lines

    def summary(self):
        return ", ".join(f"{event} ({' '.join(sorted(self.seen[event]))})" + (" joined" if event in self.joined else "") +
                         (" claimed" if event in self.claimed else "") for event in EVERY_EVENT if event in self.seen)


def tappable(state, names):
    """The first of the names that is a button the player can tap now."""
    buttons = {b["name"]: b for b in state["buttons"] if b["enabled"] and not b["covered"]}
    return next((name for name in names if name in buttons), None)


def sweep(game, tally, draw=()):
    """Says yes to every popup that is open until none is; a level it leads into is played out."""
    for _ in range(MOST_TAPS):
        state = game.do("state")
        popup = state["popup"]
        if state["scene"] == "GameplayScene" and not popup:
            if tappable(state, ["pause"]):
                play_out(game)
                continue
            game.do("wait 1")
            continue
        if not popup:
            return
        tally.note(popup)
        button = tappable(state, ACCEPT) if owner_of(popup) else None  # the rest is declined, the way home
        if button:
            tally.note(popup, button)
            game.do(f"tap #{button}", "wait 1.5", *draw)
            continue
        button = tappable(state, DECLINE)
        if not button:
            game.do("home")
            return
        game.do(f"tap #{button}", "wait 1")
    game.do("home")


def play_out(game):
    from drive import trial
    try:
        game.do("match all")
    except trial.Failure as failure:
        if "play ended" not in str(failure):
            raise
    game.do("wait 3")


def visit_events(game, tally, draw=()):
    """From the menu, opens each event that shows its button there, and then the pages with events on them."""
    game.do("home")
    sweep(game, tally, draw)
    for name in EVENT_BUTTONS:
        state = game.do("home", "state")
        if tappable(state, [name]):
            game.do(f"tap #{name}", "wait 1.5", *draw)
            sweep(game, tally, draw)
    for tab, buttons in PAGES.items():
        for button in buttons:
            state = game.do("home", f"tap #{tab}", "wait 1.5", "state")
            if tappable(state, [button]):
                game.do(f"tap #{button}", "wait 1.5", *draw)
                sweep(game, tally, draw)
    game.do("home")


def join_a_team(game, tally):
    """Joins the first open team the team page suggests. True once the player is in one."""
    state = game.do("home", "tap #tab-team", "wait 2", "state")
    joins = [b["name"] for b in state["buttons"] if re.fullmatch(r"join-.*", b["name"]) and b["enabled"]]
    for join in joins:
        game.do(f"tap #{join}", "wait 2")
        sweep(game, tally)
        state = game.do("home", "tap #tab-team", "wait 2", "state")
        if not any(re.fullmatch(r"join-.*", b["name"]) for b in state["buttons"]):
            tally.seen["team"].add("joined")
            tally.joined.add("team")
            game.do("home")
            return True
    game.do("home")
    return False
