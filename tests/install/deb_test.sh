#!/usr/bin/env bash
# deb_test.sh SOURCE BUILD OUTDIR APP_ID VERSION HELPER BUILD_TYPE PLAN_HELPER: tools/package
# of the checkout SOURCE packages the build tree BUILD (its normal build, made
# as the release tree is); the package's control data names the computed
# library dependencies, the export helper's (HELPER, under /usr) and the optimiser's (PLAN_HELPER) among them,
# and its contents hold every installed file under /usr; lintian, where it
# is installed, finds no error and no warning in it, nor, in a build that
# is optimised (not Debug, where the checked functions are off), a
# program without Debian's hardening.
# Skipped (77) where cpack, dpkg-deb or dpkg-shlibdeps is missing.
set -euo pipefail
source=$1 build=$2 out=$3 id=$4 version=$5 helper=$6 build_type=$7 plan_helper=$8
for tool in "${CPACK:-cpack}" dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
rm -rf "$out"
"$source/tools/package" "$build" "$out" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$out/orsel_${version}_$arch.deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$out"; exit 1; }
fail=0
bad() { echo "FAIL: $*"; fail=1; }

echo "== $(basename "$deb")"
dpkg-deb --info "$deb"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
for f in usr/bin/orsel usr/bin/orsel-start usr/bin/orsel-cli "usr/$helper" "usr/$plan_helper" usr/share/man/man1/orsel-cli.1.gz usr/share/orsel/Orsel.hlp usr/share/orsel/Orsel.inf \
         "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         usr/share/man/man1/orsel.1.gz usr/share/man/man1/orsel-start.1.gz usr/share/doc/orsel/copyright \
         usr/share/doc/orsel/changelog.gz usr/share/lintian/overrides/orsel \
         usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/orsel.png; do
  grep -q " \./$f\( \|$\)" <<<"$contents" || bad "$f is not in the package"
done
grep -q "^ *Package: orsel$" <<<"$(dpkg-deb --info "$deb")" || bad "the package is not named orsel"
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libc6 libsdl2-2.0-0 libcairo2 libical3 libxlsxwriter4 coinor-libcbc3; do
  grep -q "$lib" <<<"$depends" || bad "Depends lacks $lib: $depends"
done
# The desktop entry names the launcher where the package puts it.
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$id.desktop")
grep -qx "Exec=/usr/bin/orsel-start" <<<"$entry" || bad "the packaged desktop entry: $entry"
# No address that leads nowhere.
! dpkg-deb --field "$deb" Homepage | grep -q "example\." || bad "the package's home page is a placeholder"

# Debian's own judge: no error and no warning; nor the notes of a program
# built without Debian's hardening or stripped as Debian would not.
if command -v lintian >/dev/null; then
  echo "== lintian"
  # Its temporaries (some it never removes) in a folder of its own.
  scratch=$(mktemp -d)
  said=$(TMPDIR=$scratch lintian --info --display-info "$deb" 2>&1 | grep -v "^running with root privileges" || true)
  rm -rf "$scratch"
  echo "$said"
  grep -q "^[EW]: " <<<"$said" && bad "lintian reports errors or warnings"
  grep -q "^I: .*binary-has-unneeded-section" <<<"$said" && bad "lintian notes unneeded sections"
  [ "$build_type" = Debug ] || ! grep -q "^I: .*hardening-" <<<"$said" \
    || bad "lintian notes a program built without Debian's hardening"
else
  echo "lintian missing: the package is not judged by it"
fi
exit $fail
