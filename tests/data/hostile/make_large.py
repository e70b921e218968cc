#!/usr/bin/env python3
"""Writes the hostile contents that would be large to commit, beside the
small ones of this folder: long words, a long note, 20 MiB of notes, deep
nesting. Each is the content JSON of an export, before compression and
encryption, as the table test reads it.

Usage: make_large.py OUTPUT_DIR
"""
import json
import os
import sys

MIB = 1 << 20


def base():
    return {"format": 1, "name": "Kim", "from": "2026-03-01", "to": "2026-03-31"}


def mood(stamp, notes):
    return {"stamp": stamp, "emotion": 1, "energy": 50, "stress": 20, "notes": notes}


def contents():
    long_name = base()
    long_name["name"] = "x" * MIB
    yield "long_name.json", long_name

    long_note = base()
    long_note["moods"] = [mood("2026-03-05T08:00:00", "n" * MIB), mood("2026-03-06T08:00:00", "short")]
    yield "long_note.json", long_note

    # 200 notes of 105,000 characters each, all on one day.
    many_notes = base()
    note = "slept badly and walked by the river again " * 2500
    many_notes["moods"] = [mood("2026-03-31T%02d:%02d:00" % (i // 60, i % 60), note) for i in range(200)]
    yield "notes_20mib.json", many_notes

    long_about_me = base()
    long_about_me["aboutMe"] = [{"heading": "h" * MIB, "text": "t" * MIB}]
    yield "long_about_me.json", long_about_me

    long_trigger = base()
    long_trigger["triggers"] = [{"stamp": "2026-03-31T09:00:00", "items": [{"name": "q" * MIB, "intensity": 5}]}]
    yield "long_trigger_name.json", long_trigger


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, content in contents():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            json.dump(content, f, ensure_ascii=False, separators=(",", ":"))
    # Nesting far deeper than any parser's stack should follow.
    with open(os.path.join(out, "deep_nesting.json"), "w", encoding="ascii") as f:
        f.write('{"format": 1, "from": "2026-03-01", "to": "2026-03-02", "moods": ')
        f.write("[" * 100000 + "]" * 100000 + "}")


if __name__ == "__main__":
    main()
