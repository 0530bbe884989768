#!/usr/bin/env python3
"""Checks that every commit that a page of the repository cites, such as "at 0bf6ace", is in the history of HEAD.

A page's figures name the commit they were measured at; one that is not in the history cannot be measured again. A
word of 7 to 40 hexadecimal digits with both a digit and a letter counts as a commit.
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CITED = re.compile(r"(?<![0-9A-Za-z_])[0-9a-f]{7,40}(?![0-9A-Za-z_])")


def git(*arguments):
    return subprocess.run(["git", "-C", ROOT, *arguments], capture_output=True, text=True)


def is_in_history(word):
    return git("merge-base", "--is-ancestor", word, "HEAD").returncode == 0


def main():
    if git("rev-parse", "--is-shallow-repository").stdout.strip() != "false":
        print("check_commits: not a whole git history, so the commits that the pages cite go unchecked", file=sys.stderr)
        return 0
    pages = git("ls-files", "*.md").stdout.split()
    missing = []
    for page in pages:
        for number, line in enumerate((ROOT / page).read_text().splitlines(), 1):
            for word in CITED.findall(line):
                if re.search("[0-9]", word) and re.search("[a-f]", word) and not is_in_history(word):
                    missing.append(f"{page}:{number}: {word} is no commit of this history")
    for line in missing:
        print(line, file=sys.stderr)
    return 1 if missing else 0


sys.exit(main())
