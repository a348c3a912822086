"""Sections 8 and 10 of bench/REPORT.md: tr() texts switched live
(bench_qt_live_switch) and a Qt Quick window switched and started
(bench_quick_switch), against Qt's own paths, from one run's results."""
import json

from report_summary import as_x as _x, judge, ratio_of as _ratio, time_text as _ms

SIZES = (1000, 10000)
QUICK = "bench_quick_switch/"  # its counts' names: the live switch has a BM_Switch_Ours too


def _count(value):
    if not value:
        return "not counted"
    return f"{value / 1e9:.2f} G instr." if value >= 1e9 else f"{value / 1e6:.2f} M instr."




LIVE_INTRO = [
    "## 8. tr() texts switched live with no changeEvent, against Qt's changeEvent + retranslateUi",
    "",
    "Program `bench/bench_qt_live_switch.cpp`. N messages in one context.",
    "Instructions: valgrind `--tool=callgrind` of what one iteration measures; time: CPU, median",
    "of the repetitions.",
    "",
    "- lookup: `translate()` of every message; ours with the answers noted (as",
    "  every switcher's translator does, each answer noted before timing), ours",
    "  with noting off, and Qt's `QTranslator` on lrelease's `.qm` of them;",
    "- switch: a shown window of N labels in panels of 1000 (Qt paints siblings",
    "  by recursion: 100k labels in one widget overflow its stack, in both",
    "  ways). Ours: the texts were set once from `tr()` and the window has no",
    "  `changeEvent`; `setLanguageFile`, every posted event delivered",
    "  (`LanguageChange`, then the walk that sets the new answers) and the",
    "  window repainted. Qt's: the same window with a `changeEvent` that runs",
    "  `retranslateUi`; the other `.qm` installed in place of the last, every",
    "  posted event delivered, repainted;",
    "- memory: the heap the notes add once every message was asked (with the",
    "  translator's check of where it noted from): in use with notes less in use",
    "  without, as answers share the table's block; against the heap the",
    "  translator's own table takes (`mallinfo2` around a load with noting off,",
    "  less that check).",
    "",
]

QUICK_INTRO = [
    "## 10. Qt Quick: a window of N `qsTr()` bindings switched and started, against Qt's own path",
    "",
    "Program `bench/bench_quick_switch.cpp`. Ours: `ml::LanguageSwitcher` (its switch",
    "retranslates every engine); Qt's: a `QTranslator` on lrelease's `.qm` installed in",
    "place of the last and `QQmlEngine::retranslate()`. Switch: the other language, the",
    "`LanguageChange` both post delivered, then one frame rendered (`grabWindow`);",
    "start-up: the engine made and the window loaded in the language, its first frame",
    "rendered. Instructions: valgrind `--tool=callgrind` of what one iteration measures",
    "(10k only); time: CPU, median of the repetitions. Re-evaluated: bindings without a",
    "translation evaluated again per switch.",
    "",
]


def _bold(verdict):
    return verdict if verdict == "—" else f"**{verdict}**"


def _program_run(results, program, load_medians, prefix):
    """A program's CPU medians {run name: ms} and the median aggregates
    (with their counters) of the runs whose name starts with prefix."""
    path = results / f"{program}.json"
    if not path.exists():
        return {}, {}
    rows = json.loads(path.read_text())["benchmarks"]
    counters = {b["run_name"]: b for b in rows
                if b.get("aggregate_name") == "median" and b["run_name"].startswith(prefix)}
    return {k: v[1] for k, v in load_medians(path).items()}, counters


