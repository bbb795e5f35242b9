#!/usr/bin/env bash
# Makes the Debian package from the Release build and checks it: its control
# data and file list, its desktop entry and AppStream metadata, that it holds
# exactly what `cmake --install` puts in place, and that the program installed
# into a DESTDIR tree starts offscreen and opens its main window and its help
# file from that tree.
set -euo pipefail
cd "$(dirname "$0")/.."
# Under a private umask, which must not reach the package's modes.
(umask 077; scripts/package.sh >/dev/null)
deb=$(ls "$PWD"/build/release/orvex_*_"$(dpkg --print-architecture)".deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

echo "--- $(basename "$deb")"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
odd=$(dpkg-deb --contents "$deb" | awk '($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
  ($1 ~ /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x")')
[ -z "$odd" ] || fail "unusual modes in the package: $odd"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 fonts-liberation fonts-urw-base35; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed"
done

tree=$work/root
DESTDIR=$tree cmake --install build/release --prefix /usr >/dev/null
( cd "$tree" && find . -type f | sort ) >"$work/installed"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort >"$work/packaged"
diff -u "$work/installed" "$work/packaged" || fail "the package and the install differ"

id=com.example.orvex
share=$tree/usr/share
for f in orvex/Dirodur.ova "applications/$id.desktop" "metainfo/$id.metainfo.xml" \
         "icons/hicolor/scalable/apps/$id.svg" doc/orvex/copyright man/man1/orvex.1.gz man/man1/orvex-cli.1.gz; do
  [ -s "$share/$f" ] || fail "share/$f is missing"
done
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"

export QT_QPA_PLATFORM=offscreen
"$tree/usr/bin/orvex" --version
out=$("$tree/usr/bin/orvex" --self-check 2>"$work/stderr") || { cat "$work/stderr" >&2; fail "--self-check failed"; }
echo "$out"
grep -qx "help file: $share/orvex/Dirodur.ova" <<<"$out" || fail "the installed program did not read its own help file"
echo "package check: passed"
