#!/bin/sh
# guide_html.sh MARKDOWN_PY GUIDE.md OUT.html [LANGUAGE]: the host's guide as one HTML page, its
# pictures beside it in screenshots/ as in docs/. LANGUAGE is ru (the default) or en; the page's
# title is the guide's first heading.
set -eu
converter="$1"
guide="$2"
out="$3"
language="${4:-ru}"
title="$(sed -n 's/^# //p' "$guide" | head -n1)"
{
    cat <<HEAD
<!DOCTYPE html>
<html lang="$language">
<head>
<meta charset="utf-8">
<title>$title</title>
<style>
body { font-family: sans-serif; font-size: 1.1em; line-height: 1.5; max-width: 60em;
       margin: 1em auto; padding: 0 1em; }
img { max-width: 100%; height: auto; border: 1px solid #ccc; }
table { border-collapse: collapse; }
td, th { border: 1px solid #ccc; padding: 0.2em 0.5em; vertical-align: top; }
code { background: #f2f2f2; }
</style>
</head>
<body>
HEAD
    "$converter" -e utf-8 -x extra -x toc "$guide"
    printf '</body>\n</html>\n'
} >"$out.tmp"
mv "$out.tmp" "$out"
