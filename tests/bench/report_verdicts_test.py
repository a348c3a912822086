"""bench/report.py on small results folders: the summary's verdicts follow
the figures (by instructions, memory by bytes) and a row the run did not
measure reads "missing", never "met".

  python3 report_verdicts_test.py <bench folder>
"""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

BENCH = pathlib.Path(sys.argv.pop(1)).resolve()

MACHINE = "date=d\nnproc=2\ncpu=c\nload_before=1\nload_after=1\nfuzzers=none\nbuild_type=b\nbuild_dir=b\nqt=q\nflags=f\nelapsed_s=61\n"


def medians(**cpu_ms):
    """A Google Benchmark JSON file of median CPU times (names with / as __)."""
    rows = [{"run_name": name.replace("__", "/"), "aggregate_name": "median", "real_time": ms, "cpu_time": ms,
             "time_unit": "ms"} for name, ms in cpu_ms.items()]
    return json.dumps({"benchmarks": rows})


def counts(**per_iteration):
    return "".join(f"instructions name={k.replace('__', '/')} per_iteration={v}\n" for k, v in per_iteration.items())


# Each case: the files of a results folder, and the verdicts expected of
# the summary's rows that start with the given name.
CASES = [
    ("ours under the peer by instructions, over it by time: judged by instructions",
     {"instructions.txt": counts(BM_LoadAndUse_Ours__10000=900, BM_LoadAndUse_Qt__10000=1000),
      "bench_qt_translator_load.json": medians(BM_LoadAndUse_Ours__10000=5.0, BM_LoadAndUse_Qt__10000=1.0)},
     {"load + every message once": "met"}),
    ("ours over the peer by instructions, under it by time",
     {"instructions.txt": counts(BM_Lookup_Ours__10000=1001, BM_Lookup_Qt__10000=1000),
      "bench_qt_translator_load.json": medians(BM_Lookup_Ours__10000=0.5, BM_Lookup_Qt__10000=1.0)},
     {"all lookups": "not met"}),
    ("exactly at the goal is met",
     {"instructions.txt": counts(bench_quick_switch__BM_Switch_Ours__10000=1200, bench_quick_switch__BM_Switch_Qt__10000=1000,
                                 bench_quick_switch__BM_Startup_Ours__10000=1300,
                                 bench_quick_switch__BM_Startup_Qt__10000=1000)},
     {"Qt Quick: switch": "met", "Qt Quick: start-up": "not met"}),
    ("the live tr() switch's counts are not the Qt Quick switch's of the same name",
     {"instructions.txt": counts(BM_Switch_Ours__10000=900, BM_Switch_Qt__10000=1000,
                                 bench_qt_live_switch__BM_Switch_Ours__10000=1100,
                                 bench_qt_live_switch__BM_Switch_Qt__10000=1000)},
     {"Qt Quick: switch": "missing", "switch of a 10k-label window until painted: Qt layer": "not met"}),
    ("a time without an instruction count is missing, not met",
     {"bench_qt_switch.json": medians(BM_QtLayer_Switcher__10000=0.5, BM_Qt_Translator__10000=1.0)},
     {"switch alone, name-keyed switcher": "missing"}),
    ("the switcher against its own program's Qt row, not bench_language_switch's of the same name",
     {"instructions.txt": "instructions name=bench_qt_switch/BM_QtLayer_Switcher/10000 per_iteration=900\n"
                          "instructions name=bench_qt_switch/BM_Qt_Translator/10000 per_iteration=1000\n"
                          "instructions name=BM_Qt_Translator/10000 per_iteration=800\n"},
     {"switch alone, name-keyed switcher": "met"}),
    ("a peer's count alone is missing",
     {"instructions.txt": counts(BM_Repainted_Qt_Translator__10000=1000)},
     {"switch of a 10k-label window until painted: components": "missing"}),
    ("the limit row: within 3x but over 700 instructions a message",
     {"instructions.txt": counts(BM_ReadAndIndex__10000=3_000_000, BM_Load_Ours__10000=8_000_000)},
     {"the physical limit": "not met"}),
    ("the limit row: within 3x and 700 a message",
     {"instructions.txt": counts(BM_ReadAndIndex__10000=2_500_000, BM_Load_Ours__10000=6_900_000)},
     {"the physical limit": "met"}),
    ("a load's growth over 12x per tenfold fails its row though within 3x the limit",
     {"instructions.txt": counts(BM_ReadAndIndex__1000=500_000, BM_Load_Ours__1000=600_000,
                                 BM_ReadAndIndex__10000=5_000_000, BM_Load_Ours__10000=7_300_000)},
     {"`ml::Translator` load, 1k": "met", "`ml::Translator` load, 10k": "not met",
      "`ml::Translator` load, 100k": "missing"}),
    ("memory by bytes: growth met, peak not met",
     {"translator_memory.txt": "memory n=10000 side=ours rss_growth=1400 peak=2100 heap=1\n"
                               "memory n=10000 side=qt rss_growth=1000 peak=1000 heap=0\n"},
     {"memory after load": "not met"}),
    ("memory by bytes: both met",
     {"translator_memory.txt": "memory n=10000 side=ours rss_growth=1500 peak=1900 heap=1\n"
                               "memory n=10000 side=qt rss_growth=1000 peak=1000 heap=0\n"},
     {"memory after load": "met"}),
    ("lgtool check: linear counts, peak at 1M over 3x the files",
     {"lgtool_instructions.txt": "".join(f"instructions bench=Check N={n} collected={n * 1000:,} iterations=1\n"
                                         for n in (1000, 10000, 100000)),
      "lgtool_peak.txt": "peak command=check N=1000000 inputs=100 file=200 rss=301 hwm=900\n"},
     {"`lgtool check`": "not met"}),
    ("lgtool check: linear counts, peak at 1M within 3x the files it read",
     {"lgtool_instructions.txt": "".join(f"instructions bench=Check N={n} collected={n * 1000:,} iterations=1\n"
                                         for n in (1000, 10000, 100000)),
      "lgtool_peak.txt": "peak command=check N=1000000 inputs=100 file=50 rss=250 hwm=900\n"},
     {"`lgtool check`": "met"}),
    ("lgtool check: a size not counted is missing though the peak is met",
     {"lgtool_instructions.txt": "instructions bench=Check N=1000 collected=1,000 iterations=1\n"
                                 "instructions bench=Check N=100000 collected=100,000 iterations=1\n",
      "lgtool_peak.txt": "peak command=check N=1000000 inputs=100 file=50 rss=200 hwm=900\n"},
     {"`lgtool check`": "missing"}),
    ("start-up judged by instructions against 1.15x, times from the start-up rounds",
     {"instructions.txt": counts(startup__demo=114, startup__designer=100),
      "startup.txt": "startup kind=demo median_ms=50 min_ms=1 max_ms=60\n"
                     "startup kind=designer median_ms=10 min_ms=1 max_ms=20\n"},
     {"start-up: components": "met"}),
    ("memory per label by bytes, each layer against its own goal",
     {"label_memory.txt": "label_memory kind=qt bytes_per_label=1000 held_1k=1 held_10k=2\n"
                          "label_memory kind=components bytes_per_label=1400 held_1k=1 held_10k=2\n"
                          "label_memory kind=qtlayer bytes_per_label=1200 held_1k=1 held_10k=2\n"},
     {"memory per label (by bytes): components": "met", "memory per label (by bytes): Qt layer": "not met"}),
    ("nothing measured", {}, {"Qt Quick: switch": "missing", "memory per label (by bytes): components": "missing",
                              "the physical limit": "missing"}),
]


def summary_verdicts(report):
    """{row name: verdict} of the summary table of a written report."""
    section = report.split("## Summary", 1)[1].split("\n## ", 1)[0]
    rows = [line.split(" | ") for line in section.splitlines() if line.startswith("| ") and not line.startswith("| Row")]
    return {cells[0][2:]: cells[-1].strip(" |*") for cells in rows if len(cells) > 2}


class ReportVerdicts(unittest.TestCase):
    def test_cases(self):
        for title, files, expected in CASES:
            with self.subTest(title), tempfile.TemporaryDirectory() as folder:
                results = pathlib.Path(folder)
                (results / "machine.txt").write_text(MACHINE)
                for name, text in files.items():
                    (results / name).write_text(text)
                run = subprocess.run([sys.executable, str(BENCH / "report.py"), folder], capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr)
                verdicts = summary_verdicts(run.stdout)
                for start, verdict in expected.items():
                    rows = [v for name, v in verdicts.items() if name.startswith(start)]
                    self.assertEqual(len(rows), 1, f"one row named {start!r} in {sorted(verdicts)}")
                    self.assertEqual(rows[0], verdict, start)
                self.assertIn("1 min 1 s of wall time", run.stdout)


if __name__ == "__main__":
    unittest.main()
