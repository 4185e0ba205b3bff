#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for the named jobs (all of them by default), as root or
# through sudo. With nothing missing it does nothing.
#
#   tools/setup.sh [build] [test] [format] [fuzz]
set -euo pipefail

declare -A packages=(
    [build]="make cmake ninja-build g++ zlib1g-dev libgtest-dev libgmock-dev googletest
             g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev wine64-tools libwine"
    [test]="wine wine64 wine32:i386 xvfb xauth fonts-liberation fonts-wine
            cups cups-client cups-filters libcups2:i386
            qpdf poppler-utils ghostscript gnumeric imagemagick xdotool gzip
            python3 python3-xlrd python3-fonttools fonts-urw-base35"
    [format]="clang-format"
    [fuzz]="clang-19 libclang-rt-19-dev"
)

jobs=("$@")
((${#jobs[@]})) || jobs=("${!packages[@]}")

if ! command -v dpkg-query >/dev/null; then
    echo "setup: this is not Debian; install the packages listed in $0 by hand" >&2
    exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}:${Architecture}\n' | sed -n 's/^installed //p')
native=$(dpkg --print-architecture)
missing=()
for job in "${jobs[@]}"; do
    for package in ${packages[$job]:?no such job}; do
        grep -qxF -e "$package" -e "$package:$native" -e "$package:all" <<<"$installed" || missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")

echo "setup: installing ${missing[*]}"
[[ ${missing[*]} != *:i386* ]] || "${as_root[@]}" dpkg --add-architecture i386
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
