#!/usr/bin/env python3
"""Checks committed Qt translation files against the texts of the sources.

    check_translations.py LUPDATE TS[,TS...] [--contexts NAME[,NAME...]] SOURCE...
                          [-- LUPDATE_OPTION...]

Runs lupdate over the sources (files, folders, or @FILE for a list of them, one a line, as
lupdate reads it) into a fresh .ts and fails, naming each text, when a text of the sources is
in none of the committed files, in more than one, or not finished there (a plural text needs
as many forms as its file's language has), and when a committed file holds a text the sources
no longer have. With --contexts only the texts of those contexts count, and the committed
files must hold no others. Refresh a file with its lupdate target (tools/update_translations.sh
for the game's).
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The plural forms of a language as Qt Linguist counts them: English "1 minute" / "2 minutes";
# Russian "1 минута" / "2 минуты" / "5 минут".
PLURAL_FORMS = {"en": 2, "ru": 3}


def read_ts(path):
    """(language, {(context, source, comment): message element}) of a .ts file."""
    root = ElementTree.parse(path).getroot()
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return root.get("language") or "", found


def fault_of(message, language, plural):
    """Why a committed message is not a finished translation of a text, or None."""
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return "not translated"
    if (message.get("numerus") == "yes") != plural:
        return "plural in the sources but not in the file" if plural else \
            "plural in the file but not in the sources"
    if not plural:
        return None if (translation.text or "").strip() else "an empty translation"
    forms = [form.text or "" for form in translation.iter("numerusform")]
    wanted = PLURAL_FORMS.get(language.split("_")[0])
    if wanted is None:
        return f"no plural rule known for the language {language!r}"
    if len(forms) != wanted:
        return f"{len(forms)} plural form(s), the language {language!r} has {wanted}"
    if not all(form.strip() for form in forms):
        return "an empty plural form"
    return None


def shown(key):
    context, source, comment = key
    return f"[{context}] {source!r}" + (f" ({comment})" if comment else "")


def main(arguments):
    options = []
    if "--" in arguments:
        split = arguments.index("--")
        arguments, options = arguments[:split], arguments[split + 1:]
    contexts = None
    if "--contexts" in arguments:
        at = arguments.index("--contexts")
        contexts = set(arguments[at + 1].split(","))
        del arguments[at:at + 2]
    if len(arguments) < 3:
        print(__doc__)
        return 2
    lupdate, ts_files, sources = arguments[0], arguments[1].split(","), arguments[2:]

    with tempfile.TemporaryDirectory() as scratch:
        fresh_ts = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", *options, *sources,
                        "-ts", fresh_ts], check=True)
        _, fresh = read_ts(fresh_ts)
    if contexts is not None:
        fresh = {key: message for key, message in fresh.items() if key[0] in contexts}
    committed = {path: read_ts(path) for path in ts_files}
    names = ", ".join(os.path.basename(path) for path in committed)

    faults = []
    for key in sorted(fresh, key=lambda k: tuple(part or "" for part in k)):
        holders = [path for path, (_, found) in committed.items() if key in found]
        if not holders:
            faults.append(f"not in {names}: {shown(key)}")
        elif len(holders) > 1:
            faults.append(f"in more than one of {names}: {shown(key)}")
        else:
            language, found = committed[holders[0]]
            fault = fault_of(found[key], language, fresh[key].get("numerus") == "yes")
            if fault:
                faults.append(f"{fault} in {os.path.basename(holders[0])}: {shown(key)}")
    for path, (_, found) in committed.items():
        for key in sorted(found.keys() - fresh.keys(), key=lambda k: tuple(p or "" for p in k)):
            where = "not in the sources" if contexts is None or key[0] in contexts else \
                "of none of the contexts " + ",".join(sorted(contexts))
            faults.append(f"in {os.path.basename(path)} but {where}: {shown(key)}")
    if not fresh:
        faults.append("lupdate found no texts at all in " + " ".join(sources))

    for fault in faults:
        print(fault)
    print(f"{len(fresh)} text(s) checked against {names}, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
