#!/usr/bin/env python3
"""abiturwahl-jahrgang on generated year groups of 1,000,000 lines, beside another build of it
(--against), and its peak memory beside a file of 1,000 lines of the same kind.

The files are made here, the same every time: lines as a German spreadsheet saves them
(Windows-1252, semicolons, CRLF), under invented names, of two kinds:
  - repeated choices: the choices of the example year group (docs/jahrgang-beispiel.csv: valid
    ones, open rules and errors) over and over;
  - distinct choices: 1,000 different choices, made once with a fixed seed as a state-wide file
    would have them (full names and abbreviations mixed, about 1 in 10 incomplete, about 1 in 8
    with a BLL, about 3 in 100 with an error), each line one of them drawn at random.
Both report forms run on both files, the readable report and --csv, and wc -l on each file for
scale. The programs run alternately, with their output thrown away; wall time and peak memory
(the process's maximum resident set) of each run are taken from the operating system. Prints a
table of the medians beside their budgets and exits 1 when a budget is not met:
  - with --against OTHER, each report form on each file within 1.15 times OTHER's median of the
    same runs (OTHER: the program built from another commit, such as the one before a change);
    both programs must write the same reports;
  - the report's peak memory within 1 MiB of the peak memory for 1,000 lines of the same kind.

Usage: jahrgang_bench.py PROGRAM EXAMPLE.csv WORK_DIR [RUNS] [--against OTHER]
       (RUNS of each, default 9)
"""
import hashlib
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
    "Spanisch": ["Spa"],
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
         "Franzözisch", "Mathe-LK", "Eng.", "Sozi", "Reli", "Gesch.", "Bio-LK"]
WRONG_FIELDS = ["Sport", "NW", "MINT", "Seminarfach", "ja"]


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


def report_digest(command):
    """The SHA-256 of what the command writes, and how many lines that is."""
    digest = hashlib.sha256()
    lines = 0
    with subprocess.Popen(command, stdout=subprocess.PIPE, env={**os.environ, "NO_COLOR": "1"}) as out:
        for block in iter(lambda: out.stdout.read(1 << 20), b""):
            digest.update(block)
            lines += block.count(b"\n")
    return digest.hexdigest(), lines


def arguments():
    args = sys.argv[1:]
    other = None
    if "--against" in args:
        at = args.index("--against")
        other = args[at + 1]
        del args[at:at + 2]
    program, example, work = args[:3]
    runs = int(args[3]) if len(args) > 3 else 9
    return program, other, example, work, runs


def main():
    program, other, example, work, runs = arguments()
    if not os.access(TIME, os.X_OK):
        sys.exit(f"jahrgang_bench: {TIME} is missing (Debian package \"time\")")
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
    files = {"": big, "_d": big_distinct}
    kinds = {}
    for suffix, path in files.items():
        kinds["wc" + suffix] = ["wc", "-l", path]
        kinds["text" + suffix] = [program, path]
        kinds["csv" + suffix] = [program, "--csv", path]
        if other:
            kinds["other_text" + suffix] = [other, path]
            kinds["other_csv" + suffix] = [other, "--csv", path]
    kinds["small"] = [program, small]
    kinds["small_d"] = [program, small_distinct]
    if other:
        for suffix in files:
            for form in ("text", "csv"):
                # The same report, or one whose wording changed between the builds: the same lines.
                (mine, mine_lines), (theirs, their_lines) = (
                    report_digest(kinds[form + suffix]), report_digest(kinds["other_" + form + suffix]))
                where = " ".join(kinds[form + suffix][1:])
                if mine_lines != their_lines:
                    sys.exit(f"jahrgang_bench: {program} and {other} write different reports ({where})")
                if mine != theirs:
                    print(f"jahrgang_bench: the two builds word the report differently ({where}), "
                          f"in as many lines", file=sys.stderr)
    for command in kinds.values():  # the files into the page cache, the programs into memory
        run(command, work)
    print(f"Year group: {runs} runs of each, alternately ...", file=sys.stderr)
    results = {kind: [] for kind in kinds}
    for _ in range(runs):
        for kind, command in kinds.items():
            results[kind].append(run(command, work))
    time_ms = {kind: statistics.median(r[0] for r in rs) for kind, rs in results.items()}
    peak_kib = {kind: statistics.median(r[1] for r in rs) for kind, rs in results.items()}

    rows = []
    headings = {"": f"Repeated choices of the example, {LINES_BIG:,} lines",
                "_d": f"{DISTINCT_CHOICES:,} distinct random choices, {LINES_BIG:,} lines"}
    for suffix, path in files.items():
        rows.append((headings[suffix], "", "", None))
        rows.append((f"wc -l ({os.path.getsize(path) / 1e6:.0f} MB)",
                     f"{time_ms['wc' + suffix]:.1f} ms", "", None))
        for form, name in (("text", "report"), ("csv", "--csv")):
            mine = time_ms[form + suffix]
            rows.append((f"abiturwahl-jahrgang, {name}", f"{mine:.1f} ms", "", None))
            if other:
                theirs = time_ms["other_" + form + suffix]
                rows.append((f"the other build, {name}", f"{theirs:.1f} ms", "", None))
                rows.append((f"{name}: this / the other build", f"{mine / theirs:.3f}", "<= 1.15",
                             mine / theirs <= 1.15))
            rows.append((f"{name} / wc -l", f"{mine / time_ms['wc' + suffix]:.2f}", "", None))
        small_kind = "small" + suffix
        rows.append((f"peak memory, {LINES_SMALL:,} lines (report)",
                     f"{peak_kib[small_kind] / 1024:.2f} MiB", "", None))
        rows.append((f"peak memory, {LINES_BIG:,} lines (report)",
                     f"{peak_kib['text' + suffix] / 1024:.2f} MiB", "", None))
        growth = (peak_kib["text" + suffix] - peak_kib[small_kind]) / 1024
        rows.append(("peak memory above the small file (report)", f"{growth:.2f} MiB", "<= 1 MiB",
                     growth <= 1))
        growth_csv = (peak_kib["csv" + suffix] - peak_kib[small_kind]) / 1024
        rows.append(("peak memory above the small file (--csv)", f"{growth_csv:.2f} MiB", "",
                     None))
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
          "page cache." + (f" The other build: {other}." if other else
                           " No other build given (--against): no budget of time."))
    print(f"Repeated choices: {summary(program, big)}")
    print(f"Distinct choices: {summary(program, big_distinct)}")
    sys.exit(0 if all(met is not False for *_, met in rows) else 1)


if __name__ == "__main__":
    main()
