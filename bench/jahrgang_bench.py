#!/usr/bin/env python3
"""abiturwahl-jahrgang on generated year groups of 1,000,000 lines, beside wc -l on the same file,
and its peak memory beside a file of 1,000 lines of the same kind.

The files are made here, the same every time: lines as a German spreadsheet saves them
(Windows-1252, semicolons, CRLF), under invented names, of two kinds:
  - repeated choices: the choices of the example year group (docs/jahrgang-beispiel.csv: valid
    ones, open rules and errors) over and over;
  - distinct choices: 1,000 different choices, made once with a fixed seed as a state-wide file
    would have them (full names and abbreviations mixed, about 1 in 10 incomplete, about 1 in 8
    with a BLL, about 3 in 100 with an error), each line one of them drawn at random.
Both report forms run on both files, the readable report and --csv. The programs run alternately,
with their output thrown away; wall time and peak memory (the process's maximum resident set) of
each run are taken from the operating system. Prints a table of the medians beside their budgets
and exits 1 when a budget is not met:
  - repeated choices: the report within 10 times wc -l on the same file (--csv for information);
    its peak memory within 1 MiB of the peak memory for 1,000 lines;
  - distinct choices: the report within 12 times wc -l, --csv within 15 times (the goal for both
    is below 10 times, for information); the report's peak memory within 1 MiB of the peak memory
    for 1,000 lines of distinct choices.

Usage: jahrgang_bench.py PROGRAM EXAMPLE.csv WORK_DIR [RUNS]   (RUNS of each, default 9)
"""
import os
import random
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

# The distinct choices: how many, and the seeds of the choices and of the lines.
DISTINCT_CHOICES = 1_000
CHOICE_SEED = 20240611
LINE_SEED = 4711
# More invented names for the lines of distinct choices, beside those above.
MORE_SURNAMES = ["Albrecht", "Bäcker", "Cramer", "Dietrich", "Engel", "Günther", "Jäger", "Lehmann",
                 "Möller", "Otto", "Peters", "Vogel", "Özdemir", "Nguyen", "Kowalski", "Yilmaz",
                 "Lange", "Krause", "Schubert", "Böhm", "Franke", "Heinrich", "Voigt", "Weiß",
                 "Groß", "Jung", "Seidel", "Thiele", "Ludwig", "Kühn", "Pohl", "Fuchs", "Haas",
                 "Brandt", "Sommer", "Winkler", "Lorenz", "Graf", "Kaiser", "Nowak", "Popescu"]
MORE_FIRST_NAMES = ["Lina", "Elias", "Luis", "Ella", "Anton", "Lea", "Amelie", "Felix", "Ida",
                    "Karl", "Jan", "Tom", "Lotta", "Marie", "Emil", "Frieda", "Mats", "Nele",
                    "Ole", "Pia", "Henri", "Luca", "Maja", "René", "Jérôme", "Chantal", "Kevin",
                    "Mandy", "Sören", "Björn", "Ülkü", "Ahmad", "Olga", "Dmitri", "Mohammed"]

# Subjects by their full name, with the other names the command knows (README, "Die Tabelle").
SPELLINGS = {
    "Deutsch": ["Deu", "De"],
    "Fremdsprache": ["Spr"],
    "Englisch": ["En", "Eng"],
    "Französisch": ["Fr", "Frz", "Franz"],
    "Latein": ["La", "Lat"],
    "Russisch": ["Ru", "Rus"],
    "Spanisch": ["Sp", "Spa"],
    "Altgriechisch": ["Griechisch", "Gr", "Grc"],
    "Musik": ["Mu", "Mus"],
    "Kunst": ["Ku", "Kun", "Kunsterziehung"],
    "Mathematik": ["Mat", "Ma", "Mathe"],
    "Naturwissenschaft": ["Nat"],
    "Biologie": ["Bi", "Bio"],
    "Chemie": ["Ch", "Che"],
    "Physik": ["Ph", "Phy"],
    "Informatik": ["Inf", "If"],
    "Geschichte": ["Ges", "Ge", "Gesch"],
    "Geografie": ["Geographie", "Geo"],
    "Sozialkunde": ["Soz", "Sk"],
    "Ethik": ["Eth", "Et"],
    "Evangelische Religion": ["EvR", "ReE", "Evangelischer Religionsunterricht"],
    "Katholische Religion": ["KaR", "ReK", "Katholischer Religionsunterricht"],
    "Psychologie": ["Psy"],
    "Rechtskunde": ["Rkd", "Rk"],
    "Wirtschaftslehre": ["Wil", "Wi", "Wirtschaft"],
}
# Written subjects (P1 to P4) by kind, with weights as in a real year group.
LANGUAGES = {"Englisch": 60, "Französisch": 12, "Latein": 8, "Russisch": 8, "Spanisch": 8,
             "Altgriechisch": 2, "Fremdsprache": 2}
