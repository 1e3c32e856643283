#!/usr/bin/env python3
"""Lists the event handlers declared in a folder's headers that nothing calls.

A handler is a method named after a control and an event (btnSkillOKClick,
lstLoadSkillDblClick, cmbLoadSpellClassChange ...) or one of the named event
methods of the windows (SkillChange, ChangeEquipmentType, LoadEquipment1).
It counts as called when its name appears in its own window's module (the
header that declares it and every .cpp that defines members of its class)
anywhere but in its own declaration or definition: a call, a lambda that
calls it, or its address.
So a window whose handler only shares its name with a bound handler of
another window is still listed. An override of a base's virtual handler
counts as called where the base binds it (anywhere in ROOT).
Overrides of the platform's virtual events (FormShow, FormClose ...) are
called by the platform and are not listed.

Usage, from the repository's top: scripts/unbound-handlers.py [ROOT [FOLDER...]]
(ROOT defaults to src; the headers of the FOLDERs, all of ROOT by default,
are checked). Prints each uncalled handler and where it is declared; exits 1
when there is one.
"""
import os, re, sys

root = sys.argv[1] if len(sys.argv) > 1 else "src"
folders = sys.argv[2:] or [root]
EVENTS = r"(?:Click|DblClick|Change|Show|Exit|Enter|KeyPress|KeyDown|KeyUp|MouseDown|MouseUp|MouseMove|Resize|Timer|Scroll|DrawItem|DragDrop|DragOver|Select)"
PLATFORM = {"FormShow", "FormClose", "FormCreate", "FormActivate", "FormResize", "FormPaint", "FormDestroy"}
decl = re.compile(r"^\s*(?:virtual\s+|static\s+)?(?:void|bool)\s+(\w+)\s*\(")
handler = re.compile(r"^(?:[a-z]{3}[A-Z]\w*" + EVENTS + r"|\w+Change|ChangeEquipmentType"
                     # the windows' named record operations and drag handlers
                     r"|(?:Load|Save|Move|Accept)[A-Z]\w*|LoadEquipment[12])$")

sources = {}
for dirpath, _, files in os.walk(root):
    for f in files:
        if f.endswith((".cpp", ".h")):
            p = os.path.join(dirpath, f)
            with open(p, encoding="utf-8") as fh:
                # Comments name handlers without calling them.
                sources[p] = [re.sub(r"//.*", "", l) for l in fh.read().splitlines()]

declared = {}
for p, lines in sources.items():
    if not p.endswith(".h") or not any(p.startswith(fo) for fo in folders):
        continue
    # The class a line stands in: the innermost class whose braces are open.
    classes = []  # (name, the brace depth inside it)
    depth = 0
    pending = None
    for n, line in enumerate(lines, 1):
        c = re.match(r"^\s*(?:class|struct)\s+(\w+)\b(?!;)", line)
        if c and not line.rstrip().endswith(";"):
            pending = c.group(1)
        m = decl.match(line)
        if m and handler.match(m.group(1)) and m.group(1) not in PLATFORM:
            cls = classes[-1][0] if classes else None
            # An override, or a virtual that others implement, is called
            # through its base; a free function from wherever it is included.
            anywhere = re.search(r"\boverride\b|=\s*0\s*;", line) is not None or cls is None
            declared.setdefault(m.group(1), []).append((f"{p}:{n}", cls, anywhere))
        for ch in line:
            if ch == "{":
                depth += 1
                if pending:
                    classes.append((pending, depth))
                    pending = None
            elif ch == "}":
                if classes and classes[-1][1] == depth:
                    classes.pop()
                depth -= 1


# What each file includes, and the classes whose members each file defines.
included_by = {}
defines = {}
for p, lines in sources.items():
    for l in lines:
        inc = re.match(r'\s*#\s*include\s*"([^"]+)"', l)
        if inc:
            included_by.setdefault(inc.group(1), set()).add(p)
        for member in re.findall(r"\b(\w+)::", l):
            defines.setdefault(member, set()).add(p)


def module_files(header, cls):
    """The header, every source file that defines members of the class, and
    every file that includes the header (a window's public operations are
    called by its openers and peers)."""
    name = os.path.relpath(header, root).replace(os.sep, "/")
    files = {header} | included_by.get(name, set()) | (defines.get(cls, set()) if cls else set())
    return sorted(files)


unbound = []
for name, where in sorted(declared.items()):
    word = re.compile(r"\b" + name + r"\b")
    own = re.compile(r"^\s*(?:virtual\s+|static\s+)?(?:void|bool)\s+(?:\w+::)?" + name + r"\s*\(")
    for place, cls, anywhere in where:
        header = place.rsplit(":", 1)[0]
        files = list(sources) if anywhere else module_files(header, cls)
        used = any(word.search(line) and not own.match(line) for p in files for line in sources[p])
        if not used:
            unbound.append((name, [place]))

for name, where in unbound:
    print(f"{name}  ({', '.join(where)})")
total = sum(len(w) for w in declared.values())
print(f"{len(unbound)} uncalled handler(s) of {total} declared", file=sys.stderr)
sys.exit(1 if unbound else 0)
