# Sourced by the end-to-end runs: steps, waiting, and driving the program's windows with xdotool.
# Expects $program_pid (the program's process) and $shots (the screenshot folder) to be set by the
# time a window is looked for or photographed.

step() { echo "e2e: $*"; }
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }

# wait_for <what> <command...>: retries the command for up to 20 s until it succeeds.
wait_for() {
  local what=$1; shift
  for _ in $(seq 1 200); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

# xdotool gives up with BadWindow when a window disappears while it walks the tree (a message box
# that just closed): every search is retried until one walk gets through. Titles are compared here,
# not by xdotool's regular expressions, which do not handle UTF-8 titles.
search() {
  local out
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    if out=$(xdotool search --onlyvisible --pid "$program_pid" --name '.*' 2>/dev/null); then
      echo "$out"
      return 0
    fi
    sleep 0.05
  done
  return 0
}
visible_windows() { search | sort; }
# The first visible window of the program whose title contains $1.
window_named() {
  local w title
  for w in $(search); do
    title=$(xdotool getwindowname "$w" 2>/dev/null) || continue
    if [[ "$title" == *"$1"* ]]; then
      echo "$w"
      return 0
    fi
  done
  return 0
}
has_window_named() { [ -n "$(window_named "$1")" ]; }

# Answers the message box that is showing: <key> is Return (the default button) or Escape (No).
# On a loaded machine a key can reach the box before it has the focus: the key is sent again until
# the box closes.
answer_box() {
  local key=$1
  box=""
  find_box() { box=$(window_named '信息'); [ -n "$box" ]; }
  wait_for "a message box" find_box
  box_gone() { ! search | grep -qx "$box"; }
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    sleep 0.2
    box_gone && return 0
    xdotool key --clearmodifiers "$key"
    for _ in $(seq 1 40); do
      box_gone && return 0
      sleep 0.1
    done
  done
  fail "timed out waiting for the message box to close"
}

click_at() {  # click_at <window> <x> <y> [repeat]
  xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click --repeat "${4:-1}" --delay 120 1
}

shot() { import -window "$1" "$shots/$2.png" && step "screenshot $shots/$2.png"; }

# xvfb-run can start its command before the server accepts connections, which shows on a loaded
# machine: nothing goes to the display before it answers.
wait_for "the X server on $DISPLAY" xdotool getdisplaygeometry
