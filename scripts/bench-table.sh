#!/usr/bin/env bash
# Runs the speed and memory benchmarks once and prints them as one table beside their targets.
# Usage: scripts/bench-table.sh [BUILD_DIR]   (default: build, configured with -DTIMELINE_BENCH=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
bench="$dir/bin/timeline_bench"
[ -x "$bench" ] || { echo "no $bench: build with -DTIMELINE_BENCH=ON" >&2; exit 1; }
out=$(mktemp --suffix=.json)
trap 'rm -f "$out"' EXIT
"$bench" --benchmark_filter='RepaintAgainstFloor|ZoomedOutFrame|ReadProject|WriteProject|RippleScaling|PeakMemoryPerClip|LongestUIStep' \
    --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'EOF'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") != "aggregate"]
def find(prefix):
    for b in runs:
        if b["name"].split("/iterations")[0] == prefix:
            return b
    return None
def ms(b):
    if not b: return None
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["cpu_time"] * scale
rows = []
def row(what, value, unit, target, ok):
    rows.append((what, "-" if value is None else f"{value:.2f} {unit}", target, "-" if value is None else ("yes" if ok else "NO")))
r = find("BM_RepaintAgainstFloor")
if r:
    row("repaint: panel", r["panel_ms"], "ms", "", True)
    row("repaint: floor (Cairo and Pango alone)", r["floor_ms"], "ms", "", True)
    row("repaint: ratio", r["ratio"], "x", "<= 1.5", r["ratio"] <= 1.5)
frames = {n: ms(find(f"BM_ZoomedOutFrame/{n}")) for n in (1000, 10000, 100000, 1000000)}
for n, v in frames.items():
    target = "< 16 ms, <= 2x 1k" if n == 1000000 else ""
    ok = v is not None and (n != 1000000 or (v < 16 and frames[1000] and v <= 2 * frames[1000]))
    row(f"zoomed-out frame, {n} clips", v, "ms", target, ok)
for n in (10000, 100000):
    v = ms(find(f"BM_ReadProject/{n}"))
    row(f"read project, {n} clips", v, "ms", "< 200 ms" if n == 10000 else "", v is not None and (n != 10000 or v < 200))
    v = ms(find(f"BM_WriteProject/{n}"))
    row(f"write project, {n} clips", v, "ms", "< 200 ms" if n == 10000 else "", v is not None and (n != 10000 or v < 200))
# Both sizes of a ripple step are timed in the same iterations; each figure is a median.
for step in ("Commit", "Undo", "Redo"):
    b = next((r for r in runs if r["name"].startswith(f"BM_RippleScaling{step}")), None)
    row(f"ripple {step.lower()}, 10000 clips", b and b["ms_10k"], "ms", "", True)
    row(f"ripple {step.lower()}, 100000 clips", b and b["ms_100k"], "ms", "", True)
    row(f"ripple {step.lower()}: 100k / 10k", b and b["ratio"], "x", "<= 12", b is not None and 0 < b["ratio"] <= 12)
for name, what in (("BM_PeakMemoryPerClip", "built"), ("BM_PeakMemoryPerClipOpened", "opened from its file")):
    for n in (10000, 100000):
        b = find(f"{name}/{n}")
        v = b["bytes_per_clip"] / 1024 if b else None
        row(f"peak memory per clip, {n} clips, {what}", v, "KiB", "<= 4 KiB" if n == 100000 else "", v is not None and v <= 4)
b = find("BM_LongestUIStepWhileMediaArrives")
v = b["longest_step_ms"] if b else None
row("longest UI-thread step while media arrives", v, "ms", "<= 2 ms", v is not None and v <= 2)
w = max(len(r[0]) for r in rows)
print(f"{'measure':{w}}  {'value':>14}  {'target':18}  met")
for what, value, target, ok in rows:
    print(f"{what:{w}}  {value:>14}  {target:18}  {ok if target else ''}")
EOF
