"""The summary at the top of bench/REPORT.md: each goal of the run, ours and
the peer side by side, judged by instruction counts (callgrind) with the CPU
time beside; memory rows are judged by bytes. A row whose figures the run
did not produce says "missing", never "met".

summary_lines(results, load_medians) reads the files scripts/bench.sh
leaves in RESULTS_DIR and returns the section's Markdown lines.
"""
import json
import re

MET, NOT_MET, MISSING = "met", "not met", "missing"


def judge(value, goal):
    """The verdict of a figure (a ratio or a count) against its ceiling."""
    if not value:
        return MISSING
    return MET if value <= goal else NOT_MET


def all_of(*verdicts):
    """One verdict of several goals: missing if any is, met only if all are."""
    if MISSING in verdicts:
        return MISSING
    return MET if all(v == MET for v in verdicts) else NOT_MET


def ratio_of(a, b):
    return a / b if a and b else None


def as_x(value):
    return f"{value:.2f}x" if value else "—"


def _count(value):
    if not value:
        return "not counted"
    return f"{value / 1e9:.2f}G" if value >= 1e9 else f"{value / 1e6:,.1f}M" if value >= 1e6 else f"{value:,.0f}"


def time_text(ms):
    if not ms:
        return "no time"
    if ms >= 1000:
        return f"{ms:,.0f} ms"
    return f"{ms:.3g} ms" if ms >= 0.1 else f"{ms * 1000:.3g} µs"


def _mb(value):
    return f"{value / 2**20:.2f} MB" if value else "—"


def _kv_rows(path, prefix):
    if not path.exists():
        return []
    return [dict(re.findall(r"(\w+)=(\S+)", line)) for line in path.read_text().splitlines() if line.startswith(prefix + " ")]


class Figures:
    """What one run measured: instructions per iteration by benchmark name,
    CPU medians by program and benchmark, and the memory files."""

    def __init__(self, results, load_medians):
        self.results = results
        self.counts = {row["name"]: int(row["per_iteration"]) for row in _kv_rows(results / "instructions.txt", "instructions")}
        self.lgtool_counts = {(row["bench"], int(row["N"])): int(row["collected"].replace(",", "")) / int(row["iterations"])
                              for row in _kv_rows(results / "lgtool_instructions.txt", "instructions")}
        self.lgtool_peaks = {(row["command"], int(row["N"])): row for row in _kv_rows(results / "lgtool_peak.txt", "peak")}
        self.translator_memory = {(int(row["n"]), row["side"]): row
                                  for row in _kv_rows(results / "translator_memory.txt", "memory")}
        self._load_medians = load_medians
        self._cpu = {}

    def cpu(self, program, name):
        """CPU milliseconds (start-up: the wall time to the first paint)."""
        if program == "startup":
            rows = {row["kind"]: row for row in _kv_rows(self.results / "startup.txt", "startup")}
            return float(rows.get(name.split("/")[1], {}).get("median_ms", 0))
        if program not in self._cpu:
            path = self.results / f"{program}.json"
            self._cpu[program] = {k: v[1] for k, v in self._load_medians(path).items()} if path.exists() else {}
        return self._cpu[program].get(name, 0)

    def instructions(self, name):
        return self.counts.get(name, 0)


def _side_by_side(f, program, ours, peer, goal, row, peer_name, counted_as=""):
    """A row judged by ours / peer instructions, the CPU times beside; the
    counts named counted_as + the benchmark's name."""
    oi, pi = f.instructions(counted_as + ours), f.instructions(counted_as + peer)
    ot, pt = f.cpu(program, ours), f.cpu(program, peer)
    by_instr = ratio_of(oi, pi)
    return [row, f"{_count(oi)}, {time_text(ot)}", f"{peer_name}: {_count(pi)}, {time_text(pt)}", as_x(by_instr), as_x(ratio_of(ot, pt)),
            f"≤ {goal}x", judge(by_instr, goal)]