SCIENCES = {"Biologie": 40, "Physik": 28, "Chemie": 25, "Naturwissenschaft": 7}
# Subjects examined only orally in P5.
ORAL_ONLY = ["Musik", "Kunst", "Informatik", "Geografie", "Sozialkunde", "Ethik",
             "Evangelische Religion", "Katholische Religion", "Psychologie", "Rechtskunde",
             "Wirtschaftslehre"]
# The column BLL: the fields' names, short, long and inflected.
FIELDS = ["MN", "MNT", "GW", "LSK", "SLK", "mathematisch-naturwissenschaftlich",
          "mathematisch-naturwissenschaftlich-technisch", "gesellschaftswissenschaftlich",
          "literarisch-sprachlich-künstlerisch", "sprachlich-literarisch-künstlerisch",
          "gesellschaftswissenschaftliches Aufgabenfeld",
          "Mathematisch-naturwissenschaftliches Aufgabenfeld",
          "literarisch-sprachlich-kuenstlerisches Aufgabenfeld", "mn", "Gw"]
# Misspellings a form would have: unknown names, each an error of its line.
TYPOS = ["Mathemattik", "Englsich", "Deutch", "Bilogie", "Geschichet", "Chmie", "Pysik",
         "Franzözisch", "Mathe LK", "Eng.", "Sozi", "Reli", "Gesch.", "Bio-LK"]
WRONG_FIELDS = ["Sport", "Sprache", "NW", "MINT", "Seminarfach"]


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


def spelled(rng, subject):
    """A subject as a form has it: the full name or another of its names, now and then in other
    case, with ae/oe/ue for the umlauts or with spaces around."""
    name = subject if rng.random() < 0.55 else rng.choice(SPELLINGS[subject])
    chance = rng.random()
    if chance < 0.03:
        name = name.lower()
    elif chance < 0.04:
        name = name.upper()
    elif chance < 0.08:
        name = name.replace("ä", "ae").replace("ö", "oe").replace("ü", "ue")
    elif chance < 0.10:
        name = f" {name} "
    return name


def weighted(rng, weights):
    return rng.choices(list(weights), list(weights.values()))[0]


