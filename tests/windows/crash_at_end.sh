#!/usr/bin/env bash
# The end survives a crash: the real program, driven through its windows, is killed with SIGKILL
# at a random moment just after "Закончить игру" (during the end, while the results history is
# written, or after it), several rounds of a new game each. After each kill the results history
# must hold the game as it was played, once: when the save holds the end, its row equals the
# saved game (the same id, minutes, seconds played, each team's name, final point, place and
# finish time); when it does not, the next start offers the game, it is resumed and ended again, and
# then the one row is that end's.
#   Replay: PELUNDA_SEED=<n> bash crash_at_end.sh <pelunda>; PELUNDA_CRASH_ROUNDS=<n> rounds.
source "$(dirname "$0")/lib/harness.bash"
source "$(dirname "$0")/lib/crash.bash"
crash_rounds_begin 8
HISTORY="$WORK/home/data/pelunda/history.sqlite"

# game_key: the saved game's id (checked to be one, as it goes into a query).
game_key() {
    local key
    key="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["game"]["play"]["id"])' "$SAVE")"
    [[ "$key" =~ ^[0-9a-f-]+$ ]] || round_fail "the save's game id is '$key'"
    echo "$key"
}

# rows_of_game: how many rows the history holds for the saved game's id.
rows_of_game() {
    local key
    key="$(game_key)"
    [ -f "$HISTORY" ] || { echo 0; return; }
    # A kill after the file is made and before its first tables leaves it empty: no rows yet.
    [ "$(sqlite3 "$HISTORY" "SELECT COUNT(*) FROM sqlite_master WHERE name = 'games'")" = 1 ] ||
        { echo 0; return; }
    sqlite3 "$HISTORY" "SELECT COUNT(*) FROM games WHERE game_key = '$key'"
}

# row_is_the_save: the history's one row of the saved (finished) game equals the game. The
# history is opened as the program opens it, not read-only, so that SQLite may first roll back
# whatever a kill left in its journal.
row_is_the_save() {
    local key
    key="$(game_key)"
    [ "$(rows_of_game)" = 1 ] || { echo "$(rows_of_game) rows for the game, not one" >&2; return 1; }
    sqlite3 -json "$HISTORY" "SELECT g.minutes, g.seconds_played, t.slot, t.name, t.final_point,
        t.place, t.finished_after_seconds FROM games g JOIN teams t ON t.game_id = g.id
        WHERE g.game_key = '$key'" >"$WORK/row.json"
    python3 - "$SAVE" "$WORK/row.json" <<'PY'
import json, sys
game = json.load(open(sys.argv[1]))["game"]
play = game["play"]
teams = json.load(open(sys.argv[2]))
places = {team: place for team, place in game["places"]}
faults = []
if len(teams) != game["teamsInGame"]:
    faults.append(f"{len(teams)} teams in the row, {game['teamsInGame']} played")
for row in teams:
    slot = row["slot"]
    if row["minutes"] != play["minutes"]:
        faults.append(f"minutes {row['minutes']}, the game's {play['minutes']}")
    if abs(row["seconds_played"] - play["secondsPlayed"]) > 1:
        faults.append(f"seconds played {row['seconds_played']}, the game's {play['secondsPlayed']}")
    if row["name"] != game["slots"][slot]["consoleName"]:
        faults.append(f"slot {slot}: name {row['name']!r}, the game's {game['slots'][slot]['consoleName']!r}")
    if row["final_point"] != game["slots"][slot]["score"]:
        faults.append(f"slot {slot}: point {row['final_point']}, the game's {game['slots'][slot]['score']}")
    if row["place"] != places.get(slot):
        faults.append(f"slot {slot}: place {row['place']}, the game's {places.get(slot)}")
    if row["finished_after_seconds"] != play["finishedAfter"][slot]:
        faults.append(f"slot {slot}: finished after {row['finished_after_seconds']}, the game's {play['finishedAfter'][slot]}")
for line in faults:
    print(line, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
}

# end_game: "Закончить игру" by its key, F4, in the control window.
end_game() {
    xdotool windowactivate --sync "$control" 2>/dev/null || true
    xdotool key F4
}

delays=(0 0.005 0.01 0.02 0.04 0.08 0.15 0.3)
began=$(date +%s)
for round in $(seq 1 "$ROUNDS"); do
    seed=$((BASE_SEED + round))
    RANDOM=$seed
    new_game
    for _ in $(seq $((RANDOM % 4 + 2))); do
        slot=$((RANDOM % 3))
        ks=(0 1 2 4)
        at "$(panel_x "$slot" "${ks[$((RANDOM % 4))]}")" "$(panel_y "$slot" 0.15)"
        sleep "0.$((RANDOM % 4))"
    done
    sleep 3  # every token at rest (a bomb flight included), the last move written
    delay="${delays[$((RANDOM % ${#delays[@]}))]}"
    end_game
    sleep "$delay"
    kill_app
    killed_in="$(phase)"
    if [ "$killed_in" = finished ]; then
        row_is_the_save || round_fail "the history's row is not the game ended"
    else
        # The end did not reach the save: at most the row of that end (same game id), and the
        # game comes back to be ended again.
        [ "$(rows_of_game)" -le 1 ] || round_fail "more than one row for the game"
        continue_after_kill "after a kill in phase $killed_in"
        poll 10 phase_is paused || round_fail "the game was not resumed"
        sleep 0.6
        end_game
        poll 10 phase_is finished || round_fail "the resumed game did not end"
        kill_app
        row_is_the_save || round_fail "after the resumed game's end the history's row is not the game"
    fi
    echo "ok: round $round (seed $seed): killed ${delay} s after the end, save $killed_in; one row, the game's"
done
echo "took $(( $(date +%s) - began )) s"
echo "PASS"
