#!/bin/sh
# Installs into a temporary prefix, makes it read-only and checks that the installed program and its
# checksum tool work from there, with settings, work files and backups in the user's own folders.
# usage: install_test.sh BUILD_DIR MAKE_SAMPLE_SAVES
set -eu
build=$1
make_samples=$2
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/velmora libexec/velmora/velmora libexec/velmora/CRC/Checksum \
            bin/velmora-cli libexec/velmora/velmora-cli share/man/man1/velmora-cli.1 share/man/man1/velmora.1 \
            share/applications/velmora.desktop share/icons/hicolor/scalable/apps/velmora.svg \
            share/metainfo/example.kordavin.velmora.metainfo.xml; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -qx "Exec=$prefix/bin/velmora" "$prefix/share/applications/velmora.desktop" ||
    { echo "the desktop entry does not start the installed program"; exit 1; }
chmod -R a-w "$prefix"

# A user who cannot write the install folder: "nobody" when we are root, ourselves otherwise.
run_as=""
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    run_as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
home=$tmp/home
mkdir -p "$home/.config"
"$make_samples" "$tmp/saves" >/dev/null
printf '[Opcje]\nVelmora=%s\nVelmoraML=%s\nVelmoraBL=%s\n' \
    "$tmp/saves" "$tmp/saves/ML01.bin" "$tmp/saves/BL01.bin" > "$home/.config/Kordavin.conf"
[ -n "$run_as" ] && chown -R nobody "$home" "$tmp/saves"

# The installed checksum tool stamps a work file in a folder of the user's.
mkdir -p "$home/work"
cp "$tmp/saves/BL01.bin" "$home/work/BL.bin"
printf '%s\r\n' "$tmp/saves/BL01.bin" > "$home/work/Checksum.txt"
[ -n "$run_as" ] && chown -R nobody "$home/work"
(cd "$home/work" && $run_as "$prefix/libexec/velmora/CRC/Checksum" "&" Checksum.txt)
$run_as "$prefix/libexec/velmora/CRC/Checksum" --verify "$home/work/BL.bin"

# The installed velmora-cli saves through the installed tool, with its backup in the user's folders.
HOME=$home XDG_DATA_HOME=$home/data $run_as "$prefix/bin/velmora-cli" set "$tmp/saves/BL01.bin" Atack=77 >/dev/null
$run_as "$prefix/libexec/velmora/CRC/Checksum" --verify "$tmp/saves/BL01.bin"
ls "$home"/data/Velmora/backups/*/BL01.bin.*.bak >/dev/null

# The installed program starts through its launcher, loads the three saves and keeps running.
status=0
HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen timeout 5 $run_as "$prefix/bin/velmora" || status=$?
[ "$status" -eq 124 ] || { echo "the installed program ended with status $status"; exit 1; }
echo "installed program, velmora-cli and tool work from a read-only prefix"
