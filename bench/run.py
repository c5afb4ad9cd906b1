#!/usr/bin/env python3
"""Benchmark deliverables of one problem on its large tests.

    python3 bench/run.py PROBLEM [DELIVERABLE ...] [--build DIR] [--only TEST ...]

bench/problems/PROBLEM.txt lists the tests and the deliverables run by default:
    test NAME ARGS...      a test written by bench-make-PROBLEM ARGS... (cached in DIR/bench/tests by its arguments)
    text NAME TOKENS...    a small test given inline
    run DELIVERABLE [synced] [tests=NAME,NAME] [timeout=SECONDS]
'synced' marks a deliverable that keeps the C stdio synchronisation, so its baseline does too.
Each row gives wall time, peak resident memory, the ratio to the baseline that only reads the
same test, and whether the output equals the first deliverable's on that test.
"""
import argparse
import hashlib
import os
import signal
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse_config(problem):
    path = os.path.join(ROOT, "bench", "problems", problem + ".txt")
    if not os.path.exists(path):
        sys.exit(f"no benchmark tests for '{problem}' ({path})")
    tests, runs = [], []
    for line in open(path):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        kind, rest = words[0], words[1:]
        if kind in ("test", "text"):
            tests.append((kind, rest[0], rest[1:]))
        elif kind == "run":
            opts = {"synced": False, "tests": None, "timeout": 120.0}
            for w in rest[1:]:
                if w == "synced":
                    opts["synced"] = True
                elif w.startswith("tests="):
                    opts["tests"] = w[6:].split(",")
                elif w.startswith("timeout="):
                    opts["timeout"] = float(w[8:])
            runs.append((rest[0], opts))
        else:
            sys.exit(f"{path}: unknown line '{line.strip()}'")
    return tests, runs


def make_test(build, problem, kind, name, args):
    folder = os.path.join(build, "bench", "tests")
    os.makedirs(folder, exist_ok=True)
    key = hashlib.sha1(" ".join([kind] + args).encode()).hexdigest()[:10]
    path = os.path.join(folder, f"{problem}-{name}-{key}.txt")
    if kind == "text":
        with open(path, "w") as f:
            f.write(" ".join(args) + "\n")
        return path
    maker = os.path.join(build, "bench", "bench-make-" + problem)
    if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(maker):
        with open(path + ".tmp", "w") as f:
            subprocess.run([maker] + args, stdout=f, check=True)
        os.replace(path + ".tmp", path)
    return path


def measure(build, command, test, timeout):
    """Wall seconds (None on a timeout), peak RSS in MiB, output digest or a failure word."""
    report = os.path.join(build, "bench", f"measure-{os.getpid()}.report")
    launcher = os.path.join(build, "bench", "bench-measure")
    with open(test, "rb") as stdin:
        start = time.monotonic()
        proc = subprocess.Popen([launcher, report] + command, stdin=stdin, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        digest = hashlib.sha1()
        timer = threading.Timer(timeout, lambda: os.killpg(proc.pid, signal.SIGKILL))
        timer.start()
        for chunk in iter(lambda: proc.stdout.read(1 << 16), b""):
            digest.update(chunk)
        proc.wait()
        wall = time.monotonic() - start
        timer.cancel()
    if wall >= timeout or proc.returncode != 0:
        return None, 0.0, "timeout"
    with open(report) as f:
        peak_kib, status = map(int, f.read().split())
    os.remove(report)
    if status != 0:
        return wall, peak_kib / 1024, f"status {status}"
    return wall, peak_kib / 1024, digest.hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("problem")
    parser.add_argument("deliverables", nargs="*")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--only", nargs="*", help="run only these tests")
    args = parser.parse_args()

    tests, runs = parse_config(args.problem)
    if args.deliverables:
        known = dict(runs)
        runs = [(d, known.get(d, {"synced": False, "tests": None, "timeout": 120.0})) for d in args.deliverables]
    baseline = os.path.join(args.build, "bench", "bench-baseline")

    print(f"{'test':<22} {'deliverable':<26} {'wall s':>8} {'peak MiB':>9} {'x floor':>8}  output")
    for kind, name, targs in tests:
        if args.only and name not in args.only:
            continue
        test = make_test(args.build, args.problem, kind, name, targs)
        floors = {}
        first_digest = None
        for deliverable, opts in runs:
            if opts["tests"] is not None and name not in opts["tests"]:
                continue
            mode = "synced" if opts["synced"] else "unsynced"
            if mode not in floors:
                floors[mode] = measure(args.build, [baseline, mode], test, 600)[0]
            wall, peak, digest = measure(args.build, [os.path.join(args.build, "bin", deliverable)], test, opts["timeout"])
            if wall is None:
                print(f"{name:<22} {deliverable:<26} {'>' + str(int(opts['timeout'])):>8} {'':>9} {'':>8}  timeout")
                continue
            if first_digest is None and len(digest) == 40:
                first_digest = digest
            same = "same" if digest == first_digest else ("differs" if len(digest) == 40 else digest)
            ratio = wall / floors[mode] if floors[mode] else float("nan")
            print(f"{name:<22} {deliverable:<26} {wall:8.3f} {peak:9.1f} {ratio:8.2f}  {same}")
        for mode, floor in floors.items():
            print(f"{name:<22} {'(floor, ' + mode + ')':<26} {floor:8.3f}")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
