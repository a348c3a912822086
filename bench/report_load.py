"""Section 8 of bench/REPORT.md: loading a language file into ml::Translator
against QTranslator on lrelease's .qm of the same messages and against the
read-and-index limit (bench/bench_qt_translator_load.cpp), by instruction
counts with CPU time beside them."""

SIZES = (1000, 10000, 100000)


def _kv(line):
    return dict(part.split("=", 1) for part in line.split()[1:] if "=" in part)


def _x(value):
    return f"{value:.2f}x" if value else "n/a"


def _verdict(value, goal):
    return "**met**" if value and value <= goal else "**not met**"


def _time(value):
    if not value:
        return "n/a"
    return f"{value:.3g} ms" if value >= 0.1 else f"{value * 1000:.3g} µs"


def load_section(results, counts, load_medians):
    """The section's lines and its goals [(goal, by time, by instructions)]."""
    path = results / "bench_qt_translator_load.json"
    if not path.exists():
        return [], []
    cpu = {name: times[1] for name, times in load_medians(path).items()}
    memory = {}
    memory_path = results / "translator_memory.txt"
    if memory_path.exists():
        for line in memory_path.read_text().splitlines():
            if line.startswith("memory "):
                row = _kv(line)
                memory[(int(row["n"]), row["side"])] = {k: int(v) for k, v in row.items() if k not in ("n", "side")}

    def instr(name, n):
        return counts.get(f"{name}/{n}", 0)

    def per_message(name, n):
        total = instr(name, n)
        return total / n if total else 0

    def ratio(a, b):
        return a / b if a and b else 0

    lines, goals = [], []
    p = lines.append
    p("## 9. Loading a language file: `ml::Translator` against Qt's `.qm` and the read-and-index limit")
    p("")
    p("Program `bench/bench_qt_translator_load.cpp`, the messages of section 7 (N")
    p("in N/100 contexts, Chinese texts). Instructions: valgrind `--tool=callgrind`")
    p("of what one iteration measures; time: CPU, median of the repetitions.")
    p("")
    p("- read and index (the limit): the file read and one 8-byte slot per line")
    p("  (its key's hash and offset) put in an open-addressing table: what any")
    p("  table built over the file's bytes costs at least;")
    p("- load: a translator made and its file loaded: ours reads the file, checks")
    p("  its encoding and indexes it in one pass (plain keys by the fast path);")
    p("  Qt maps its `.qm`;")
    p("- load + every message once: loaded, then every message translated once")
    p("  (ours converts each text to UTF-16 then and keeps it);")
    p("- all lookups: every message translated by a translator that answered")
    p("  each once before;")
    p("- memory after load: a child process of its own per side, from before the")
    p("  load to after every message was translated once, after a warm-up load")
    p("  of 100 messages: RSS growth, the peak RSS over the RSS before, heap")
    p("  (`mallinfo2`).")
    p("")
    p("| Row | N | ours instr. per message | peer instr. per message | ours / peer by instructions | ours / peer by time | ours time | peer time |")
    p("|---|---|---|---|---|---|---|---|")
    rows = (("read and index (the limit)", "BM_ReadAndIndex", None),
            ("`ml::Translator` load", "BM_Load_Ours", "BM_Load_Qt"),
            ("load + every message once", "BM_LoadAndUse_Ours", "BM_LoadAndUse_Qt"),
            ("all lookups", "BM_Lookup_Ours", "BM_Lookup_Qt"))
    for title, ours, peer in rows:
        for n in SIZES:
            o, q = per_message(ours, n), per_message(peer, n) if peer else 0
            ot, qt = cpu.get(f"{ours}/{n}", 0), cpu.get(f"{peer}/{n}", 0) if peer else 0
            counted = (lambda v: f"{v:,.0f}" if v else "not counted")
            p(f"| {title} | {n} | {counted(o)} | {counted(q) if peer else '—'} | {_x(ratio(o, q)) if peer else '—'} | "
              f"{_x(ratio(ot, qt)) if peer else '—'} | {_time(ot)} | {_time(qt) if peer else '—'} |")
    p("")

    load10, limit10 = per_message("BM_Load_Ours", 10000), per_message("BM_ReadAndIndex", 10000)
    use_i = ratio(instr("BM_LoadAndUse_Ours", 10000), instr("BM_LoadAndUse_Qt", 10000))
    use_t = ratio(cpu.get("BM_LoadAndUse_Ours/10000", 0), cpu.get("BM_LoadAndUse_Qt/10000", 0))
    look_i = ratio(instr("BM_Lookup_Ours", 10000), instr("BM_Lookup_Qt", 10000))
    look_t = ratio(cpu.get("BM_Lookup_Ours/10000", 0), cpu.get("BM_Lookup_Qt/10000", 0))
    steps_i = [ratio(instr("BM_Load_Ours", b), instr("BM_Load_Ours", a)) for a, b in zip(SIZES, SIZES[1:])]
    steps_t = [ratio(cpu.get(f"BM_Load_Ours/{b}", 0), cpu.get(f"BM_Load_Ours/{a}", 0)) for a, b in zip(SIZES, SIZES[1:])]
    m_ours, m_qt = memory.get((10000, "ours"), {}), memory.get((10000, "qt"), {})
    rss = ratio(m_ours.get("rss_growth", 0), m_qt.get("rss_growth", 0))
    peak = ratio(m_ours.get("peak", 0), m_qt.get("peak", 0))

    p("| Row (10k messages) | ours / peer | goal | verdict |")
    p("|---|---|---|---|")
    p(f"| `ml::Translator` load against the read-and-index limit | {_x(ratio(load10, limit10))} by instructions "
      f"({load10:,.0f} against {limit10:,.0f} per message) | ≤ 3x, ≤ 700 instructions per message | "
      f"{_verdict(load10, 700)} |")
    p(f"| load + every message once | {_x(use_i)} `.qm` by instructions, {_x(use_t)} by time | ≤ 1.0x | "
      f"{_verdict(use_i, 1.0)} by instructions, {_verdict(use_t, 1.0)} by time |")
    p(f"| all lookups | {_x(look_i)} `.qm` by instructions, {_x(look_t)} by time | ≤ 1.0x | "
      f"{_verdict(look_i, 1.0)} by instructions, {_verdict(look_t, 1.0)} by time |")
    p(f"| load growth 1k → 10k → 100k | {' and '.join(_x(s) for s in steps_i)} per tenfold by instructions, "
      f"{' and '.join(_x(s) for s in steps_t)} by time | ≤ 12x per tenfold | "
      f"{_verdict(max(steps_i) if all(steps_i) else 0, 12)} by instructions, "
      f"{_verdict(max(steps_t) if all(steps_t) else 0, 12)} by time |")
    p(f"| memory after load: RSS growth | {_x(rss)} `QTranslator`'s | ≤ 1.5x | {_verdict(rss, 1.5)} |")
    p(f"| memory: peak while loading | {_x(peak)} `QTranslator`'s | ≤ 2x | {_verdict(peak, 2.0)} |")
    p("")
    if memory:
        p("| N | side | file | RSS growth | peak over RSS before | heap | RSS growth / file |")
        p("|---|---|---|---|---|---|---|")
        for (n, side), row in sorted(memory.items()):
            p(f"| {n} | {'ours (.lg)' if side == 'ours' else 'Qt (.qm)'} | {row['file'] / 1e6:.2f} MB | "
              f"{row['rss_growth'] / 1e6:.2f} MB | {row['peak'] / 1e6:.2f} MB | {row['heap'] / 1e6:.2f} MB | "
              f"{_x(ratio(row['rss_growth'], row['file']))} |")
        p("")

    p("Where the load's instructions go (callgrind of one 10k load, counted when")
    p("the table was last profiled, not by this run; per message): the UTF-8")
    p("check of the file's bytes about 195 (a pass of its own: the encoding")
    p("decides how every byte reads), the INI reader's lines (line ends, kind,")
    p("key and value trimmed: three `memchr` a line) about 290, the table about")
    p("440 (each plain key checked for key syntax, folded in place and hashed")
    p("eight bytes at a time about 170; one probe and the message stored about")
    p("110), reading the file about 60. A text's first lookup decodes it into")
    p("the table's one UTF-16 block (about 230 for these texts) and notes the")
    p("answer for the next switch (the answer notes' copy of key and text, about")
    p("790); every answer after shares the block (no allocation, no copy).")
    p("Before this table, the same load built an INI document, read every key by")
    p("the key grammar and converted every text to UTF-16 (figures before and")
    p("after in the changes table below).")
    p("")
    first_use = per_message('BM_LoadAndUse_Ours', 10000) - load10
    qt_use = per_message('BM_LoadAndUse_Qt', 10000)
    p("No memory-mapped compiled cache. A cache of the table would bring the")
    p("load near Qt's (which reads 16 bytes and maps the file) and meet the load")
    p("row alone; load + every message once is bound by the first lookups, which")
    p(f"decode each text and note each answer ({first_use:,.0f} instructions per message at 10k")
    p(f"against Qt's {qt_use:,.0f} for load and use together: {_x(ratio(first_use, qt_use))} with a load that")
    p("cost nothing), and a cache costs a second file per language file, a")
    p("staleness check on every load and a rebuild after each save of the")
    p("translator mode.")
    p("")

    goals.append(("`ml::Translator` load at 10k within 700 instructions per message (3x the read-and-index limit)",
                  "—", f"{load10:,.0f}: {_verdict(load10, 700)}"))
    goals.append(("load + every message once at 10k within 1.0x of the `.qm`", f"{_x(use_t)}: {_verdict(use_t, 1.0)}",
                  f"{_x(use_i)}: {_verdict(use_i, 1.0)}"))
    goals.append(("all lookups at 10k within 1.0x of the `.qm`", f"{_x(look_t)}: {_verdict(look_t, 1.0)}",
                  f"{_x(look_i)}: {_verdict(look_i, 1.0)}"))
    goals.append(("memory after load at 10k: RSS growth within 1.5x, peak within 2x of `QTranslator`'s",
                  f"{_x(rss)}, {_x(peak)}: {_verdict(1 if rss and rss <= 1.5 and peak and peak <= 2 else 0, 1)}", "—"))
    return lines, goals


