#!/usr/bin/env python3
"""Makes a pseudo-language file from a language file, to try a window with
texts that look foreign and run long before any translation exists: every
letter becomes an accented look-alike, each text grows by 40 % and is put
in brackets, so a cut text shows as a missing "]".

    python3 scripts/pseudo-language.py data/English.lg tests/fixtures/Pseudo.lg

Keys, sections, comments, line ends and access-key marks ("&") stay as they
are; the header gets Title=Pseudo."""
import math
import sys

LOOK_ALIKES = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķĺɱñöþǫŕšţûṽŵẋýžÀḂÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ")
HEADER_KEYS = {"fontname", "fontcharset", "fontsize", "locale"}


def pseudo(text):
    if not text:
        return text
    grown = text.translate(LOOK_ALIKES)
    grown += "~" * math.ceil(len(text) * 0.4)
    return "[" + grown + "]"


def main(source, target):
    with open(source, "rb") as f:
        lines = f.read().decode("utf-8").splitlines(keepends=True)
    section = ""
    out = []
    for line in lines:
        body = line.rstrip("\r\n")
        end = line[len(body):]
        stripped = body.strip()
        if stripped.startswith("["):
            section = stripped[1:stripped.find("]")].strip().lower()
        elif "=" in body and not stripped.startswith(";"):
            key, value = body.split("=", 1)
            if section == "general":
                if key.strip().lower() == "title":
                    value = "Pseudo"
                elif key.strip().lower() not in HEADER_KEYS:
                    value = pseudo(value)
            else:
                value = pseudo(value)
            body = key + "=" + value
        out.append(body + end)
    with open(target, "wb") as f:
        f.write("".join(out).encode("utf-8"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: pseudo-language.py SOURCE.lg TARGET.lg")
    main(sys.argv[1], sys.argv[2])
