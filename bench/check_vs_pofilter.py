#!/usr/bin/env python3
"""lgtool check beside translate-toolkit's pofilter on the same texts.

For each N, makes a reference and a German translation of N entries (half
in a window section, half tr() texts in a [Context:] section, every tenth
with a planted fault) and the same pairs as a PO file, then times
`lgtool check FILE --reference REF` and `pofilter --kde` on the PO, and
measures lgtool's peak memory against the translation's size.

Usage: check_vs_pofilter.py LGTOOL [N ...]   (default 10000 100000 1000000;
pofilter runs only up to 100000, which takes it a minute or more)"""
import os
import subprocess
import sys
import tempfile
import time


def make(folder, n):
    ref, de, po = (os.path.join(folder, f'{n}.{x}') for x in ('en.lg', 'de.lg', 'po'))
    with open(ref, 'w') as r, open(de, 'w') as d, open(po, 'w') as p:
        r.write('[General]\nTitle=English\nLocale=en\n[Form1]\n')
        d.write('[General]\nTitle=Deutsch\nLocale=de\n[Form1]\n')
        p.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')
        half = n // 2
        for i in range(half):
            source = f'Copy %1 of order {i} to the printer'
            text = f'Auftrag {i} kopieren: %1' if i % 10 else f'Auftrag {i} kopieren'
            r.write(f'Label{i}.Caption={source}\n')
            d.write(f'Label{i}.Caption={text}\n')
            p.write(f'#, qt-format\nmsgctxt "Form1|Label{i}"\nmsgid "{source}"\nmsgstr "{text}"\n\n')
        r.write('[Context:OrderDialog]\n')
        d.write('[Context:OrderDialog]\n')
        for i in range(n - half):
            source = f'&Open order {i}...'
            text = f'Auftrag {i} ö&ffnen...' if i % 10 else f'Auftrag {i} öffnen'
            r.write(f'{source}=\n')
            d.write(f'{source}={text}\n')
            p.write(f'msgctxt "OrderDialog"\nmsgid "{source}"\nmsgstr "{text}"\n\n')
    return ref, de, po


def timed(command):
    """Seconds and the command's own peak resident size in bytes."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    return time.perf_counter() - start, usage.ru_maxrss * 1024


def main():
    lgtool = sys.argv[1]
    sizes = [int(x) for x in sys.argv[2:]] or [10000, 100000, 1000000]
    previous = None
    with tempfile.TemporaryDirectory() as folder:
        for n in sizes:
            ref, de, po = make(folder, n)
            seconds, peak = timed([lgtool, 'check', de, '--reference', ref])
            size = os.path.getsize(de)
            growth = f'; x{seconds / previous[1]:.1f} time for x{n / previous[0]:.0f} entries' if previous else ''
            inputs = size + os.path.getsize(ref)
            print(f'lgtool check N={n}: {seconds:.2f} s, peak {peak / 2**20:.0f} MiB = {peak / size:.1f}x the file '
                  f'({size / 2**20:.1f} MiB), {peak / inputs:.1f}x both inputs{growth}', flush=True)
            previous = (n, seconds)
            if n <= 100000:
                seconds_po, _ = timed(['pofilter', '--kde', '--progress=none', po, os.path.join(folder, 'out.po')])
                print(f'pofilter --kde N={n}: {seconds_po:.2f} s (lgtool/pofilter = {seconds / seconds_po:.2f})', flush=True)


main()
