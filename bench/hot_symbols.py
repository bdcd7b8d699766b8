#!/usr/bin/env python3
"""Writes src/hot_symbols.txt: the functions that a game really runs, for the linker to lay out
side by side.

The kernel maps a program's code into memory 64 KB around every page that is touched, so code
that runs scattered over the whole binary keeps most of it resident. Linked with lld, the
program puts the functions named in src/hot_symbols.txt first, in that order: those of a whole
game in plain text (the walkthrough), then those that only the full screen runs.

    bench/hot_symbols.py BUILD_DIR

BUILD_DIR holds molverane-kob and KOB.000. Run it again when the code has changed a lot; a
stale list only costs memory, never correctness.
"""
import argparse
import os
import re
import sys
import tempfile

import bench

SOURCE = os.path.dirname(bench.HERE)


def functions_run(out_file):
    """The mangled names of the functions that callgrind saw run, in the order it lists them."""
    names = []
    with open(out_file, encoding="utf-8", errors="replace") as f:
        for line in f:
            match = re.match(r"c?fn=\(\d+\) (.+)", line.rstrip("\n"))
            if not match:
                continue
            name = re.sub(r"'\d+$", "", match.group(1))  # callgrind's mark of a recursion
            if name.startswith("0x") or name.startswith("("):  # no symbol, or "(below main)"
                continue
            names.append(name)
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build directory with molverane-kob and KOB.000")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    program = [os.path.join(build, "molverane-kob")]
    # Mangled names are what the linker matches.
    bench.callgrind_prefix = lambda out_file: [
        "valgrind", "--tool=callgrind", "--demangle=no", "--callgrind-out-file=" + out_file]
    walkthrough = bench.read_lines(os.path.join(bench.HERE, "walkthrough.txt"))
    commands = bench.read_lines(os.path.join(bench.HERE, "commands.txt"))
    ordered = []
    with tempfile.TemporaryDirectory() as scratch:
        out_file = os.path.join(scratch, "callgrind.out")
        text = "b\n" + "".join(c + "\n" for c in walkthrough)
        bench.run_piped(program + ["--plain", "--seed", "1"], text, build, True, scratch)
        ordered += functions_run(out_file)
        bench.run_terminal(program + ["--seed", "1"], ["b", "\r"], commands, build, True, scratch)
        ordered += functions_run(out_file)
    seen = set()
    unique = [n for n in ordered if not (n in seen or seen.add(n))]
    with open(os.path.join(SOURCE, "src", "hot_symbols.txt"), "w", encoding="utf-8") as f:
        f.write("".join(n + "\n" for n in unique))
    print("%d functions written to src/hot_symbols.txt" % len(unique), file=sys.stderr)


if __name__ == "__main__":
    main()
