#!/usr/bin/env bash
# Puts qemu-i386 at the given path, unless it is there. Debian 12's own mixes up the segment registers of Wine's
# threads, so this is Debian 13's: one static program, unpacked without a change to the system's packages.
set -euo pipefail

target=$1
[[ ! -x $target ]] || exit 0

work=$(mktemp -d "$target.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p lists/partial
echo 'deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]' \
    'http://deb.debian.org/debian trixie main' >sources.list
apt=(apt-get -o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=- -o "Dir::State::Lists=$work/lists"
    -o "Dir::Cache=$work" -o Acquire::Languages=none -o Acquire::Retries=3)
"${apt[@]}" update
"${apt[@]}" download qemu-user/trixie
dpkg-deb --fsys-tarfile qemu-user_*.deb | tar x ./usr/bin/qemu-i386
mv usr/bin/qemu-i386 "$target"
