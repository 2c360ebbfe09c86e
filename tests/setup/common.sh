# Sourced by the set-up script checks: a scratch copy of the scripts, run as a user who is not root.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tree/scripts" "$scratch/bin"
cp "$source_dir"/scripts/*.sh "$scratch/tree/scripts/"
cp "$source_dir/CMakePresets.json" "$scratch/tree/"
failures=0

# A PATH like the machine's, less sudo: every program of /usr/bin and /bin but that one, linked
# into one folder, and the scratch bin (fakes) in front.
path_without_sudo() {
  mkdir -p "$scratch/nosudo"
  local f name
  for f in /usr/local/bin/* /usr/bin/* /bin/*; do
    name=${f##*/}
    [ "$name" = sudo ] || [ -e "$scratch/nosudo/$name" ] || ln -s "$f" "$scratch/nosudo/$name"
  done
  echo "$scratch/bin:$scratch/nosudo"
}

# as_user COMMAND...: COMMAND as nobody when this runs as root, as oneself otherwise; never with a
# controlling terminal, as under CI or cron.
as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$scratch"
    setsid -w setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    setsid -w "$@"
  fi
}

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_in() {  # what, text, needle
  grep -qF -- "$3" <<<"$2" || fail "$1: expected \"$3\" in: $2"
}
expect_not_in() {
  ! grep -qF -- "$3" <<<"$2" || fail "$1: did not expect \"$3\" in: $2"
}
finish() {
  [ $failures -eq 0 ] && echo "all cases passed"
  exit $((failures > 0))
}
