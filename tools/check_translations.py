#!/usr/bin/env python3
"""Checks that a committed Qt translation file is complete for the current sources.

    check_translations.py LUPDATE TS_FILE SOURCE... -- LUPDATE_OPTION...

Runs lupdate over the sources into a copy of TS_FILE (the committed translations kept, new
texts added as unfinished) and fails, naming each text, when a source text has no finished
translation there or when the committed file holds texts the sources no longer have (refresh
it with the target <library>_lupdate)."""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    """{(context, source): finished} of a .ts file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            texts = [translation.text] if translation is not None else []
            if translation is not None and message.get("numerus") == "yes":
                texts = [form.text for form in translation.iter("numerusform")]
            finished = kind is None and all(text and text.strip() for text in texts)
            found[(name, message.findtext("source"))] = finished
    return found


def main(arguments):
    split = arguments.index("--")
    lupdate, committed, sources = arguments[0], arguments[1], arguments[2:split]
    options = arguments[split + 1:]
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, os.path.basename(committed))
        shutil.copyfile(committed, fresh)
        subprocess.run([lupdate, "-silent", *options, *sources, "-ts", fresh], check=True)
        now, before = messages(fresh), messages(committed)
    faults = [f"no finished English translation: [{context}] {source!r}"
              for (context, source), finished in sorted(now.items()) if not finished]
    faults += [f"in {os.path.basename(committed)} but no longer in the sources: "
               f"[{context}] {source!r}" for (context, source) in sorted(before.keys() - now.keys())]
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s); refresh {committed} with the lupdate target and translate")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
