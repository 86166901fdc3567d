#!/usr/bin/env python3
"""Every translatable text of the sources has a finished translation in the committed .ts files.

    check_translations.py LUPDATE COMMITTED_TS[,COMMITTED_TS...] SOURCE_ROOT FOLDER...

Runs lupdate over the folders into a fresh .ts in a temporary folder and compares: a message
(context, source text) that none of the committed files holds, that one holds unfinished or
empty, or that more than one holds, is named and the check fails with status 1.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return False
    if message.get("numerus") == "yes":
        forms = [form.text for form in translation.iter("numerusform")]
        return len(forms) >= 2 and all(forms)
    return bool(translation.text)


def main():
    lupdate, committed_ts, root, folders = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with tempfile.TemporaryDirectory() as scratch:
        fresh_ts = os.path.join(scratch, "fresh_en.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none"] +
                       [os.path.join(root, folder) for folder in folders] + ["-ts", fresh_ts],
                       check=True)
        fresh = messages(fresh_ts)
    committed = {path: messages(path) for path in committed_ts.split(",")}
    names = ", ".join(os.path.basename(path) for path in committed)
    faults = []
    for key in sorted(fresh, key=lambda k: (k[0] or "", k[1] or "")):
        holders = [path for path, found in committed.items() if key in found]
        if not holders:
            faults.append("not in %s: [%s] %r" % (names, *key))
        elif len(holders) > 1:
            faults.append("in more than one of %s: [%s] %r" % (names, *key))
        elif not finished(committed[holders[0]][key]):
            faults.append("not translated: [%s] %r" % key)
    if not fresh:
        faults.append("lupdate found no texts at all in " + " ".join(folders))
    for fault in faults:
        print(fault)
    print("%d text(s) checked, %d without a finished translation" % (len(fresh), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
