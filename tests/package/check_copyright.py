#!/usr/bin/env python3
"""Checks the package's copyright file: check_copyright.py COPYRIGHT DATA_LICENSE.

The file must be machine-readable (Debian's copyright format 1.0): a header paragraph, Files
paragraphs with Copyright and License, and a licence text for every licence they name. The
word list's paragraph must name the licence that data/LICENSE gives the list and every source
holder that data/LICENSE credits ("© YEARS NAME"), so that a change of the word list's sources
cannot leave the package's credits behind. Prints each problem and exits 1 if there is any.
"""
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
WORD_LIST = "data/ZURVOD.TXT"


def paragraphs(text):
    """The paragraphs as lists of (field, value lines), or a problem string for a bad line."""
    result, current, problems = [], [], []
    for number, line in enumerate(text.split("\n"), 1):
        if not line.strip():
            if current:
                result.append(current)
            current = []
        elif line[0] in " \t":
            if not current:
                problems.append(f"line {number}: continuation line outside a field")
            else:
                current[-1][1].append(line[1:])
        else:
            field, colon, value = line.partition(":")
            if not colon or not re.fullmatch(r"[A-Za-z][A-Za-z0-9-]*", field):
                problems.append(f"line {number}: not a field: {line!r}")
                continue
            current.append((field, [value.strip()]))
    if current:
        result.append(current)
    return result, problems


def licence_names(expression):
    """The licence short names of a License expression such as "GPL-2+ or Expat"."""
    return {name for name in re.split(r"\s+(?:and|or)\s+|,\s*", expression.strip()) if name}


def check(copyright_text, data_licence_text):
    paras, problems = paragraphs(copyright_text)
    if not paras:
        return problems + ["no paragraphs"]
    header = dict((f, v) for f, v in paras[0])
    if header.get("Format", [""])[0] != FORMAT:
        problems.append(f"the header's Format is not {FORMAT}")

    used, defined, files = set(), set(), {}
    for para in paras[1:]:
        fields = dict((f, v) for f, v in para)
        licence = fields.get("License")
        if licence is None:
            problems.append(f"a paragraph without License: {para[0][0]}: {para[0][1][0]}")
            continue
        has_text = any(line.strip() for line in licence[1:])
        if "Files" in fields:
            if "Copyright" not in fields:
                problems.append(f"Files: {fields['Files'][0]} has no Copyright")
            for pattern in " ".join(fields["Files"]).split():
                files[pattern] = fields
            if has_text:
                defined |= licence_names(licence[0])
            else:
                used |= licence_names(licence[0])
        elif has_text:
            defined.add(licence[0].strip())
        else:
            problems.append(f"License: {licence[0]} stands alone without its text")
    for name in sorted(used - defined):
        problems.append(f"licence {name} is named but its text is not given")

    word_list = files.get(WORD_LIST)
    if word_list is None:
        return problems + [f"no Files paragraph for {WORD_LIST}"]
    # data/LICENSE: "... licensed under the Creative Commons ... (CC BY-SA 3.0)".
    stated = re.search(r"\(CC ([A-Z-]+) (\d\.\d)\)", data_licence_text)
    if stated is None:
        problems.append("data/LICENSE names no licence of the form (CC BY-SA 3.0)")
    else:
        want = f"CC-{stated.group(1)}-{stated.group(2)}"
        if word_list["License"][0].strip() != want:
            problems.append(f"{WORD_LIST} is under {word_list['License'][0]}, data/LICENSE says {want}")
    holders = " ".join(word_list["Copyright"])
    for holder in re.findall(r"©\s*([^,:;\n]+)", data_licence_text):
        holder = " ".join(holder.split())
        if holder not in " ".join(holders.split()):
            problems.append(f"{WORD_LIST}'s Copyright lacks the source holder {holder!r}")
    return problems


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        copyright_text = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        data_licence_text = f.read()
    problems = check(copyright_text, data_licence_text)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