def load_changes():
    """Rows of the changes table for the load (before: the landed table,
    counted with this program on the same machine)."""
    return [
        "| `qt/ml_translation_table.*`, `qt/ml_translator.*`, `platform/core/ini_document.*` | the 10k load, 5,163 "
        "instructions per message (16.6x the read-and-index limit): an INI document built and thrown away, the key "
        "grammar on every key, a byte-at-a-time folded copy of each key, every text converted to UTF-16 | one pass "
        "over the file's text (`IniEntryReader`, by the INI reader's own line rules), plain keys folded in place and "
        "hashed eight bytes at a time and every other key read by the grammar (tests: `TranslationTableTest`), each "
        "text made UTF-16 when first asked for and kept | load 10k: 5,163 instructions per message, 1k: 5,048, 100k: "
        "5,186; load + every message once 6,367 (4.78x the `.qm`); all lookups 1,204 (0.91x); RSS growth 2.23 MB, "
        "peak 3.04 MB (1.67x, 2.28x `QTranslator`'s); 100k peak 30.8 MB | section 9 |",
        "| `platform/core/text_encoding.cpp` | the UTF-8 check of a file of Chinese texts: 485 instructions per "
        "message, a third of the new load | runs of three-byte characters checked a word at a time, ASCII between "
        "them a byte at a time for up to eight | 4.86M instructions for the 10k file | 2.55M |",
        "| `qt/ml_translation_table.*`, `platform/core/text_encoding.cpp`, `platform/core/ini_document.cpp` | the 10k "
        "load 1,192 instructions per message (3.83x the read-and-index limit), load + every message once 3,687 "
        "(2.77x the `.qm`), all lookups 1,157 (0.87x): each answer a new QString (an allocation and a copy), every "
        "key hashed and compared through a copy of a length not known for its last word, ASCII between a file's "
        "other characters checked a byte a step, the line splitting and line kind a call each per line | answers "
        "share one UTF-16 block, each text decoded straight from the file's bytes when first asked for (ASCII up to "
        "the next other byte in one loop, three-byte characters one load each); the hash takes each word with its "
        "case bit set (no fold), the last word read with whole loads; ASCII skipped a word at a time up to its first "
        "other byte; the INI entry reader's splitting and kind inlined (tests: `TranslationTableTest`, "
        "`Utf8Validation`) | load 10k: 1,024 instructions per message (3.29x the limit), 1k: 1,053, 100k: 1,025; load "
        "+ every message once 2,934 (2.20x); all lookups 684 (0.51x); memory unchanged | section 9 |",
    ]
