#!/bin/sh
# Starts the installed app with one of the game's links, as the desktop does through the launcher entry, then hands it
# one more and a foreign link from later starts. Run it under an X server: start_with_link.sh PREFIX
set -u
prefix=$1
home=$prefix/link-home
rm -rf "$home"
mkdir -p "$home"
# Short, as a socket's name must be; mktemp makes it the user's alone.
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$run" XDG_DATA_DIRS="$prefix/share" PATH="$prefix/bin:$PATH"
export ALSOFT_DRIVERS=null
log=$home/.local/state/orlimar/orlimar.log

fail() {
  echo "$1" >&2
  [ -f "$log" ] && cat "$log" >&2
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  exit 1
}

# As the desktop does: the entry that it finds for the link's scheme, and its command with the link for %u.
entry=$prefix/share/applications/orlimar.desktop
if command -v gio >/dev/null; then
  gio mime x-scheme-handler/orlimar | grep -q "orlimar.desktop" || fail "The desktop has no handler for the game's links"
fi
start=$(sed -n 's/^Exec=//p' "$entry" | sed 's|%u|orlimar://orlimar.example/invite|')
$start &
app=$!
tries=0
until [ -S "$(ls -d "$run"/orlimar/link-* 2>/dev/null | head -n 1)" ]; do
  tries=$((tries + 1))
  [ $tries -lt 600 ] || fail "The app started with a link never listened for more"
  sleep 0.1
done

answer=$(timeout 10 orlimar "orlimar://orlimar.example/?roomid=AB12CD") || fail "A later start with a link did not end at once"
[ "$answer" = "Orlimar is already running, and has the link." ] || fail "A later start said: $answer"
# A foreign link is refused by the later start itself, rather than handed over and dropped there.
answer=$(timeout 10 orlimar "orlimar://elsewhere.example/invite" 2>&1) && fail "A later start took a foreign link: $answer"
case $answer in
*"not one of the game's invitation links"*) ;;
*) fail "A later start with a foreign link said: $answer" ;;
esac
sleep 1
grep -q 'Ignored' "$log" && fail "The running app was handed a link it had to ignore"
kill -TERM "$app"
wait "$app" || fail "The app did not quit cleanly"
