"""Holds every source file to the layers the build gives: an include may only
name a module that the including file's target sees, and a header named
internal.h only from its own folder.

    check_layers.py ROOT GRAPH   checks the tree at ROOT against GRAPH (the
                                 build's layers.txt); lists each include that
                                 breaks a layer and fails if there is one
    check_layers.py --self-test  shows that a tree with such includes fails

GRAPH has a line "root DIR_OF_ROOT FOLDER" for each include root of the build
(a folder of the build tree that holds FOLDER of the sources) and a line
"layer FOLDER DIR|DIR..." for each folder of a target, with the include
folders the target sees. A file belongs to the row of the longest folder that
holds it; an include names a file next to the including one, or else one from
the top of the tree, and belongs to that file's row. A module may always
include itself.
"""

import os
import re
import sys
import tempfile

# Folders of programs and checks that may include any module of the tree
# (never SDL's own headers): they are no layer.
ANY = ("tools", "tests", "bench")
# Targets a build may leave out (the benchmarks are built on request): their
# row when the graph has none.
UNBUILT = {"bench/floor": ["SDL"]}  # a bare SDL program, the floor of the window's figures

SKIP = ("tests/fixtures",)
SOURCE = (".h", ".hpp", ".c", ".cc", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL = re.compile(r"^SDL2?[/_.]|^SDL$")


def read_graph(path):
    """The rows {folder: [folders it may include, "SDL" when it sees SDL]}."""
    roots, rows = {}, {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            words = line.split()
            if not words:
                continue
            if words[0] == "root":
                roots[words[1]] = words[2]
            elif words[0] == "layer":
                seen = words[2].split("|") if len(words) > 2 else []
                may = []
                for d in seen:
                    other = roots.get(d, "SDL" if os.path.basename(d.rstrip("/")) == "SDL2" else None)
                    if other and other != words[1] and other not in may:
                        may.append(other)
                rows[words[1]] = may
    for folder in ANY:
        rows.setdefault(folder, ["*"])
    for folder, may in UNBUILT.items():
        rows.setdefault(folder, may)
    return rows


def module_of(path, layers):
    """The row of a tree path (folders separated by /), or None."""
    best = None
    for folder in layers:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def allows(layers, module, other):
    return other == module or other in layers[module] or ("*" in layers[module] and other != "SDL")


def sources(root, layers):
    for folder in sorted({f.split("/")[0] for f in layers}):
        for here, dirs, files in os.walk(os.path.join(root, folder)):
            rel = os.path.relpath(here, root).replace(os.sep, "/")
            dirs[:] = sorted(d for d in dirs if not any((rel + "/" + d).startswith(s) for s in SKIP))
            for f in sorted(files):
                if f.endswith(SOURCE):
                    yield rel + "/" + f


def faults(root, layers):
    found = []
    sdl_rows = ", ".join(r for r in layers if "SDL" in layers[r]) or "no module"
    for path in sources(root, layers):
        module = module_of(path, layers)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quoted, name = m.group(1) == '"', m.group(2)
                where = f"{path}:{number}: "
                if not quoted:
                    if SDL.match(name) and not allows(layers, module, "SDL"):
                        found.append(where + f"includes <{name}>: only {sdl_rows} include SDL")
                    continue
                beside = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
                target = beside if os.path.isfile(os.path.join(root, beside)) else name
                if not os.path.isfile(os.path.join(root, target)):
                    found.append(where + f'includes "{name}", which names no file of the tree')
                    continue
                if os.path.basename(target) == "internal.h" and os.path.dirname(target) != os.path.dirname(path):
                    found.append(where + f'includes "{name}", which is private to {os.path.dirname(target)}')
                    continue
                other = module_of(target, layers)
                if other is None or not allows(layers, module, other):
                    may = ", ".join(layers[module]) or "nothing else"
                    found.append(where + f'includes "{name}" of {other or "no module"}: {module} may include {may}')
    return found


def self_test():
    """A tree with one fault of each kind, and one of each that is allowed,
    checked against a graph written as the build writes one."""
    files = {
        "GOBJ/Text.cpp": '#include "GOBJ/Text.h"\n#include "KEYMOUSE/Key.h"\n#include "rota/core/state.h"\n',
        "GOBJ/Text.h": '#include "../RUNLIB/dialogs.h"\n',
        "KEYMOUSE/Key.h": "",
        "RUNLIB/dialogs.h": '#include "GOBJ/Text.h"\n',
        "rota/core/state.h": '#include "DATA/date.h"\n#include "rota/app/screen.h"\n',
        "rota/core/check.cpp": '#include "platform/dos/internal.h"\n',
        "rota/app/screen.h": '#include "rota/core/state.h"\n#include "GOBJ/Text.h"\n',
        "DATA/date.h": '#include "platform/dos.h"\n',
        "platform/dos.h": "#include <SDL.h>\n#include <cstdio>\n",
        "platform/dos/internal.h": "",
        "platform/dos/io.cpp": '#include "platform/dos/internal.h"\n',
        "platform/input/keys.cpp": '#include "platform/dos/internal.h"\n',
        "platform/sdl/sdl.cpp": "#include <SDL.h>\n",
        "platform/backend.cpp": '#include "platform/headless/headless.h"\n',
        "platform/headless/headless.h": '#include "platform/dos.h"\n',
        "tests/t.cpp": '#include "rota/app/screen.h"\n#include "missing.h"\n',
    }
    b = "/b/include"
    graph = [
        f"root {b}/whole/platform platform", f"root {b}/public/platform platform",
        f"root {b}/public/platform_headless platform/headless", f"root {b}/public/KEYMOUSE KEYMOUSE",
        f"root {b}/public/GOBJ GOBJ", f"root {b}/public/RUNLIB RUNLIB", f"root {b}/public/DATA DATA",
        f"root {b}/public/rota_core rota/core",
        f"layer platform {b}/whole/platform|/usr/include",
        f"layer platform/headless {b}/public/platform",
        f"layer platform/sdl {b}/public/platform|/usr/include/SDL2",
        f"layer KEYMOUSE {b}/public/platform",
        f"layer GOBJ {b}/public/KEYMOUSE|{b}/public/platform",
        f"layer RUNLIB {b}/public/GOBJ|{b}/public/KEYMOUSE|{b}/public/platform",
        "layer DATA",
        f"layer rota/core {b}/public/DATA|{b}/public/platform",
        f"layer rota/app {b}/public/rota_core|{b}/public/GOBJ|{b}/public/KEYMOUSE|{b}/public/platform",
    ]
    expected = [
        "DATA/date.h:1:",
        "GOBJ/Text.cpp:3:",
        "GOBJ/Text.h:1:",
        "platform/backend.cpp:1:",
        "platform/dos.h:1:",
        "platform/input/keys.cpp:1:",
        "rota/core/check.cpp:1:",
        "rota/core/state.h:2:",
        "tests/t.cpp:2:",
    ]
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        with open(os.path.join(root, "layers.txt"), "w") as f:
            f.write("\n".join(graph) + "\n")
        found = faults(root, read_graph(os.path.join(root, "layers.txt")))
    print("\n".join(found))
    got = [f.split(" ")[0] for f in found]
    if got != expected:
        print(f"expected faults at {expected}, found them at {got}")
        return 1
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 3:
        print(__doc__)
        return 2
    layers = read_graph(argv[2])
    found = faults(argv[1], layers)
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} include(s) run against the layers (the build's {argv[2]})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
