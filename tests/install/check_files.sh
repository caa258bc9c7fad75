#!/usr/bin/env bash
# check_files.sh PREFIX APP_ID VERSION HELPER PLAN_HELPER: every file of the installed
# tree is there and is what its readers take: the desktop entry and the
# metainfo validate, the manual pages render without a warning, each icon is
# a PNG of its size, the launcher and the programs run; HELPER is where
# the export helper goes under PREFIX, PLAN_HELPER the optimiser's.
set -euo pipefail
prefix=$1 id=$2 version=$3 helper=$4 plan_helper=$5
fail=0
bad() { echo "FAIL: $*"; fail=1; }

for f in bin/orsel bin/orsel-start bin/orsel-cli "$helper" "$plan_helper"; do
  [ -x "$prefix/$f" ] || bad "$f is not an installed program"
done
for f in share/orsel/Orsel.hlp share/orsel/Orsel.inf share/doc/orsel/copyright \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         share/man/man1/orsel.1.gz share/man/man1/orsel-start.1.gz share/man/man1/orsel-cli.1.gz \
         share/doc/orsel/changelog.gz share/lintian/overrides/orsel; do
  [ -f "$prefix/$f" ] || bad "$f is missing"
done

entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || bad "desktop-file-validate: $entry"
grep -qx "Exec=$prefix/bin/orsel-start" "$entry" || bad "the desktop entry does not start the installed launcher"
grep -qx "Icon=orsel" "$entry" || bad "the desktop entry names no icon orsel"
grep -qx "StartupWMClass=$id" "$entry" || bad "StartupWMClass is not $id"

# The changelog's newest entry is this version's.
zcat "$prefix/share/doc/orsel/changelog.gz" | head -1 | grep -q "^orsel ($version) " \
  || bad "the changelog's newest entry is not $version: $(zcat "$prefix/share/doc/orsel/changelog.gz" | head -1)"

meta=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$meta" >/dev/null || { appstreamcli validate --no-net "$meta"; bad "appstreamcli: $meta"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || bad "the metainfo launches no $id.desktop"
grep -q "<release version=\"$version\"" "$meta" || bad "the metainfo's release is not $version"
# No address that leads nowhere.
! grep -n "example\.\(org\|com\|net\)" "$meta" || bad "the metainfo names a placeholder address"

for page in orsel.1.gz orsel-start.1.gz orsel-cli.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page" 2>&1 >/dev/null) || bad "man $page failed"
  [ -z "$warnings" ] || bad "man $page warns: $warnings"
done
MANWIDTH=80 man -l "$prefix/share/man/man1/orsel.1.gz" 2>/dev/null | grep -q "Orsel $version" \
  || bad "the manual page does not carry version $version"

for s in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${s}x$s/apps/orsel.png
  # identify decodes the whole picture: a damaged PNG fails here.
  got=$(identify -format '%m %w %h %[channels]' "$icon" 2>/dev/null) || { bad "$icon is not a readable picture"; continue; }
  case $got in
    "PNG $s $s srgba"*|"PNG $s $s rgba"*) ;;
    *) bad "$icon is \"$got\", not a ${s}x$s PNG with transparency" ;;
  esac
done

[ "$("$prefix/bin/orsel-cli" --version)" = "orsel-cli $version" ] || bad "orsel-cli --version is not $version"
# orsel-cli export finds its helper in libexec.
work=$(mktemp -d)
{ "$prefix/bin/orsel-cli" -C "$work" develop 5 2024 && "$prefix/bin/orsel-cli" -C "$work" export Mag2024.ORS --format csv; } \
  >/dev/null && [ -s "$work/Mag2024.CSV" ] || bad "the installed orsel-cli cannot export"
rm -rf "$work"
# orsel-cli develop --optimise finds the optimiser's helper in libexec.
work=$(mktemp -d)
"$prefix/bin/orsel-cli" -C "$work" develop 5 2024 --optimise --time 3 >/dev/null 2>&1 && [ -s "$work/Mag2024.ORS" ] \
  || bad "the installed orsel-cli cannot optimise"
rm -rf "$work"

# The program refuses arguments before it opens any window.
out=$("$prefix/bin/orsel" extra 2>&1) && bad "orsel with an argument ended with 0"
printf '%s' "$out" | grep -q "Il programma non prevede argomenti" || bad "orsel with an argument: \"$out\""

exit $fail
