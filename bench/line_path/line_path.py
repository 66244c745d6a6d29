#!/usr/bin/env python3
"""Follows one line of a year group's table from its bytes to the readable report, in the tree
given: builds core/model and core/batch with -finstrument-functions (system headers left out)
and a driver that feeds a header, then, traced, one pupil's line; names each function entered by
addr2line and prints the path: how many calls, how many different functions, the files in the
order the path enters them, and how often it comes back to a file it had left.

Usage: line_path.py SOURCE_TREE WORK_DIR"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def build(tree, work):
    os.makedirs(work, exist_ok=True)
    sources = []
    for folder in ("core/model", "core/batch"):
        for name in sorted(os.listdir(os.path.join(tree, folder))):
            if name.endswith(".cpp"):
                sources.append(os.path.join(tree, folder, name))
    program = os.path.join(work, "line_path_driver")
    subprocess.run(["g++", "-std=c++20", "-O1", "-g", "-no-pie", "-finstrument-functions",
                    "-finstrument-functions-exclude-file-list=/usr/include",
                    "-I", os.path.join(tree, "core/model"), "-I", os.path.join(tree, "core/batch"),
                    *sources, os.path.join(HERE, "driver.cpp"), os.path.join(HERE, "trace.cpp"),
                    "-o", program], check=True)
    return program


def main():
    tree, work = sys.argv[1:3]
    program = build(tree, work)
    trace = os.path.join(work, "trace.txt")
    subprocess.run([program, trace], check=True)
    addresses = open(trace).read().split()
    named = subprocess.run(["addr2line", "-f", "-C", "-e", program, *addresses],
                           capture_output=True, text=True, check=True).stdout.splitlines()
    calls = [(named[i], os.path.basename(named[i + 1].split(":")[0]))
             for i in range(0, len(named), 2)]
    files = []
    returns = 0
    for _, file in calls:
        if files and files[-1] == file:
            continue
        returns += file in files
        files.append(file)
    print(f"{len(calls)} calls, {len(set(f for f, _ in calls))} different functions, "
          f"{len(set(files))} files, {returns} returns to a file already left")
    print("files in the order first entered: " + ", ".join(dict.fromkeys(files)))


main()
