# Gives every empty tr() entry of a language file its source text as its
# value ("source|disambiguation[category]" -> "source"), for measure.sh.
import re, sys
path = sys.argv[1]
out = []
in_context = False
for line in open(path, encoding="utf-8").read().split("\n"):
    if line.startswith("["):
        in_context = line.startswith("[Context:")
    elif in_context and line.endswith("=") and not line.startswith(";"):
        key = line[:-1]
        source = re.sub(r"\[(zero|one|two|few|many|other)\]$", "", key)
        if "|" in source:
            source = source[: source.rindex("|")]
        line = key + "=" + source
    out.append(line)
open(path, "w", encoding="utf-8").write("\n".join(out))
