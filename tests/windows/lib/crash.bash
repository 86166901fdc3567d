# Shared by the real-window tests that kill the program with SIGKILL, after lib/harness.bash:
# one per-user home for every start, a seeded random host, the save file read back, a new game
# of three teams by clicks, the kill, and the question of the next start answered.

# crash_rounds_begin ROUNDS: a display and the settings of a run of ROUNDS rounds (or
# PELUNDA_CRASH_ROUNDS), whose seeds follow PELUNDA_SEED (or the time), printed for a replay.
crash_rounds_begin() {
    start_display 1600x900
    ROUNDS="${PELUNDA_CRASH_ROUNDS:-$1}"
    BASE_SEED="${PELUNDA_SEED:-$(date +%s)}"
    echo "seed $BASE_SEED"
}
KEEP_APP_HOME=1
SAVE="$(save_file)"
# The clock's journal beside the save: its seconds since the save was last written whole.
JOURNAL="${SAVE%.json}.clock"
QUESTION_TITLE="Пелунда — сохранённая игра"

round_fail() { fail "round $round (seed $seed): $* (program: $(tail -n3 "$WORK/app.err" 2>/dev/null))"; }

# Team panels: slot s in column s/5 + 1 (40/30/30 %), row s % 5 (20 % each); in a panel the
# name row, then five buttons of 20 % each.
panel_x() { awk -v s="$1" -v k="$2" 'BEGIN {printf "%.3f", (s < 5 ? 0.40 : 0.70) + 0.30 * (k + 0.5) / 5}'; }
panel_y() { awk -v s="$1" -v r="$2" 'BEGIN {printf "%.3f", (s % 5) * 0.2 + r}'; }

# new_game: a fresh home, the program started, three teams registered by clicks, 5 minutes and
# the start; each step seen in the save.
new_game() {
    rm -rf "$WORK/home"
    start_app
    control="$(window_id "$CONTROL_TITLE")"
    sleep 0.5
    local names=(Sovy Ezhi Lisy)
    for s in 0 1 2; do
        at "$(panel_x "$s" 2)" "$(panel_y "$s" 0.05)"
        xdotool type --delay 15 "${names[$s]}"
        at "$(panel_x "$s" 2)" "$(panel_y "$s" 0.15)"
    done
    poll 5 saved_has '"teamsInGame":3' || round_fail "the teams were not saved"
    at 0.385 0.45  # the spinner's up arrow: 5 minutes
    poll 5 saved_has '"minutes":5' || round_fail "the minutes were not set"
    at 0.20 0.90   # "Начать игру"
    poll 5 phase_is running || round_fail "the game did not start"
}

# continue_after_kill [WHEN]: the program started again; its question about the game it finds
# must show (WHEN, if given, goes into the fault), and Return answers "Продолжить".
continue_after_kill() {
    start_app
    control="$(window_id "$CONTROL_TITLE")"
    local question
    question="$(viewable_window "$QUESTION_TITLE")" || round_fail "no question${1:+ $1}"
    # A key sent to a window (--window) is never let go, and the server repeats it: press and
    # release it for real, on the activated question.
    xdotool windowactivate --sync "$question" 2>/dev/null || true
    xdotool key Return
}
