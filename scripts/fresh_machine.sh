#!/usr/bin/env bash
# Does what a newcomer does, on a machine that has nothing: makes a bare Debian 12 tree
# (debootstrap --variant=minbase), clones the commit under test into it and runs the README's two
# commands there as root: scripts/run.sh, ended once its window shows on a private Xvfb, then
# scripts/test.sh. Prints one line per stage with its time and removes the tree.
#   scripts/fresh_machine.sh [COMMIT]   (default: HEAD of this repository)
# Needs root and the Debian mirror the machine's own apt sources name; where either is missing it
# says so and fails, since passing without having looked would prove nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/fresh_machine.sh [COMMIT]   (as root; default COMMIT: HEAD)"; }
case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  -*) echo "fresh_machine.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "fresh_machine.sh: one commit at most, not $#" >&2; usage >&2; exit 2; }
fail() { echo "fresh_machine.sh: $*" >&2; exit 1; }
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}") || fail "no commit ${1:-HEAD} in this repository"

[ "$(id -u)" -eq 0 ] || fail "making a Debian tree needs root (debootstrap, chroot, mount); this is $(id -un)"
# Everything mounted into the tree lives in a mount namespace of this script's own, so it goes
# when the script does, however it ends, and never shows on the host.
if [ -z "${CORVANDA_FRESH_NAMESPACE:-}" ]; then
  CORVANDA_FRESH_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$commit"
fi

# The mirror this machine already uses for bookworm, from its one-line or deb822 sources.
mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '$1 == "deb" && $3 == "bookworm" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         { uri = ""; bookworm = 0
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^URIs:/) { split($i, f, /[ \t]+/); uri = f[2] }
             if ($i ~ /^Suites:/ && $i ~ /[ \t]bookworm([ \t]|$)/) bookworm = 1
           }
           if (uri != "" && bookworm) { print uri; exit } }' "$file"
  done
}
url=$(mirror | head -n1)
[ -n "$url" ] || fail "no Debian bookworm mirror in this machine's apt sources (/etc/apt/sources.list*)"

host_packages=(debootstrap xvfb x11-utils)
missing=()
for p in "${host_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600 install -y --no-install-recommends \
    "${missing[@]}" >/dev/null 2>&1 || fail "could not install ${missing[*]} on this machine"
fi

tree=$(mktemp -d /var/tmp/corvanda-fresh.XXXXXX)
chmod 755 "$tree"  # a machine's root folder; the tests run some commands as another user
logs=$(mktemp -d /var/tmp/corvanda-fresh-logs.XXXXXX)
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  # Whatever was mounted into the tree goes first, so removing it can never reach the host.
  umount -R "$tree" 2>/dev/null || true
  if grep -q " $tree[/ ]" /proc/self/mounts; then
    echo "fresh_machine.sh: $tree still has mounts; left in place" >&2
  else
    rm -rf --one-file-system "$tree"
  fi
  rm -rf "$logs"
}
trap cleanup EXIT

# line TITLE SECONDS-AT-START [STATUS]: one stage's line, with its time.
line() { printf 'fresh machine: %-44s %s, %4d s\n' "$1" "${3:-ok}" $((SECONDS - $2)); }
# show LOG: the end of a failed stage's log.
show() { tail -n "${2:-60}" "$1" | sed 's/^/    /'; }

start=$SECONDS
if ! debootstrap --variant=minbase bookworm "$tree" "$url" >"$logs/debootstrap.log" 2>&1; then
  line "making a bare Debian 12 tree" "$start" FAILED
  show "$logs/debootstrap.log"
  exit 1
fi
line "making a bare Debian 12 tree" "$start"

start=$SECONDS
git clone -q --no-hardlinks "$PWD" "$tree/root/corvanda"
git -C "$tree/root/corvanda" checkout -q "$commit"
rm -rf "$tree/root/corvanda/.git"
line "cloning ${commit:0:12} into it" "$start"

# The tree a mount of its own, so that one umount -R takes everything mounted inside it.
mount --bind "$tree" "$tree"
mount -t proc proc "$tree/proc"
mount -t sysfs sys "$tree/sys"
mount -t tmpfs -o mode=1777 shm "$tree/dev/shm"
# Terminals of the tree's own (the set-up tests give sudo one with script).
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$tree/dev/pts"
mount --bind "$tree/dev/pts/ptmx" "$tree/dev/ptmx"

# in_tree COMMAND: a root login's clean environment inside the tree, nothing of this shell's.
in_tree() {
  chroot "$tree" /usr/bin/env -i HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

installed() { chroot "$tree" dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed'; }
echo "fresh machine: $(installed) packages in the bare tree"

# The window is shown on a server outside the tree; the game reaches it through X's abstract
# socket, which a chroot shares, so nothing for it is installed inside.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$logs/display" 2>"$logs/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do [ -s "$logs/display" ] && break; kill -0 "$xvfb" 2>/dev/null || break; sleep 0.05; done
[ -s "$logs/display" ] || { show "$logs/xvfb.log"; fail "Xvfb did not start on this machine"; }
display=":$(head -n1 "$logs/display")"

start=$SECONDS
in_tree env DISPLAY="$display" bash -c 'cd /root/corvanda && exec scripts/run.sh' >"$logs/run.log" 2>&1 &
game=$!
shown=0
while kill -0 "$game" 2>/dev/null; do
  if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '"Corvanda'; then shown=1; break; fi
  sleep 1
done
if [ $shown = 0 ]; then
  game=""
  line "scripts/run.sh: window" "$start" FAILED
  show "$logs/run.log"
  exit 1
fi
kill "$game"; wait "$game" 2>/dev/null || true; game=""
kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=""
line "scripts/run.sh: installed, built, window shown" "$start"
echo "fresh machine: $(installed) packages in the tree after scripts/run.sh"

start=$SECONDS
status=0
in_tree bash -c 'cd /root/corvanda && exec scripts/test.sh' >"$logs/test.log" 2>&1 || status=$?
sed 's/^/    /' "$logs/test.log"
if [ $status -ne 0 ]; then
  line "scripts/test.sh" "$start" "FAILED (status $status)"
  exit 1
fi
line "scripts/test.sh: every test passed" "$start"
echo "fresh machine: $(installed) packages in the tree after scripts/test.sh"
