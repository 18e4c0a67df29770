#!/usr/bin/env bash
# Brings the English and French catalogues up to date with the tr() texts of src/:
# new texts are added as unfinished, texts no longer used are dropped. Fill the
# unfinished ones (Qt Linguist, or the <translation> elements by hand), then
# `./test.sh -R TranslationsComplete` lists any that are still missing.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=/usr/lib/qt6/bin/lupdate
[ -x "$LUPDATE" ] || LUPDATE=lupdate
for lang in en fr; do
  "$LUPDATE" -locations none -no-obsolete -source-language de_DE -target-language "$lang" \
    src -ts "resources/translations/Quillbridge_$lang.ts"
done
