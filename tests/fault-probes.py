#!/usr/bin/env python3
"""Fault probes: each probe puts one known fault into a scratch copy of the sources, builds it
and runs the whole test binary once; the suite must fail for every probe.

    tests/fault-probes.py              every probe
    tests/fault-probes.py --list       the probes' names
    tests/fault-probes.py NAME...      only the named probes
    options: --jobs N (default 6), --keep (leave the scratch copy), --scratch DIR (reuse one)

A probe whose text is no longer found in its file is reported as stale and counts as a failure
of this script: change the probe along with the code. The list is repeated in tests/README.md.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

# name, file, [(text in the file, text of the fault)]
PROBES = [
    ("journal-keeps-redo-steps", "Host/TK/UndoJournal.cpp",
     [("    mSteps.resize(mDone);\n", "")]),
    ("item-edit-redo-restores-before", "Host/QV/ItemEditAction.cpp",
     [("void ItemEditAction::Redo() { Apply(mChanges, true); }",
       "void ItemEditAction::Redo() { Apply(mChanges, false); }")]),
    ("planned-redo-does-nothing", "Host/QV/PlannedAction.cpp",
     [("void PlannedAction::Redo() {\n    if (mDone) mDone->Redo();\n}", "void PlannedAction::Redo() {}")]),
    ("moved-clip-loses-selection", "Host/QV/ItemEditAction.cpp",
     [("            if (auto* sel = SelectionOf(to(i).track)) sel->AddItem(AsItem(clips[i]));\n", "            (void)0;\n")]),
    ("copy-move-is-a-move", "Host/QV/MovePlanner.cpp",
     [("        if (copy) {\n            m.placed", "        if (false && copy) {\n            m.placed")]),
    ("remove-ignores-linked", "Host/QV/RemovePlanner.cpp",
     [("context.EditableClips(selection, removeLinked, &locked)", "context.EditableClips(selection, false, &locked)")]),
    ("head-trim-ignores-tail-transition", "Host/QV/TrimPlanner.cpp",
     [("            if (auto* tail = EditContext::TransitionAtCut(track, end)) range.AtMost(tail->GetStart() - start);\n", "")]),
    ("reversed-split-plays-forward", "Host/QV/ClipSplit.cpp",
     [("if (t.reversed && !ClipMedia::IsUnbounded(clip))", "if (false && t.reversed && !ClipMedia::IsUnbounded(clip))")]),
    ("track-mute-not-saved", "Host/QV/ProjectFileWriter.cpp",
     [('{"muted", s.muted}', '{"muted", false}'), ('{"enabled", !s.muted}', '{"enabled", true}')]),
    ("marker-comment-dropped-on-load", "Host/QV/ProjectFileReader.cpp",
     [('d.info.comment = U16(OptString(*qv, "comment", qp));', '(void)qv;')]),
    ("keyframes-dropped-on-load", "Host/QV/ProjectFileReader.cpp",
     [("            result.push_back(k);\n", "            (void)k;\n")]),
    # The two faults that only showed when the tests ran in one process.
    ("releasing-a-module-forgets-its-library", "Host/Win/ModuleHandle.cpp",
     [("    if (auto last = std::find(live.rbegin(), live.rend(), instance); last != live.rend()) live.erase(std::next(last).base());\n",
       "    live.clear();\n")]),
    ("waveform-generators-shared-by-process", "Host/TK/ClipMediaServices.cpp",
     [("    if (const auto* owned = dynamic_cast<const MasterClip*>(master.Get())) return owned->GetWaveformGenerator(path);\n",
       "    static std::map<std::string, InterfaceRef<XW::IAudioWaveformGenerator>> shared;\n"
       "    auto& slot = shared[path];\n"
       "    if (!slot) slot = InterfaceRef<XW::IAudioWaveformGenerator>(new XW::AudioWaveformGenerator(path, master->GetMediaStart()));\n"
       "    return slot;\n"),
      ("#include <utility>\n", "#include <map>\n#include <utility>\n")]),
]


def run(cmd, cwd, quiet=True):
    out = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return out.returncode, out.stdout


def copy_sources(root, scratch):
    code, listing = run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"], root)
    if code != 0:
        sys.exit("git ls-files failed:\n" + listing)
    for rel in filter(None, listing.split("\0")):
        src = os.path.join(root, rel)
        if not os.path.isfile(src):
            continue
        dst = os.path.join(scratch, rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copy2(src, dst)


def build(src, build_dir, jobs):
    code, out = run(["cmake", "-S", src, "-B", build_dir, "-DTIMELINE_BENCH=OFF"], src)
    if code == 0:
        code, out = run(["cmake", "--build", build_dir, "-j", str(jobs)], src)
    return code, out


def failing_tests(build_dir):
    binary = os.path.join(build_dir, "bin", "timeline_tests")
    # One process, shuffled with a fixed seed, as CI runs it.
    code, out = run([binary, "--gtest_brief=1", "--gtest_shuffle", "--gtest_random_seed=1"], build_dir)
    failed = sorted({line.split("]", 1)[1].split("(")[0].strip()
                     for line in out.splitlines() if line.startswith("[  FAILED  ]") and "." in line})
    return code, failed, out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--scratch")
    args = parser.parse_args()
    if args.list:
        for name, path, _ in PROBES:
            print(f"{name:40} {path}")
        return 0
    probes = [p for p in PROBES if not args.names or p[0] in args.names]
    unknown = set(args.names) - {p[0] for p in PROBES}
    if unknown:
        sys.exit("no such probe: " + ", ".join(sorted(unknown)))

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    scratch = args.scratch or tempfile.mkdtemp(prefix="timeline-probes-")
    src = os.path.join(scratch, "src")
    build_dir = os.path.join(scratch, "build")
    print(f"scratch copy: {scratch}")
    if os.path.isdir(src):
        shutil.rmtree(src)
    copy_sources(root, src)

    code, out = build(src, build_dir, args.jobs)
    if code != 0:
        sys.exit("the unchanged sources do not build:\n" + out[-4000:])
    code, failed, out = failing_tests(build_dir)
    if code != 0:
        sys.exit("the unchanged sources fail their tests: " + ", ".join(failed))

    results = []
    for name, rel, edits in probes:
        path = os.path.join(src, rel)
        original = open(path, encoding="utf-8").read()
        text = original
        stale = [old for old, _ in edits if old not in text]
        if stale:
            results.append((name, "STALE", "text not found: " + stale[0].strip()[:70]))
            continue
        for old, new in edits:
            text = text.replace(old, new)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        try:
            code, out = build(src, build_dir, args.jobs)
            if code != 0:
                results.append((name, "NO BUILD", out.strip().splitlines()[-1] if out.strip() else ""))
                continue
            code, failed, _ = failing_tests(build_dir)
            if code != 0 and failed:
                shown = ", ".join(failed[:3]) + (f" and {len(failed) - 3} more" if len(failed) > 3 else "")
                results.append((name, "CAUGHT", shown))
            elif code != 0:
                results.append((name, "CAUGHT", "the test binary failed without a failed test (crash)"))
            else:
                results.append((name, "MISSED", "every test passed"))
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
        print(f"{results[-1][1]:8} {name}: {results[-1][2]}", flush=True)

    if not args.keep and not args.scratch:
        shutil.rmtree(scratch, ignore_errors=True)
    print()
    for name, verdict, detail in results:
        print(f"{verdict:8} {name:40} {detail}")
    bad = [r for r in results if r[1] != "CAUGHT"]
    print(f"\n{len(results) - len(bad)} of {len(results)} probes caught")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
