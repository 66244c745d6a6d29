#!/usr/bin/env python3
"""abiturwahl-jahrgang on a generated year group of 1,000,000 lines, beside wc -l on the same file,
and its peak memory beside a file of 1,000 lines.

The files are made here, the same every time: lines as a German spreadsheet saves them
(Windows-1252, semicolons, CRLF), with the choices of the example year group
(docs/jahrgang-beispiel.csv: valid ones, open rules and errors) under invented names. The
programs run alternately, with their output thrown away; wall time and peak memory (the
process's maximum resident set) of each run are taken from the operating system. Prints a table
of the medians beside their budgets and exits 1 when a budget is not met:
  - the report of 1,000,000 lines within 10 times wc -l on the same file;
  - its peak memory within 1 MiB of the peak memory for 1,000 lines.

Usage: jahrgang_bench.py PROGRAM EXAMPLE.csv WORK_DIR [RUNS]   (RUNS of each, default 9)
"""
import os
import statistics
import subprocess
import sys
import time

# GNU time (Debian package "time"), for the peak memory of a run.
TIME = "/usr/bin/time"
LINES_BIG = 1_000_000
LINES_SMALL = 1_000
SURNAMES = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
            "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf",
            "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann", "Hartmann"]
FIRST_NAMES = ["Anna", "Ben", "Clara", "David", "Emma", "Finn", "Greta", "Hannah", "Jonas",
               "Lena", "Leon", "Mia", "Noah", "Paul", "Sophie", "Tim", "Zoë", "Jörg", "Aylin", "Minh"]


def choices_of(example):
    """The choice cells (P1 to P5, BLL) of the example's lines after its header."""
    lines = open(example, encoding="cp1252").read().splitlines()[1:]
    return [";".join(line.split(";")[4:]) for line in lines if line]


def write_year_group(path, count, choices):
    state = 12345
    with open(path, "wb") as out:
        out.write("Nr;Nachname;Vorname;Kurs;P1;P2;P3;P4;P5;BLL\r\n".encode("cp1252"))
        block = []
        for n in range(1, count + 1):
            state = (state * 1103515245 + 12345) % 2**31
            block.append(f"{n};{SURNAMES[state % len(SURNAMES)]};"
                         f"{FIRST_NAMES[(state >> 8) % len(FIRST_NAMES)]};12{'abcd'[(state >> 16) % 4]};"
                         f"{choices[(state >> 4) % len(choices)]}\r\n")
            if len(block) == 10000:
                out.write("".join(block).encode("cp1252"))
                block = []
        out.write("".join(block).encode("cp1252"))
        # On disk before the runs: the kernel's write-back of 72 MB would otherwise run beside them.
        out.flush()
        os.fsync(out.fileno())


def run(command, work):
    """Wall time in milliseconds and peak memory in KiB of one run, output thrown away. The peak
    memory is GNU time's: a process started from this one would count this one's memory too (Linux
    keeps the largest resident set the process had, also before its exec)."""
    usage = os.path.join(work, "peak-kib")
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        status = subprocess.run([TIME, "-f", "%M", "-o", usage, *command], stdout=null,
                                stderr=null).returncode
        elapsed = (time.perf_counter() - start) * 1000
    if status not in (0, 1):
        sys.exit(f"jahrgang_bench: {' '.join(command)} ended with status {status}")
    with open(usage) as peak:
        return elapsed, int(peak.read().split()[-1])


def main():
    program, example, work = sys.argv[1:4]
    if not os.access(TIME, os.X_OK):
        sys.exit(f"jahrgang_bench: {TIME} is missing (Debian package \"time\")")
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 9
    big = os.path.join(work, "jahrgang-1000000.csv")
    small = os.path.join(work, "jahrgang-1000.csv")
    choices = choices_of(example)
    print(f"Year group: writing {LINES_BIG:,} lines ...", file=sys.stderr)
    write_year_group(big, LINES_BIG, choices)
    write_year_group(small, LINES_SMALL, choices)
    size_mb = os.path.getsize(big) / 1e6
    kinds = {
        "wc": ["wc", "-l", big],
        "text": [program, big],
        "csv": [program, "--csv", big],
        "small": [program, small],
    }
    for command in kinds.values():  # the files into the page cache, the programs into memory
        run(command, work)
    print(f"Year group: {runs} runs of wc -l and the command, alternately ...", file=sys.stderr)
    results = {kind: [] for kind in kinds}
    for _ in range(runs):
        for kind, command in kinds.items():
            results[kind].append(run(command, work))
    time_ms = {kind: statistics.median(r[0] for r in rs) for kind, rs in results.items()}
    peak_kib = {kind: statistics.median(r[1] for r in rs) for kind, rs in results.items()}

    ratio = time_ms["text"] / time_ms["wc"]
    growth_mib = (peak_kib["text"] - peak_kib["small"]) / 1024
    rows = [
        (f"wc -l, {LINES_BIG:,} lines ({size_mb:.0f} MB)", f"{time_ms['wc']:.1f} ms", "", None),
        ("abiturwahl-jahrgang, the same file (report)", f"{time_ms['text']:.1f} ms", "", None),
        ("abiturwahl-jahrgang / wc -l", f"{ratio:.2f}", "<= 10", ratio <= 10),
        ("abiturwahl-jahrgang --csv, the same file", f"{time_ms['csv']:.1f} ms", "", None),
        (f"peak memory, {LINES_SMALL:,} lines", f"{peak_kib['small'] / 1024:.2f} MiB", "", None),
        (f"peak memory, {LINES_BIG:,} lines", f"{peak_kib['text'] / 1024:.2f} MiB", "", None),
        ("peak memory above the small file", f"{growth_mib:.2f} MiB", "<= 1 MiB", growth_mib <= 1),
    ]
    print()
    print(f"| {'Measure (median)':<52} | {'Figure':>12} | {'Budget':<16} | {'Verdict':<7} |")
    print(f"|{'-' * 54}|{'-' * 14}|{'-' * 18}|{'-' * 9}|")
    for measure, figure, budget, met in rows:
        verdict = "-" if met is None else "met" if met else "NOT MET"
        print(f"| {measure:<52} | {figure:>12} | {budget:<16} | {verdict:<7} |")
    print()
    print(f"Year group: median of {runs} alternating runs each, output to /dev/null, files in the "
          "page cache.")
    sys.exit(0 if all(met is not False for *_, met in rows) else 1)


if __name__ == "__main__":
    main()
