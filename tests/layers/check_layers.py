"""Holds every source file to the layers: an include may only name a module
that the including file's module stands on.

    check_layers.py ROOT         checks the tree at ROOT; lists each include
                                 that breaks a layer and fails if there is one
    check_layers.py --self-test  shows that a tree with such includes fails

A file belongs to the row of the longest folder that holds it; an include
names a file next to the including one, or else one from the top of the tree,
and belongs to that file's row. A module may always include itself.
"""

import os
import re
import sys
import tempfile

# One row a module: its folder, and the modules its files may include.
# "SDL" lets a module include SDL's own headers; "*" any module of the tree.
LAYERS = {
    "platform": [],
    "platform/headless": ["platform"],
    "platform/sdl": ["platform", "SDL"],
    "KEYMOUSE": ["platform"],
    "GOBJ": ["KEYMOUSE", "platform"],
    "RUNLIB": ["GOBJ", "KEYMOUSE", "platform"],
    "DATA": [],
    "rota/core": ["DATA", "platform"],
    "rota/export/seam": ["rota/core", "DATA", "platform"],
    "rota/export": ["rota/export/seam", "rota/core", "DATA", "platform"],
    "rota/cli": ["rota/export/seam", "rota/core", "DATA", "platform"],
    "rota/app": ["rota/export/seam", "rota/core", "RUNLIB", "GOBJ", "KEYMOUSE", "DATA", "platform"],
    "rota": ["rota/app", "platform/sdl", "platform", "desktop"],  # the programs
    "desktop": [],  # the window's icon, drawn at build time
    "tools": ["*"],
    "tests": ["*"],
    "bench": ["*"],
    "bench/floor": ["SDL"],  # a bare SDL program, the floor of the window's figures
}

SKIP = ("tests/fixtures",)
SOURCE = (".h", ".hpp", ".c", ".cc", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL = re.compile(r"^SDL2?[/_.]|^SDL$")


def module_of(path):
    """The row of a tree path (folders separated by /), or None."""
    best = None
    for folder in LAYERS:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def allows(module, other):
    return other == module or other in LAYERS[module] or ("*" in LAYERS[module] and other != "SDL")


def sources(root):
    for folder in sorted({f.split("/")[0] for f in LAYERS}):
        for here, dirs, files in os.walk(os.path.join(root, folder)):
            rel = os.path.relpath(here, root).replace(os.sep, "/")
            dirs[:] = sorted(d for d in dirs if not any((rel + "/" + d).startswith(s) for s in SKIP))
            for f in sorted(files):
                if f.endswith(SOURCE):
                    yield rel + "/" + f


def faults(root):
    found = []
    for path in sources(root):
        module = module_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quoted, name = m.group(1) == '"', m.group(2)
                where = f"{path}:{number}: "
                if not quoted:
                    if SDL.match(name) and not allows(module, "SDL"):
                        found.append(where + f"includes <{name}>: only {', '.join(r for r in LAYERS if 'SDL' in LAYERS[r])} include SDL")
                    continue
                beside = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
                target = beside if os.path.isfile(os.path.join(root, beside)) else name
                if not os.path.isfile(os.path.join(root, target)):
                    found.append(where + f'includes "{name}", which names no file of the tree')
                    continue
                other = module_of(target)
                if other is None or not allows(module, other):
                    may = ", ".join(LAYERS[module]) or "nothing else"
                    found.append(where + f'includes "{name}" of {other or "no module"}: {module} may include {may}')
    return found


def self_test():
    """A tree with one fault of each kind, and one of each that is allowed."""
    files = {
        "GOBJ/Text.cpp": '#include "GOBJ/Text.h"\n#include "KEYMOUSE/Key.h"\n#include "rota/core/state.h"\n',
        "GOBJ/Text.h": '#include "../RUNLIB/dialogs.h"\n',
        "KEYMOUSE/Key.h": "",
        "RUNLIB/dialogs.h": '#include "GOBJ/Text.h"\n',
        "rota/core/state.h": '#include "DATA/date.h"\n#include "rota/app/screen.h"\n',
        "rota/app/screen.h": '#include "rota/core/state.h"\n#include "GOBJ/Text.h"\n',
        "DATA/date.h": '#include "platform/dos.h"\n',
        "platform/dos.h": "#include <SDL.h>\n#include <cstdio>\n",
        "platform/sdl/sdl.cpp": "#include <SDL.h>\n",
        "platform/backend.cpp": '#include "platform/headless/headless.h"\n',
        "platform/headless/headless.h": '#include "platform/dos.h"\n',
        "tests/t.cpp": '#include "rota/app/screen.h"\n#include "missing.h"\n',
    }
    expected = [
        "DATA/date.h:1:",
        "GOBJ/Text.cpp:3:",
        "GOBJ/Text.h:1:",
        "platform/backend.cpp:1:",
        "platform/dos.h:1:",
        "rota/core/state.h:2:",
        "tests/t.cpp:2:",
    ]
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        found = faults(root)
    print("\n".join(found))
    got = [f.split(" ")[0] for f in found]
    if got != expected:
        print(f"expected faults at {expected}, found them at {got}")
        return 1
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = faults(argv[1])
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} include(s) run against the layers (tests/layers/check_layers.py has the table)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
