#!/usr/bin/env bash
# setup.sh for a user who is not root: without a usable sudo it names what is missing and the
# command that installs it as root, and stops; with sudo it installs quietly, the front end given
# to apt itself (sudo drops the caller's environment).
source "$(dirname "$0")/common.sh"
absent=corvanda-absent-package
nosudo=$(path_without_sudo)

# A sudo that behaves as the real one does for each case; every call is recorded.
make_sudo() {  # refuse | allow
  cat >"$scratch/bin/sudo" <<FAKE
#!/bin/bash
echo "sudo \$*" >>"$scratch/calls"
if [ "$1" = refuse ]; then
  [ "\$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }
  echo "\$(id -un) is not in the sudoers file.  This incident will be reported." >&2; exit 1
fi
[ "\$1" = -n ] && shift
[ "\$1" = -v ] && exit 0
exec env -i PATH="\$PATH" "\$@"   # env_reset: the caller's variables do not pass
FAKE
  chmod +x "$scratch/bin/sudo"
}
# An apt-get that records what reaches it, prints as much as the real one, and fails when told.
make_apt() {  # ok | fail
  cat >"$scratch/bin/apt-get" <<FAKE
#!/bin/bash
echo "apt-get \$* DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-unset}" >>"$scratch/calls"
for i in \$(seq 200); do echo "Unpacking something \$i ..."; done
if [ "$1" = fail ] && [ "\$*" != "\${*/install/}" ]; then echo "E: Unable to locate package $absent"; exit 100; fi
exit 0
FAKE
  chmod +x "$scratch/bin/apt-get"
}

# case: sudo, a terminal, apt-get, expected status, what the output must hold, what apt-get must
# be given
cases=(
  "none|no|ok|1|sudo is not installed|"
  "refuse|no|ok|1|sudo needs a password and there is no terminal|"
  "refuse|yes|ok|1|(sudo refused)|"
  "allow|no|ok|0|installing the missing Debian packages: $absent|install -y --no-install-recommends $absent DEBIAN_FRONTEND=noninteractive"
  "allow|no|fail|1|E: Unable to locate package $absent|install -y --no-install-recommends $absent DEBIAN_FRONTEND=noninteractive"
)
for c in "${cases[@]}"; do
  IFS='|' read -r sudo terminal apt status message given <<<"$c"
  name="sudo $sudo, terminal $terminal, apt $apt"
  rm -f "$scratch/bin/sudo" "$scratch/calls" "$scratch/tree/build/logs/setup-game.log"
  [ "$sudo" = none ] || make_sudo "$sudo"
  make_apt "$apt"
  run=("$scratch/tree/scripts/setup.sh" game)
  # script(1) gives the run a terminal of its own, where sudo would ask for the password.
  [ "$terminal" = yes ] && run=(script -qec "${run[*]}" /dev/null)
  rc=0
  out=$(as_user env PATH="$nosudo" CORVANDA_EXTRA_PACKAGES=$absent DEBIAN_FRONTEND=noninteractive \
        "${run[@]}" 2>&1 | tr -d '\r'; exit "${PIPESTATUS[0]}") || rc=$?
  calls=$(cat "$scratch/calls" 2>/dev/null || true)
  [ "$rc" -eq "$status" ] || fail "$name: status $rc, expected $status; output: $out"
  expect_in "$name" "$out" "$message"
  if [ "$status" -ne 0 ] && [ "$sudo" != allow ]; then
    # One sentence, after sudo's own refusal if any: the missing package, and the command that
    # installs it as root.
    [ "$(grep -vc "sudoers file" <<<"$out")" -eq 1 ] || fail "$name: more than one line: $out"
    expect_in "$name" "$(tail -n 1 <<<"$out")" "install them as root with: apt-get update && apt-get install --no-install-recommends $absent"
    expect_not_in "$name" "$calls" "apt-get"
  fi
  if [ -n "$given" ]; then
    expect_in "$name" "$calls" "$given"
    expect_in "$name" "$calls" "apt-get -q -o Dpkg::Use-Pty=0 -o DPkg::Lock::Timeout=600 update"
    # apt's own output stays in the log unless apt fails; then its end is shown.
    [ "$(wc -l <<<"$out")" -le 30 ] || fail "$name: $(wc -l <<<"$out") lines of output"
    [ "$apt" = fail ] || expect_not_in "$name" "$out" "Unpacking"
    grep -q "Unpacking something 200" "$scratch/tree/build/logs/setup-game.log" || fail "$name: apt's output not in the log"
  fi
done

# Nothing missing: nothing printed, nothing asked of sudo or apt.
rm -f "$scratch/calls"
out=$(as_user env PATH="$nosudo" "$scratch/tree/scripts/setup.sh" game 2>&1) || fail "nothing missing: status $?: $out"
[ -z "$out" ] || fail "nothing missing: printed $out"
[ ! -e "$scratch/calls" ] || fail "nothing missing: called $(cat "$scratch/calls")"
finish
