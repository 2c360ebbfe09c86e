#!/usr/bin/env bash
# What each set-up installs: playing needs no test tool, testing needs everything playing does,
# nothing unused is installed; and the release build finds nothing outside the game's packages.
source "$(dirname "$0")/common.sh"
setup=$source_dir/scripts/setup.sh
game=$("$setup" --list game)
package=$("$setup" --list package)
test=$("$setup" --list test)

for p in cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-multimedia-dev fonts-liberation2; do
  expect_in "game" "$game" "$p"
done
for p in clang-14 libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev appstream man-db desktop-file-utils; do
  grep -qx -- "$p" <<<"$game" && fail "the game's set-up installs the test tool $p"
  grep -qx -- "$p" <<<"$test" || fail "the test set-up lacks $p"
done
for p in qt6-tools-dev qt6-tools-dev-tools; do
  grep -qx -- "$p" <<<"$game$test$package" && fail "$p is installed, and no build file uses it"
done
for p in $game; do
  grep -qx -- "$p" <<<"$test" || fail "the test set-up lacks $p, which the game needs"
  grep -qx -- "$p" <<<"$package" || fail "the package set-up lacks $p, which the game needs"
done
grep -qx dpkg-dev <<<"$package" || fail "the package set-up lacks dpkg-dev (dpkg-shlibdeps)"
grep -qx file <<<"$package" || fail "the package set-up lacks file, which cpack's Debian generator runs"

# Configure the release preset in a scratch folder: every package file it finds (the compiler,
# ninja, each *_DIR of a CMake package) must come from the game's packages or what they depend on.
build=$scratch/release
cmake -S "$source_dir" --preset release -B "$build" >"$scratch/configure.log" 2>&1 \
  || { cat "$scratch/configure.log"; fail "the release preset does not configure"; finish; }
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances $game 2>/dev/null | grep -v '^ ' | sed 's/:.*//' | sort -u)
# A CMake package is known by its config file; a folder alone may belong to several packages.
found=$(sed -n -E 's/^(CMAKE_CXX_COMPILER|CMAKE_MAKE_PROGRAM):[A-Z]+=(\/usr\/.*)$/\2/p' "$build/CMakeCache.txt")
for dir in $(sed -n -E 's/^[A-Za-z0-9_]+_DIR:PATH=(\/usr\/.*)$/\1/p' "$build/CMakeCache.txt"); do
  found+=" $(ls "$dir"/*Config.cmake "$dir"/*-config.cmake 2>/dev/null | head -1 || true)"
done
[ "$(wc -w <<<"$found")" -ge 4 ] || fail "too little found in the release build's cache: $found"
for f in $found; do
  owner=$(dpkg -S "$(realpath "$f")" 2>/dev/null | sed 's/:.*//') || true
  [ -n "$owner" ] || { fail "$f belongs to no package"; continue; }
  grep -qx -- "$owner" <<<"$closure" || fail "the release build uses $f, from $owner, which the game's set-up does not install"
done
for v in GTest_DIR benchmark_DIR; do
  grep -q "^$v:.*=/" "$build/CMakeCache.txt" && fail "the release build looks for $v"
done
finish
