#!/usr/bin/env python3
"""Instructions per whole hand of the engine benchmark, counted by callgrind.

    bench/hand_instructions.py [engine_bench] [level ...]

Counts are the same from run to run whatever else the machine is doing, so they compare two
builds better than times on a shared machine. Hands are counted as calls of Game::DealTiles.
"""
import collections
import re
import subprocess
import sys
import tempfile


def per_hand(bench, level):
    with tempfile.NamedTemporaryFile(suffix=".callgrind") as out:
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out.name}",
                        "--toggle-collect=*WholeHands*", bench,
                        f"--benchmark_filter=WholeHandSeeded/level:{level}$", "--benchmark_min_time=0.2"],
                       check=True, capture_output=True)
        names, calls, total, callee = {}, collections.Counter(), 0, None
        for line in open(out.name):
            m = re.match(r"^(c?)fn=\((\d+)\)(?: (.*))?", line)
            if m:
                if m.group(3):
                    names[m.group(2)] = m.group(3)
                if m.group(1):
                    callee = m.group(2)
            elif line.startswith("calls="):
                calls[callee] += int(line.split("=")[1].split()[0])
            elif line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
    hands = sum(n for k, n in calls.items() if "Game::DealTiles" in names.get(k, ""))
    return total / hands, hands


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench/engine_bench"
    for level in sys.argv[2:] or ["1", "2", "3"]:
        instructions, hands = per_hand(bench, level)
        print(f"level {level}: {instructions:,.0f} instructions a hand ({hands} hands)")


if __name__ == "__main__":
    main()
