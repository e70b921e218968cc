#!/usr/bin/env bash
# What a person installs: the install rules into a temporary prefix, the
# desktop entry, the file type and the metadata checked by the desktop's own
# tools, the file type and its default program as the desktop resolves them,
# the Debian package built with CPack and checked by lintian, and the program
# unpacked from the package, answering --help and --version and showing its
# welcome window under Xvfb. The macOS bundle's Info.plist is read back.
# Usage: package.sh BUILD_DIR SOURCE_DIR DESKTOP_ID VERSION
# Exits 77 (skipped) where one of the tools is missing.
set -u
build=$1 source=$2 id=$3 version=$4

source "$(dirname "$0")/support/harness.sh"
require_tools desktop-file-validate appstreamcli update-mime-database update-desktop-database xdg-mime gio file \
    lintian dpkg-deb dpkg-shlibdeps cpack Xvfb xdotool
start_work
failures=0
check() {
    if eval "$2"; then echo "PASS  $1"; else echo "FAIL  $1"; failures=$((failures + 1)); fi
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
share="$prefix/share"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
check "everything is installed under the prefix" \
    "[ -x '$prefix/bin/vindoro-viewer' ] && [ -f '$share/applications/$id.desktop' ] && [ -f '$share/mime/packages/$id.xml' ] && [ -f '$share/metainfo/$id.metainfo.xml' ] && [ -f '$share/man/man1/vindoro-viewer.1.gz' ]"
for size in 16 32 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "icon of $size pixels" "[ -f '$icon' ] && file '$icon' | grep -q '$size x $size'"
done
check "desktop-file-validate passes" "desktop-file-validate '$share/applications/$id.desktop'"
check "the desktop entry opens files of the type" \
    "grep -qx 'Exec=vindoro-viewer %f' '$share/applications/$id.desktop' && grep -qx 'MimeType=application/x-vindoro;' '$share/applications/$id.desktop' && grep -q '^Name\[de\]=' '$share/applications/$id.desktop' && grep -q '^Comment\[de\]=' '$share/applications/$id.desktop'"
check "appstreamcli validate passes" "appstreamcli validate --no-net '$share/metainfo/$id.metainfo.xml' >/dev/null"
check "the manual page reads" "zcat '$share/man/man1/vindoro-viewer.1.gz' | grep -q 'vindoro-viewer'"

# The desktop's view, with the prefix's data directory as the user's, as a
# GNOME session would resolve it (through gio and the MIME database).
export XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share:/usr/share" XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
update-mime-database "$share/mime" >/dev/null 2>&1
update-desktop-database "$share/applications" >/dev/null 2>&1
cp "$source/samples/demo.vindoro" "$work/demo.vindoro"
check "xdg-mime names the file type" "[ \"\$(xdg-mime query filetype '$work/demo.vindoro')\" = application/x-vindoro ]"
check "xdg-mime names the viewer for it" "[ \"\$(xdg-mime query default application/x-vindoro)\" = '$id.desktop' ]"

# The Debian package.
packages="$work/packages"
mkdir -p "$packages"
(cd "$build" && cpack -G DEB -B "$packages" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
deb=$(ls "$packages"/vindoro-viewer_"$version"_*.deb 2>/dev/null | head -n 1)
check "the package is built as vindoro-viewer_${version}_ARCH.deb" "[ -n '$deb' ]"
if [ -n "$deb" ]; then
    listed=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./usr/||' | grep -v -e '/$' -e '^$' | sort)
    check "the package holds every installed file" "[ \"\$listed\" = \"\$installed\" ]"
    check "the package depends on what the program links" "dpkg-deb -f '$deb' Depends | grep -q 'libqt6widgets6'"
    errors=$(lintian "$deb" 2>/dev/null | grep '^E:')
    check "lintian reports no error" "[ -z \"\$errors\" ]"
    [ -n "$errors" ] && echo "$errors"
    unpacked="$work/unpacked"
    dpkg-deb -x "$deb" "$unpacked"
    viewer="$unpacked/usr/bin/vindoro-viewer"
    check "--version prints the name and version" "[ \"\$('$viewer' --version)\" = 'Vindoro Viewer $version' ]"
    check "--help prints the usage and exits 0" "'$viewer' --help | grep -q '^Usage: vindoro-viewer \[FILE\]'"

    start_xvfb
    "$viewer" >"$work/viewer.log" 2>&1 &
    pids+=($!)
    shown=$(wait_window 10 '^Vindoro Viewer$')
    check "the unpacked program shows its welcome window" "[ -n '$shown' ]"
fi

plist="$build/app/Info.plist"
check "the bundle declares the .vindoro document type as its viewer" \
    "grep -q '<string>vindoro</string>' '$plist' && grep -A1 'CFBundleTypeRole' '$plist' | grep -q '<string>Viewer</string>' && grep -q 'UTExportedTypeDeclarations' '$plist' && grep -q '<string>$id.export</string>' '$plist'"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all package checks passed"