def distinct_choice(rng):
    """The choice cells (P1 to P5, BLL) of one planned choice."""
    # Four written subjects of five kinds, at most one of each: no double language or science.
    written_kinds = rng.sample(["Deutsch", "language", "Mathematik", "science", "Geschichte"], 4)
    kind_subject = {"language": weighted(rng, LANGUAGES), "science": weighted(rng, SCIENCES)}
    written = [kind_subject.get(kind, kind) for kind in written_kinds]
    rng.shuffle(written)
    # The oral P5: mostly a subject only examined there, or the kind left out, or another
    # language or science.
    chance = rng.random()
    if chance < 0.6:
        oral = rng.choice(ORAL_ONLY)
    else:
        others = [s for s in list(LANGUAGES) + list(SCIENCES) + ["Deutsch", "Mathematik", "Geschichte"]
                  if s not in written and s not in ("Fremdsprache", "Naturwissenschaft")]
        oral = rng.choice(others)
    cells = [spelled(rng, subject) for subject in written + [oral]]
    bll = ""
    if rng.random() < 1 / 8:
        bll = rng.choice(FIELDS) if rng.random() < 0.6 else spelled(rng, rng.choice(list(SPELLINGS)))
    if rng.random() < 0.03:  # an error of the line, one of the kinds a real file has
        error = rng.randrange(6)
        slot = rng.randrange(4)
        if error == 0:
            cells[rng.randrange(5)] = rng.choice(TYPOS)
        elif error == 1:  # a subject only examined orally, in a written exam
            cells[slot] = spelled(rng, rng.choice(ORAL_ONLY))
        elif error == 2:  # the same subject twice
            cells[4] = spelled(rng, written[slot])
        elif error == 3:  # a second written language
            taken = next((s for s in written if s in LANGUAGES), "Englisch")
            other = rng.choice([s for s in LANGUAGES if s not in (taken, "Fremdsprache")])
            cells[next(i for i, s in enumerate(written) if s not in LANGUAGES)] = spelled(rng, other)
        elif error == 4:  # a second written science
            taken = next((s for s in written if s in SCIENCES), "Biologie")
            other = rng.choice([s for s in SCIENCES if s not in (taken, "Naturwissenschaft")])
            cells[next(i for i, s in enumerate(written) if s not in SCIENCES)] = spelled(rng, other)
        else:
            bll = rng.choice(WRONG_FIELDS)
    if rng.random() < 0.1:  # not complete yet: an empty slot, now and then two
        for slot in rng.sample(range(5), 1 if rng.random() < 0.85 else 2):
            cells[slot] = ""
    return ";".join(cells + [bll])


def distinct_choices():
    rng = random.Random(CHOICE_SEED)
    return [distinct_choice(rng) for _ in range(DISTINCT_CHOICES)]


def write_distinct_year_group(path, count, choices):
    """count lines, each with one of the choices drawn at random under invented names."""
    rng = random.Random(LINE_SEED)
    surnames = SURNAMES + MORE_SURNAMES
    first_names = FIRST_NAMES + MORE_FIRST_NAMES
    with open(path, "wb") as out:
        out.write("Nr;Nachname;Vorname;Kurs;P1;P2;P3;P4;P5;BLL\r\n".encode("cp1252"))
        for start in range(1, count + 1, 10000):
            size = min(10000, count + 1 - start)
            block = zip(range(start, start + size), rng.choices(surnames, k=size),
                        rng.choices(first_names, k=size), rng.choices("abcdef", k=size),
                        rng.choices(choices, k=size))
            out.write("".join(f"{n};{surname};{first};12{course};{choice}\r\n"
                              for n, surname, first, course, choice in block).encode("cp1252"))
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


def summary(program, path):
    """The last line of the readable report: how many lines met all rules, had open rules or an
    error."""
    report = subprocess.Popen([program, path], stdout=subprocess.PIPE,
                              env={**os.environ, "NO_COLOR": "1"})
    last = b""
    for line in report.stdout:
        if line.strip():
            last = line
    report.wait()
    return last.decode("utf-8", "replace").strip()


