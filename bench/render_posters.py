#!/usr/bin/env python3
"""Posters with tavix-render, side by side with fractalnow when installed.

Measures in one run:
- the default MSet at 7680 x 5760 and at 20000 x 15000, each computed as one
  figure (it fits in the default memory) with the PNG written, against
  fractalnow at the same size: time and peak memory (goals: at least 8x
  faster; peak memory about one byte a pixel, within twice that), and the
  large PNG decoded (zlib) to check its size;
- the deep figure at 4096 x 3072 with 1 and 2 threads, medians of 9
  interleaved runs (goal: 1.8x);
- a figure beyond doubles (height 1e-30, computed by perturbation, every
  tile around its own exact centre) at 4096 x 3072: time and peak memory.
Peak memory is the largest sum of the resident sizes of the run's processes,
sampled every 5 ms. The share of evaluated pixels is reported by
build/bench_render.

Usage: bench/render_posters.py [BUILD_DIR]     (default: build)
"""
import os
import resource
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

DEFAULT_MSET = ""  # an empty command file: the program's default MSet
DEEP = "type M\nloc -0.743643887 0.131825904 0.0001\nmaxi 1000\n"
PERTURBED = ("type M\nloc 0.0000000000000000000000000000000123 1.0000000000000000000000000000000456 1e-30\n"
             "maxi 1000\n")
FRACTALNOW_DEFAULT_MSET = (
    "c075\nmandelbrot\n-0.75 0 3.6666666666 2.75\n2 100\n1\n0x0\niterationcount\nsmooth\n"
    "identity\n0.025 0\n0 0xff 0.25 0xffffff 0.5 0xffff00 0.75 0xff0000 1 0xff\n")


def tree_rss_kb(pid):
    """Resident size of a process and all its descendants, in kB."""
    total, stack = 0, [pid]
    while stack:
        p = stack.pop()
        try:
            with open(f"/proc/{p}/status") as f:
                total += next(int(l.split()[1]) for l in f if l.startswith("VmRSS:"))
            for task in os.listdir(f"/proc/{p}/task"):
                with open(f"/proc/{p}/task/{task}/children") as f:
                    stack += [int(c) for c in f.read().split()]
        except (OSError, StopIteration):
            pass
    return total


def cpu_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def measure(args, cwd):
    """(seconds, peak MB of the process tree, CPU seconds) of one run; fails
    on a bad status."""
    cpu = cpu_seconds()
    start = time.perf_counter()
    proc = subprocess.Popen(args, cwd=cwd, stdout=subprocess.DEVNULL)
    peak = 0
    while proc.poll() is None:
        peak = max(peak, tree_rss_kb(proc.pid))
        time.sleep(0.005)
    seconds = time.perf_counter() - start
    if proc.returncode != 0:
        sys.exit(f"{' '.join(args)}: exit status {proc.returncode}")
    return seconds, peak / 1024.0, cpu_seconds() - cpu


def median_seconds(commands, cwd, runs=9):
    """Median wall-clock seconds of each command, run `runs` times in turn
    (interleaved, so that a slow moment of the machine hits all alike) and
    without sampling memory, which would take a core from a run of two."""
    times = [[] for _ in commands]
    for _ in range(runs):
        for args, taken in zip(commands, times):
            start = time.perf_counter()
            subprocess.run(args, cwd=cwd, stdout=subprocess.DEVNULL, check=True)
            taken.append(time.perf_counter() - start)
    return [sorted(taken)[runs // 2] for taken in times]


def png_size(path):
    """Width and height of a PNG, checked by inflating all its pixel rows."""
    with open(path, "rb") as f:
        assert f.read(8) == b"\x89PNG\r\n\x1a\n"
        inflate, rows_bytes, width = zlib.decompressobj(), 0, 0
        while True:
            length, kind = struct.unpack(">I4s", f.read(8))
            data = f.read(length)
            f.read(4)
            if kind == b"IHDR":
                width, height, depth = struct.unpack(">IIB", data[:9])
            elif kind == b"IDAT":
                rows_bytes += len(inflate.decompress(data))
            elif kind == b"IEND":
                break
    rows_bytes += len(inflate.flush())
    assert rows_bytes == height * (1 + (width * depth + 7) // 8), "PNG rows incomplete"
    return width, height


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    render = os.path.join(build, "tavix-render")
    work = tempfile.mkdtemp(prefix="tavix-bench-")
    try:
        for name, text in (("DEF.CMD", DEFAULT_MSET), ("DEEP.CMD", DEEP), ("PERT.CMD", PERTURBED),
                           ("m.config", FRACTALNOW_DEFAULT_MSET)):
            with open(os.path.join(work, name), "w") as f:
                f.write(text)

        for width, height in ((7680, 5760), (20000, 15000)):
            size = f"{width}x{height}"
            t_ours, mb_ours, cpu_ours = measure([render, "DEF.CMD", "--size", size, "-o", "def.png"], work)
            decoded = png_size(os.path.join(work, "def.png"))
            os.remove(os.path.join(work, "def.png"))
            picture_mb = width * height / 2**20
            print(f"default MSet {width} x {height}, one figure: tavix-render {t_ours:.2f} s "
                  f"({cpu_ours:.2f} s CPU), peak {mb_ours:.1f} MB for a picture of {picture_mb:.1f} MB "
                  f"(goal: < {2 * picture_mb:.0f} MB), PNG decodes to {decoded[0]} x {decoded[1]}")
            if not shutil.which("fractalnow"):
                print("    fractalnow not installed: skipped")
                continue
            t_peer, mb_peer, cpu_peer = measure(["fractalnow", "-c", "m.config", "-x", str(width), "-y",
                                                 str(height), "-o", "peer.ppm"], work)
            os.remove(os.path.join(work, "peer.ppm"))
            print(f"    fractalnow {t_peer:.2f} s ({cpu_peer:.2f} s CPU), peak {mb_peer:.1f} MB; "
                  f"speedup {t_peer / t_ours:.1f}x, in CPU time {cpu_peer / cpu_ours:.1f}x (goal: >= 8x)")

        deep = [render, "DEEP.CMD", "--size", "4096x3072", "-o", "deep.png", "--threads"]
        t_one, t_two = median_seconds([deep + ["1"], deep + ["2"]], work)
        print(f"deep figure 4096 x 3072 (median of 9): 1 thread {t_one:.2f} s, 2 threads {t_two:.2f} s, "
              f"scaling {t_one / t_two:.2f}x (goal: >= 1.8x)")

        t_pert, mb_pert, _ = measure([render, "PERT.CMD", "--size", "4096x3072", "-o", "pert.png"], work)
        print(f"figure at height 1e-30 (perturbation) 4096 x 3072: {t_pert:.2f} s, peak {mb_pert:.1f} MB")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
