"""What the Python tests of orsel-cli share: month files as code page 437
bytes, a scratch folder to put them in, and orsel-cli run in it."""
import contextlib
import os
import subprocess
import tempfile

REST = "\u2591"  # the rest mark, code page 437 byte 0xB0
# August 2026, one worker on A from Monday to Friday: no rule broken.
CLEAN_AUGUST = " _AAAAA _AAAAA__AAAAA _AAAAA _A".replace("_", REST)


def month_file(month, year, figures, rows):
    """A month file: rows are (name, cells)."""
    lines = [f"{month} {year}", f"{len(rows)} " + " ".join(map(str, figures))]
    lines += [f"{name:<16.16} {cells:<31.31}" for name, cells in rows]
    return ("\r\n".join(lines) + "\r\n").encode("cp437")


@contextlib.contextmanager
def scratch():
    """A folder, and put(name, bytes) to write a file into it."""
    with tempfile.TemporaryDirectory() as folder:
        def put(name, data):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        yield folder, put


def run(cli, folder, *args):
    p = subprocess.run([cli, "-C", folder, *args], capture_output=True)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")