def main():
    program, example, work = sys.argv[1:4]
    if not os.access(TIME, os.X_OK):
        sys.exit(f"jahrgang_bench: {TIME} is missing (Debian package \"time\")")
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 9
    big = os.path.join(work, "jahrgang-1000000.csv")
    small = os.path.join(work, "jahrgang-1000.csv")
    big_distinct = os.path.join(work, "jahrgang-verschieden-1000000.csv")
    small_distinct = os.path.join(work, "jahrgang-verschieden-1000.csv")
    print(f"Year group: writing {LINES_BIG:,} lines of repeated and of distinct choices ...",
          file=sys.stderr)
    choices = choices_of(example)
    write_year_group(big, LINES_BIG, choices)
    write_year_group(small, LINES_SMALL, choices)
    distinct = distinct_choices()
    write_distinct_year_group(big_distinct, LINES_BIG, distinct)
    write_distinct_year_group(small_distinct, LINES_SMALL, distinct)
    size_mb = os.path.getsize(big) / 1e6
    size_distinct_mb = os.path.getsize(big_distinct) / 1e6
    kinds = {
        "wc": ["wc", "-l", big],
        "text": [program, big],
        "csv": [program, "--csv", big],
        "small": [program, small],
        "wc_d": ["wc", "-l", big_distinct],
        "text_d": [program, big_distinct],
        "csv_d": [program, "--csv", big_distinct],
        "small_d": [program, small_distinct],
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
    ratio_csv = time_ms["csv"] / time_ms["wc"]
    growth_mib = (peak_kib["text"] - peak_kib["small"]) / 1024
    ratio_d = time_ms["text_d"] / time_ms["wc_d"]
    ratio_csv_d = time_ms["csv_d"] / time_ms["wc_d"]
    growth_d_mib = (peak_kib["text_d"] - peak_kib["small_d"]) / 1024
    growth_csv_d_mib = (peak_kib["csv_d"] - peak_kib["small_d"]) / 1024
    rows = [
        (f"Repeated choices of the example, {LINES_BIG:,} lines", "", "", None),
        (f"wc -l ({size_mb:.0f} MB)", f"{time_ms['wc']:.1f} ms", "", None),
        ("abiturwahl-jahrgang, the same file (report)", f"{time_ms['text']:.1f} ms", "", None),
        ("abiturwahl-jahrgang / wc -l", f"{ratio:.2f}", "<= 10", ratio <= 10),
        ("abiturwahl-jahrgang --csv, the same file", f"{time_ms['csv']:.1f} ms", "", None),
        ("abiturwahl-jahrgang --csv / wc -l", f"{ratio_csv:.2f}", "", None),
        (f"peak memory, {LINES_SMALL:,} lines", f"{peak_kib['small'] / 1024:.2f} MiB", "", None),
        (f"peak memory, {LINES_BIG:,} lines", f"{peak_kib['text'] / 1024:.2f} MiB", "", None),
        ("peak memory above the small file", f"{growth_mib:.2f} MiB", "<= 1 MiB", growth_mib <= 1),
        (f"{DISTINCT_CHOICES:,} distinct random choices, {LINES_BIG:,} lines", "", "", None),
        (f"wc -l ({size_distinct_mb:.0f} MB)", f"{time_ms['wc_d']:.1f} ms", "", None),
        ("abiturwahl-jahrgang, the same file (report)", f"{time_ms['text_d']:.1f} ms", "", None),
        ("abiturwahl-jahrgang / wc -l", f"{ratio_d:.2f}", "<= 12; goal <10x", ratio_d <= 12),
        ("abiturwahl-jahrgang --csv, the same file", f"{time_ms['csv_d']:.1f} ms", "", None),
        ("abiturwahl-jahrgang --csv / wc -l", f"{ratio_csv_d:.2f}", "<= 15; goal <10x",
         ratio_csv_d <= 15),
        (f"peak memory, {LINES_SMALL:,} lines (report)", f"{peak_kib['small_d'] / 1024:.2f} MiB", "",
         None),
        (f"peak memory, {LINES_BIG:,} lines (report)", f"{peak_kib['text_d'] / 1024:.2f} MiB", "",
         None),
        ("peak memory above the small file (report)", f"{growth_d_mib:.2f} MiB", "<= 1 MiB",
         growth_d_mib <= 1),
        ("peak memory above the small file (--csv)", f"{growth_csv_d_mib:.2f} MiB", "", None),
    ]
    print()
    print(f"| {'Measure (median)':<52} | {'Figure':>12} | {'Budget':<16} | {'Verdict':<7} |")
    print(f"|{'-' * 54}|{'-' * 14}|{'-' * 18}|{'-' * 9}|")
    for measure, figure, budget, met in rows:
        if not figure:  # a heading of the rows below
            print(f"| {'**' + measure + '**':<52} | {'':>12} | {'':<16} | {'':<7} |")
            continue
        verdict = "-" if met is None else "met" if met else "NOT MET"
        print(f"| {measure:<52} | {figure:>12} | {budget:<16} | {verdict:<7} |")
    print()
    print(f"Year group: median of {runs} alternating runs each, output to /dev/null, files in the "
          "page cache.")
    print(f"Repeated choices: {summary(program, big)}")
    print(f"Distinct choices: {summary(program, big_distinct)}")
    sys.exit(0 if all(met is not False for *_, met in rows) else 1)


if __name__ == "__main__":
    main()
