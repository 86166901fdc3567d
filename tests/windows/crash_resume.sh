#!/usr/bin/env bash
# A game survives a crash: the real program, driven through its windows by a seeded random host,
# is killed with SIGKILL at a random moment, twenty times in a row; each time a fresh start asks
# "Продолжить прерванную игру?", Return answers "Продолжить", and the game the new program holds
# (as it writes it at once) equals the game written last before the kill (the save, its clock as
# the journal beside it last had it): the names typed, registered and on the console, whether
# the start's moves still stand, scores, token boxes, places, the time within a second; paused
# (so no move is offered), and no label or button of the older formats written; the same game
# id, start, length, finish times and
# (within a second) seconds played for the results history.
#   Replay: PELUNDA_SEED=<n> bash crash_resume.sh <pelunda>
source "$(dirname "$0")/lib/harness.bash"
source "$(dirname "$0")/lib/crash.bash"
crash_rounds_begin 20

resume_game() {
    continue_after_kill
    # Every write renames a new file over the old one: a new inode.
    poll 10 bash -c "[ \"\$(stat -c %i '$SAVE')\" != '$inode' ]" ||
        round_fail "nothing written after 'Продолжить'"
    python3 - "$WORK/before.json" "$SAVE" "$WORK/before.clock" <<'PY' || round_fail "the resumed game differs"
import json, sys
before = json.load(open(sys.argv[1]))
after = json.load(open(sys.argv[2]))
b, a = before["game"], after["game"]
# The clock as the disk held it: the journal's last whole line of the save's key, if any.
with open(sys.argv[3], "rb") as journal:
    lines = journal.read().split(b"\n")[:-1]
for raw in reversed(lines):
    try:
        line = json.loads(raw)
    except ValueError:
        continue
    if isinstance(line, dict) and line.get("key") == before.get("clock"):
        b["time"], b["play"]["secondsPlayed"] = line["time"], line["played"]
        break
faults = []
def same(key, x, y):
    if x != y:
        faults.append(f"{key}: {x!r} before the kill, {y!r} resumed")
for key in ("board", "points", "tokenSize", "teamPlace", "teamsInGame", "places", "fullScreen"):
    same(key, b[key], a[key])
if abs(b["time"] - a["time"]) > 1:
    same("time", b["time"], a["time"])
same("phase", "paused", a["phase"])
same("the pause written apart", False, "paused" in a)
for t, (sb, sa) in enumerate(zip(b["slots"], a["slots"])):
    for key in ("typed", "registered", "registeredName", "consoleName", "startMoves", "score",
                "circle", "moves"):
        same(f"slot {t} {key}", sb[key], sa[key])
    for key in ("nameBox", "nameLabel", "resultLabel", "buttons"):
        same(f"slot {t} {key} written", False, key in sa)
    # A name registered by clicks holds no line break: no place text went into it.
    same(f"slot {t} names", False, "\n" in sa["registeredName"] + sa["consoleName"])
same("undo history length", len(before["undo"]), len(after["undo"]))
# What the results history will record: the same game, start, length and finish times.
bp, ap = b["play"], a["play"]
for key in ("id", "startedAt", "minutes", "finishedAfter"):
    same(f"play {key}", bp[key], ap[key])
if abs(bp["secondsPlayed"] - ap["secondsPlayed"]) > 1:
    same("play secondsPlayed", bp["secondsPlayed"], ap["secondsPlayed"])
for line in faults:
    print(line, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
    at 0.30 0.90   # "Продолжить игру"
    poll 5 phase_is running || round_fail "the game did not go on"
}

began=$(date +%s)
for round in $(seq 1 "$ROUNDS"); do
    seed=$((BASE_SEED + round))
    RANDOM=$seed
    if [ "$round" = 1 ] || ! { phase_is running || phase_is paused; }; then
        new_game
    else
        resume_game
    fi
    # A few moves of random teams (a hidden button takes the click and does nothing), a pause
    # now and then, and the kill at a random moment, often while a token moves.
    for _ in $(seq $((RANDOM % 4 + 1))); do
        slot=$((RANDOM % 3))
        ks=(0 1 2 4)
        at "$(panel_x "$slot" "${ks[$((RANDOM % 4))]}")" "$(panel_y "$slot" 0.15)"
        [ $((RANDOM % 8)) = 0 ] && at 0.30 0.90
        sleep "0.$((RANDOM % 6))"
    done
    sleep "0.$((RANDOM % 10))"
    kill_app
    cp "$SAVE" "$WORK/before.json"
    cp "$JOURNAL" "$WORK/before.clock" 2>/dev/null || : >"$WORK/before.clock"
    inode="$(stat -c %i "$SAVE")"
    echo "ok: round $round (seed $seed): killed in phase $(phase)"
done
# The last kill, resumed once more.
round=$((ROUNDS + 1))
seed=$((BASE_SEED + round))
if phase_is running || phase_is paused; then
    resume_game
fi
echo "took $(( $(date +%s) - began )) s"
echo "PASS"
