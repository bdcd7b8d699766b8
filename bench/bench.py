#!/usr/bin/env python3
"""The game's speed and footprint: start-up, the cost of a command, peak memory and a whole
scripted game, in plain text and in the full screen through a pseudo-terminal.

Instruction counts come from callgrind (they hold still on a busy machine); CPU times and peak
resident memory from the kernel's accounting of a run without valgrind. Where dfrotz and
inform6 are installed, a small reference game of our own (bench/reference.inf) is measured in
the same run and the ratios are printed; otherwise the table shows ours alone.

    bench/bench.py BUILD_DIR [--commands FILE] [--game FILE]
"""
import argparse
import fcntl
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MIB = 1024 * 1024


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]


class Run:
    """What one run cost: instructions (callgrind) or CPU seconds and peak RSS (no valgrind)."""

    def __init__(self, instructions=None, cpu=None, rss=None):
        self.instructions, self.cpu, self.rss = instructions, cpu, rss


def callgrind_prefix(out_file):
    return ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out_file]


def instructions_in(out_file):
    with open(out_file, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError("callgrind wrote no total to " + out_file)


def run_piped(argv, stdin_text, cwd, counted, scratch):
    """Runs argv with stdin_text on its input; counted: under callgrind."""
    out_file = os.path.join(scratch, "callgrind.out")
    rss_file = os.path.join(scratch, "rss")
    # GNU time reports the peak of the program itself: the kernel's own figure for a child of
    # this script would include the script's memory, copied into the child before it starts.
    full = callgrind_prefix(out_file) + argv if counted else \
        ["/usr/bin/time", "-f", "%M", "-o", rss_file] + argv
    process = subprocess.Popen(full, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    process.stdin.write(stdin_text.encode())
    process.stdin.close()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if counted:
        return Run(instructions=instructions_in(out_file))
    with open(rss_file, encoding="utf-8") as f:
        rss = int(f.read().split()[-1]) * 1024
    return Run(cpu=usage.ru_utime + usage.ru_stime, rss=rss)


def peak_rss_of(pid):
    """The peak resident memory of a running program, from the kernel's VmHWM."""
    with open("/proc/%d/status" % pid, encoding="utf-8") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) * 1024
    raise RuntimeError("no VmHWM for process %d" % pid)


class Pty:
    """A program on a pseudo-terminal of 80 x 25, typed at like a player would."""

    def __init__(self, argv, cwd, env):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.process = subprocess.Popen(argv, cwd=cwd, env=env, stdin=slave, stdout=slave,
                                        stderr=slave, start_new_session=True)
        os.close(slave)

    def settle(self, quiet, longest=120.0):
        """Reads the output until the program has been quiet for `quiet` seconds."""
        start = last = time.monotonic()
        seen = False
        while True:
            now = time.monotonic()
            if seen and now - last >= quiet:
                return
            if now - start > longest:
                raise RuntimeError("the program under the pseudo-terminal never settled")
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    data = os.read(self.master, 65536)
                except OSError:
                    return
                if not data:
                    return
                seen, last = True, time.monotonic()

    def type(self, text, quiet):
        for chunk in text:
            os.write(self.master, chunk.encode())
        self.settle(quiet)

    def finish(self):
        self.peak_rss = peak_rss_of(self.process.pid)
        self.process.send_signal(signal.SIGTERM)
        while True:  # drain the goodbye so that the program is never blocked on its output
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    if not os.read(self.master, 65536):
                        break
                except OSError:
                    break
            elif self.process.poll() is not None:
                break
        _, status, usage = os.wait4(self.process.pid, 0) if self.process.returncode is None \
            else (0, 0, None)
        os.close(self.master)
        return usage


def run_terminal(argv, start_keys, commands, cwd, counted, scratch):
    out_file = os.path.join(scratch, "callgrind.out")
    full = (callgrind_prefix(out_file) if counted else []) + argv
    env = dict(os.environ, TERM="xterm-256color", LINES="25", COLUMNS="80")
    env.pop("NO_COLOR", None)
    # A key is echoed at once; a command's reply takes longer, the more so under valgrind.
    key_quiet, reply_quiet = (0.25, 0.6) if counted else (0.05, 0.15)
    terminal = Pty(full, cwd, env)
    terminal.settle(reply_quiet * 3)
    for key in start_keys:
        terminal.type(key, reply_quiet)
    for command in commands:  # typed a key at a time, as a player types
        for key in command:
            terminal.type(key, key_quiet)
        terminal.type("\r", reply_quiet)
    usage = terminal.finish()
    if counted:
        return Run(instructions=instructions_in(out_file))
    return Run(cpu=usage.ru_utime + usage.ru_stime, rss=terminal.peak_rss)


def best_of(times, measure):
    runs = [measure() for _ in range(times)]
    return Run(cpu=min(r.cpu for r in runs), rss=max(r.rss for r in runs))


def measure_program(name, piped, terminal, startup_input, commands, whole_game):
    """Start-up, per command and peak memory for one program: a dict of figures."""
    figures = {}
    counted_start = piped(startup_input, True).instructions
    counted_all = piped(startup_input + "".join(c + "\n" for c in commands), True).instructions
    figures["start"] = counted_start
    figures["command"] = (counted_all - counted_start) / len(commands)
    timed_start = best_of(5, lambda: piped(startup_input, False))
    timed_all = best_of(5, lambda: piped(startup_input + "".join(c + "\n" for c in commands), False))
    figures["start_cpu"] = timed_start.cpu
    figures["rss"] = timed_all.rss
    if whole_game:
        text = startup_input + "".join(c + "\n" for c in whole_game)
        figures["game"] = piped(text, True).instructions
        figures["game_cpu"] = best_of(5, lambda: piped(text, False)).cpu
    if terminal:
        start = terminal([], True).instructions
        every = terminal(commands, True).instructions
        figures["screen_start"] = start
        figures["screen_command"] = (every - start) / len(commands)
        figures["screen_rss"] = terminal(commands, False).rss
    return figures


def mega(n):
    return "%.2f M" % (n / 1e6)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build directory with molverane-kob and KOB.000")
    parser.add_argument("--commands", default=os.path.join(HERE, "commands.txt"),
                        help="the commands whose average cost is measured")
    parser.add_argument("--game", default=os.path.join(HERE, "walkthrough.txt"),
                        help="a scripted game, played whole in plain text (the walkthrough)")
    parser.add_argument("--no-terminal", action="store_true",
                        help="leave out the full screen through a pseudo-terminal")
    options = parser.parse_args()
    if not shutil.which("valgrind"):
        sys.exit("bench: valgrind is needed for the instruction counts (apt-get install valgrind)")
    if not os.access("/usr/bin/time", os.X_OK):
        sys.exit("bench: GNU time is needed for the peak memory (apt-get install time)")
    build = os.path.abspath(options.build)
    program = os.path.join(build, "molverane-kob")
    commands = read_lines(options.commands)
    whole_game = read_lines(options.game) if os.path.exists(options.game) else []

    scratch = tempfile.mkdtemp(prefix="kob-bench-")
    shutil.copy(os.path.join(build, "KOB.000"), scratch)
    # The country question at the title; in plain text every pause passes by itself.
    start_plain = "b\n"
    plain = lambda text, counted: run_piped([program, "--plain", "--seed", "1"], text, scratch,
                                            counted, scratch)
    screen = None
    if not options.no_terminal:
        screen = lambda cmds, counted: run_terminal([program, "--seed", "1"], ["b", "\r"], cmds,
                                                    scratch, counted, scratch)
    ours = measure_program("ours", plain, screen, start_plain, commands, whole_game)
    if whole_game:
        played = subprocess.run([program, "--plain", "--seed", "1"], cwd=scratch,
                                input=(start_plain + "".join(c + "\n" for c in whole_game)).encode(),
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if b"You scored" not in played.stdout:
            print("bench: %s no longer plays the game to its end: write it again from the "
                  "walkthrough (see the README)" % options.game, file=sys.stderr)

    reference = measure_reference(scratch, commands)

    # (title, our figure, the reference's figure it is set against, the goal as an absolute
    # figure, the goal as a ratio to the reference when the reference was measured)
    mib = lambda v: "%.2f MiB" % (v / MIB)
    rows = [
        ("start-up to the first prompt, plain", "start", "start", 1.6e6, 1.0, mega),
        ("per command, plain", "command", "command", 0.1e6, 0.1 / 3.48, mega),
        ("start-up to the first prompt, full screen", "screen_start", "start", 3.2e6, 2.0, mega),
        ("per command, full screen", "screen_command", "command", 0.35e6, 0.1, mega),
        ("peak RSS, plain", "rss", "rss", 2 * MIB, None, mib),
        ("peak RSS, full screen", "screen_rss", "rss", 3 * MIB, None, mib),
        ("whole game, plain (%d commands)" % len(whole_game), "game", None, None, None, mega),
    ]
    # A command's CPU time is below what the kernel's accounting tells apart on a shared
    # machine: its instruction count is the figure to go by.
    timed = {"start": "start_cpu", "game": "game_cpu"}
    print()
    print("Molverane Kob, %s, %d commands averaged" % (os.path.basename(build), len(commands)))
    line = "%-44s %10s %10s %10s %7s %16s"
    head = line % ("measure", "ours", "CPU", "reference", "ratio", "goal")
    print(head)
    print("-" * len(head))
    for title, key, refkey, goal, ratio_goal, shown in rows:
        if key not in ours:
            continue
        value = ours[key]
        cpu = ours.get(timed.get(key, ""), None)
        ref = reference.get(refkey) if reference and refkey else None
        if ref and ratio_goal:
            goal = ratio_goal * ref
        print(line % (title, shown(value), "%.2f ms" % (cpu * 1000) if cpu is not None else "",
                      shown(ref) if ref else "-", "%.3f" % (value / ref) if ref else "-",
                      ("%s %s" % (shown(goal), "met" if value <= goal else "NOT met"))
                      if goal else ""))
    if "game_cpu" in ours:
        met = "met" if ours["game_cpu"] < 0.050 else "NOT met"
        print(line % ("whole game, plain: CPU", "", "%.2f ms" % (ours["game_cpu"] * 1000),
                      "-", "-", "50 ms " + met))
    if not reference:
        print("\ndfrotz or inform6 is not installed (apt-get install frotz inform6-compiler): "
              "ours alone, against the goals' absolute figures.")
    print("CPU: the least of 5 runs (user + system); instructions: callgrind, whole process.")
    shutil.rmtree(scratch, ignore_errors=True)


def measure_reference(scratch, commands):
    """dfrotz on our own small reference game, or None when either tool is missing."""
    source = os.path.join(HERE, "reference.inf")
    path = os.environ.get("PATH", "") + ":/usr/games"
    dfrotz = shutil.which("dfrotz", path=path)
    inform = shutil.which("inform6", path=path) or shutil.which("inform", path=path)
    if not (dfrotz and inform and os.path.exists(source)):
        return None
    story = os.path.join(scratch, "reference.z5")
    subprocess.run([inform, "-q", source, story], check=True, stdout=subprocess.DEVNULL)
    piped = lambda text, counted: run_piped([dfrotz, "-m", "-p", "-q", story], text, scratch,
                                            counted, scratch)
    return measure_program("reference", piped, None, "", commands, None)


if __name__ == "__main__":
    main()