def live_section(results, counts, load_medians):
    """Section 8's lines and its goals [(goal, by time, by instructions)]."""
    cpu, notes = _program_run(results, "bench_qt_live_switch", load_medians, "BM_NotesMemory/")
    lines = LIVE_INTRO + [
        "| N | lookup noting / Qt (instr.) | lookup no notes / Qt (instr.) | switch ours / Qt (instr.) | switch ours / Qt (time) "
        "| lookup noting | lookup no notes | lookup Qt | switch ours | switch Qt | switch ours time | switch Qt time "
        "| notes / table (memory) |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]

    def instr(row, n):
        return counts.get(f"bench_qt_live_switch/BM_{row}/{n}", 0)

    def notes_ratio(n):
        row = next((v for k, v in notes.items() if k.startswith(f"BM_NotesMemory/{n}")), None)
        if not row:
            return 0, "—"
        n_b, t_b = row.get("notes_bytes", 0), row.get("table_bytes", 0)
        return _ratio(n_b, t_b), f"{_x(_ratio(n_b, t_b))} ({n_b / 2**20:.2f} MB / {t_b / 2**20:.2f} MB)"

    for n in SIZES:
        noting, plain, qt = instr("Lookup_Noting", n), instr("Lookup_NoNotes", n), instr("Lookup_Qt", n)
        ours, theirs = instr("Switch_Ours", n), instr("Switch_Qt", n)
        ot, qtt = cpu.get(f"BM_Switch_Ours/{n}", 0), cpu.get(f"BM_Switch_Qt/{n}", 0)
        lines.append(f"| {n} | {_x(_ratio(noting, qt))} | {_x(_ratio(plain, qt))} | **{_x(_ratio(ours, theirs))}** | "
                     f"{_x(_ratio(ot, qtt))} | {_count(noting)} | {_count(plain)} | {_count(qt)} | {_count(ours)} | "
                     f"{_count(theirs)} | {_ms(ot)} | {_ms(qtt)} | {notes_ratio(n)[1]} |")
    lines.append("")

    noting, plain, qt = instr("Lookup_Noting", 10000), instr("Lookup_NoNotes", 10000), instr("Lookup_Qt", 10000)
    switch_i = _ratio(instr("Switch_Ours", 10000), instr("Switch_Qt", 10000))
    switch_t = _ratio(cpu.get("BM_Switch_Ours/10000", 0), cpu.get("BM_Switch_Qt/10000", 0))
    growth = _ratio(instr("Switch_Ours", 10000), instr("Switch_Ours", 1000))
    memory = notes_ratio(10000)[0]
    if noting and plain:
        lines.append(f"Noting costs {(noting - plain) / 10000:,.0f} instructions a lookup at 10k.")
        lines.append("")
    goals = [
        ("a lookup with answers noted at 10k within 1.0x of `QTranslator`", "—", judge(_ratio(noting, qt), 1.0)),
        ("the notes at 10k within 1x of the translator's table (bytes)", judge(memory, 1.0), "—"),
        ("a 10k-text switch with no `changeEvent` within 1.2x of Qt's", judge(switch_t, 1.2), judge(switch_i, 1.2)),
        ("the live switch from 1k to 10k within 12x", "—", judge(growth, 12)),
    ]
    for goal, by_time, by_count in goals:
        lines.append(f"- {goal}: by instructions {_bold(by_count)}, by time or bytes {_bold(by_time)}")
    lines += ["", "100k labels are left out of this run: one live switch of them under valgrind takes",
              "about ten minutes on its own (23.9 G instructions).", ""]
    return lines, [(f"{goal} (section 8)", _bold(t), _bold(c)) for goal, t, c in goals]


def quick_section(results, counts, load_medians):
    """Section 10's lines and its goals."""
    cpu, reevaluated = _program_run(results, "bench_quick_switch", load_medians, "BM_Switch_")
    lines = QUICK_INTRO + [
        "| N | switch ours / Qt (instr.) | switch ours / Qt (time) | start-up ours / Qt (instr.) | start-up ours / Qt (time) "
        "| switch ours | switch Qt | start-up ours | start-up Qt | re-evaluated ours, Qt |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    for n in SIZES:
        def both(row):
            return counts.get(f"{QUICK}BM_{row}_Ours/{n}", 0), counts.get(f"{QUICK}BM_{row}_Qt/{n}", 0)

        def times(row):
            return cpu.get(f"BM_{row}_Ours/{n}", 0), cpu.get(f"BM_{row}_Qt/{n}", 0)

        si, st, ui, ut = both("Switch"), times("Switch"), both("Startup"), times("Startup")
        again = [reevaluated.get(f"BM_Switch_{side}/{n}", {}).get("reevaluated") for side in ("Ours", "Qt")]
        lines.append(f"| {n} | **{_x(_ratio(*si))}** | {_x(_ratio(*st))} | **{_x(_ratio(*ui))}** | {_x(_ratio(*ut))} | "
                     f"{_ms(st[0])}, {_count(si[0])} | {_ms(st[1])}, {_count(si[1])} | {_ms(ut[0])}, {_count(ui[0])} | "
                     f"{_ms(ut[1])}, {_count(ui[1])} | "
                     f"{', '.join('—' if a is None else f'{a:.0f}' for a in again)} |")
    lines.append("")
    goals = []
    for row, title in (("Switch", "a switch of a 10k-binding Qt Quick window until the next frame"),
                       ("Startup", "start-up of a 10k-binding Qt Quick window")):
        by_count = judge(_ratio(counts.get(f"{QUICK}BM_{row}_Ours/10000", 0), counts.get(f"{QUICK}BM_{row}_Qt/10000", 0)),
                         1.2)
        by_time = judge(_ratio(cpu.get(f"BM_{row}_Ours/10000", 0), cpu.get(f"BM_{row}_Qt/10000", 0)), 1.2)
        lines.append(f"- {title} within 1.2x of Qt's: by instructions **{by_count}**, by time **{by_time}**")
        goals.append((f"{title} within 1.2x of Qt's (section 10)", _bold(by_time), _bold(by_count)))
    lines.append("")
    return lines, goals