def _rows(f):
    load = "bench_qt_translator_load"
    rows = []
    for n, label in ((1000, "1k"), (10000, "10k"), (100000, "100k")):
        limit = f.instructions(f"BM_ReadAndIndex/{n}")
        ours = f.instructions(f"BM_Load_Ours/{n}")
        row = _side_by_side(f, load, f"BM_Load_Ours/{n}", f"BM_Load_Qt/{n}", 0, f"`ml::Translator` load, {label}",
                            "`QTranslator` on the `.qm`")
        # Qt maps its file and reads each message when asked: the load is
        # judged against the read-and-index limit and by its growth.
        verdicts = [judge(ratio_of(ours, limit), 3)]
        goal = "≤ 3x the read-and-index limit"
        if n > 1000:
            step = ratio_of(ours, f.instructions(f"BM_Load_Ours/{n // 10}"))
            verdicts.append(judge(step, 12))
            goal += f"; ≤ 12x per tenfold ({as_x(step)})"
        row[5:] = [goal, all_of(*verdicts)]
        rows.append(row)
    rows.append(_side_by_side(f, load, "BM_LoadAndUse_Ours/10000", "BM_LoadAndUse_Qt/10000", 1.0,
                              "load + every message once", "`.qm`"))
    rows.append(_side_by_side(f, load, "BM_Lookup_Ours/10000", "BM_Lookup_Qt/10000", 1.0, "all lookups", "`.qm`"))

    ours_memory, qt_memory = f.translator_memory.get((10000, "ours"), {}), f.translator_memory.get((10000, "qt"), {})
    growth = ratio_of(int(ours_memory.get("rss_growth", 0)), int(qt_memory.get("rss_growth", 0)))
    peak = ratio_of(int(ours_memory.get("peak", 0)), int(qt_memory.get("peak", 0)))
    rows.append(["memory after load (by bytes)",
                 f"RSS growth {_mb(int(ours_memory.get('rss_growth', 0)))}, peak {_mb(int(ours_memory.get('peak', 0)))}",
                 f"`QTranslator`: {_mb(int(qt_memory.get('rss_growth', 0)))}, {_mb(int(qt_memory.get('peak', 0)))}",
                 f"RSS growth {as_x(growth)}, peak {as_x(peak)}", "—", "RSS growth ≤ 1.5x, peak ≤ 2x",
                 all_of(judge(growth, 1.5), judge(peak, 2.0))])

    rows.append(_side_by_side(f, "bench_language_switch", "BM_Repainted_Ours_Refresh/10000",
                              "BM_Repainted_Qt_Translator/10000", 1.0,
                              "switch of a 10k-label window until painted: components", "Qt's translator + `adjustSize`"))
    rows.append(_side_by_side(f, "bench_qt_live_switch", "BM_Switch_Ours/10000", "BM_Switch_Qt/10000", 1.0,
                              "switch of a 10k-label window until painted: Qt layer, `tr()` texts followed live",
                              "`.qm` + `changeEvent`/`retranslateUi`", counted_as="bench_qt_live_switch/"))
    # Counts named by program where another program has a benchmark of the same name.
    rows.append(_side_by_side(f, "bench_qt_switch", "BM_QtLayer_Switcher/10000", "BM_Qt_Translator/10000", 1.0,
                              "switch alone, name-keyed switcher", "`.qm` + `setText(translate())`",
                              counted_as="bench_qt_switch/"))
    rows.append(_side_by_side(f, "startup", "startup/demo", "startup/designer", 1.15,
                              "start-up: components (the demo's window)", "its uic form + `.qm`"))
    rows.append(_side_by_side(f, "bench_qt_switch", "BM_QtLayer_Startup/1000", "BM_Qt_Startup/1000", 1.0,
                              "start-up, 1k texts: Qt layer (made, switched by name, painted)",
                              "`.qm` + `setText(translate())` as `setupUi`", counted_as="bench_qt_switch/"))
    per_label = {row["kind"]: int(row["bytes_per_label"]) for row in _kv_rows(f.results / "label_memory.txt", "label_memory")}
    for kind, title, goal in (("components", "components", 1.4), ("qtlayer", "Qt layer", 1.1)):
        ours, plain = per_label.get(kind, 0), per_label.get("qt", 0)
        rows.append([f"memory per label (by bytes): {title}", f"{ours:,} bytes" if ours else "not measured",
                     f"a plain `QLabel`: {plain:,} bytes" if plain else "not measured", as_x(ratio_of(ours, plain)), "—",
                     f"≤ {goal}x", judge(ratio_of(ours, plain), goal)])

    check = [f.lgtool_counts.get(("Check", n), 0) for n in (1000, 10000, 100000)]
    steps = [ratio_of(b, a) for a, b in zip(check, check[1:])]
    # Time as the program runs it (files read, findings printed), to 1M.
    times = [f.cpu("bench_lgtool", f"BM_Command/Check/{n}") for n in (10000, 100000, 1000000)]
    peak_1m = f.lgtool_peaks.get(("check", 1000000))
    peak_of_file = ratio_of(int(peak_1m["rss"]), int(peak_1m["inputs"])) if peak_1m else None
    rows.append(["`lgtool check`, 1M entries",
                 f"{', '.join(_count(c) for c in check)} at 1k, 10k, 100k; peak at 1M {_mb(int(peak_1m['rss'])) if peak_1m else '—'}",
                 f"files read at 1M: {_mb(int(peak_1m['inputs'])) if peak_1m else '—'}",
                 f"{' and '.join(as_x(s) for s in steps)} per tenfold, 1k to 100k; peak {as_x(peak_of_file)} the files",
                 f"{' and '.join(as_x(ratio_of(b, a)) for a, b in zip(times, times[1:]))} per tenfold, 10k to 1M "
                 f"({time_text(times[-1])} at 1M)",
                 "≤ 12x per tenfold; peak ≤ 3x the files", all_of(judge(max(steps) if all(steps) else None, 12),
                                                               judge(peak_of_file, 3))])

    quick = "bench_quick_switch"
    rows.append(_side_by_side(f, quick, "BM_Switch_Ours/10000", "BM_Switch_Qt/10000", 1.2,
                              "Qt Quick: switch of a window of 10k `qsTr()` bindings until the next frame",
                              "`.qm` + `retranslate()`", counted_as="bench_quick_switch/"))
    rows.append(_side_by_side(f, quick, "BM_Startup_Ours/10000", "BM_Startup_Qt/10000", 1.2,
                              "Qt Quick: start-up of that window", "`.qm`", counted_as="bench_quick_switch/"))

    limit, ours = f.instructions("BM_ReadAndIndex/10000"), f.instructions("BM_Load_Ours/10000")
    per_message = ours / 10000 if ours else 0
    rows.append(["the physical limit: reading the 10k file and building a minimal hash index over its bytes",
                 f"our load: {per_message:,.0f} per message, {time_text(f.cpu(load, 'BM_Load_Ours/10000'))}",
                 f"the limit: {limit / 10000:,.0f} per message, {time_text(f.cpu(load, 'BM_ReadAndIndex/10000'))}",
                 as_x(ratio_of(ours, limit)), as_x(ratio_of(f.cpu(load, "BM_Load_Ours/10000"), f.cpu(load, "BM_ReadAndIndex/10000"))),
                 "≤ 3x, ≤ 700 instructions per message", all_of(judge(ratio_of(ours, limit), 3), judge(per_message, 700))])
    return rows


def summary_rows(results, load_medians):
    """[row, ours, peer, ours/peer by instructions, by time, goal, verdict]."""
    return _rows(Figures(results, load_medians))


def summary_lines(results, load_medians):
    lines = ["## Summary: goals of this run", "",
             "Ours and the peer side by side: instructions (valgrind `--tool=callgrind`, what one iteration",
             "measures) and CPU time (median of the repetitions). Verdicts are by instructions, memory",
             "rows by bytes; a figure this run did not produce is \"missing\".", "",
             "| Row | ours | peer | ours / peer by instructions | by time | goal | verdict |",
             "|---|---|---|---|---|---|---|"]
    for row in summary_rows(results, load_medians):
        lines.append("| " + " | ".join(row[:-1]) + f" | **{row[-1]}** |")
    lines.append("")
    return lines


if __name__ == "__main__":  # prints the verdicts of a results folder as JSON
    import pathlib
    import sys

    from report import load_medians

    print(json.dumps({row[0]: row[-1] for row in summary_rows(pathlib.Path(sys.argv[1]), load_medians)}, indent=1))
