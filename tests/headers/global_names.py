#!/usr/bin/env python3
"""Lists the names the libraries define in the global namespace and compares
them with the committed list (global_names.txt), so no new global name comes
in unnoticed.

    global_names.py LIST LIBRARY.a...          compare; exit 1 on a difference
    global_names.py --write LIST LIBRARY.a...  rewrite the list

A name counts when a library defines a symbol for it or for a member of it
(a function, a variable, a class with members defined out of line). Names
in a namespace (Published::, LanguageFile::, std::) and symbols local to a
file are not global; a namespace's own name is. Qt's names (Q..., q...,
qt_...) and ICU's (icu_72::...), which their templates and inline members
instantiated in our files define, the compiler's own (DW.ref..., __...)
and the linker's in a shared library (_edata, _end, _init, _fini) are not
ours.
"""
import re
import subprocess
import sys

# Special names wrap the entity they belong to: vtable, type info and its
# name, guard variables, thunks.
NOT_OURS = re.compile(r"^(?:Q|q[A-Z]|qt_|icu_\d+$|DW\.ref\.|__|_edata$|_end$|_init$|_fini$)")
SPECIAL = re.compile(r"^(?:TV|TI|TS|GV|Th-?\d+_|Tv-?\d+_-?\d+_|TH|TW)")


def top_name(symbol):
    """The outermost name of a mangled symbol, or None when it is not global."""
    if not symbol.startswith("_Z"):
        return symbol  # a C function or variable
    rest = SPECIAL.sub("", symbol[2:], count=1)
    if rest.startswith("N"):
        rest = rest[1:].lstrip("rVKRO")
    if rest[:1] in ("S", "L", "Z") or not rest[:1].isdigit():
        return None  # std::, file-local, function-local, or unknown
    length = re.match(r"\d+", rest).group()
    return rest[len(length):len(length) + int(length)]


def global_names(libraries):
    out = subprocess.run(["nm", "--defined-only", "--extern-only", *libraries],
                         check=True, capture_output=True, text=True).stdout
    names = set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 3:
            name = top_name(fields[2])
            if name and not NOT_OURS.match(name):
                names.add(name)
    return sorted(names)


def main(argv):
    write = argv[:1] == ["--write"]
    if write:
        argv = argv[1:]
    listing, libraries = argv[0], argv[1:]
    names = global_names(libraries)
    if write:
        with open(listing, "w") as f:
            f.write("".join(n + "\n" for n in names))
        return 0
    with open(listing) as f:
        kept = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    added = sorted(set(names) - set(kept))
    gone = sorted(set(kept) - set(names))
    for name in added:
        print(f"new global name: {name} (put it in a namespace, or add it to {listing})")
    for name in gone:
        print(f"no longer defined: {name} (remove it from {listing})")
    return 1 if added or gone else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
