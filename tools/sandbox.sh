#!/usr/bin/env bash
# Runs a command in a Windows of its own: a new Wine prefix, an X server and a print server, all of which end
# with the command. Any number may run at once; none touches the user's prefix or printers.
#
#   tools/sandbox.sh [options] command [arguments]
#     --folder DIR     is C:\work and the current folder (default: the current folder)
#     --locale NAME    the Windows user's locale (default: es_MX; es_ES has a decimal comma)
#     --limit SECONDS  ends the command after that time (default: 600; 0 for no limit)
#     --on-screen      shows the windows on the user's own display
#
# The controls of build/dist are copied to C:\Velmora\x86 and C:\Velmora\x64 and registered there. The printers
# are "Oficina" (the default) and "Matriz"; their jobs stay in $VELMORA_SPOOL. S: is a small empty disk of
# 4 MB, for a test to fill and free; it takes root, or sudo without a password, and without them there is no S:.
# It is mounted on the folder $VELMORA_DISK, which is also reached through Z:, as a disk of its own.
#
#   tools/sandbox.sh wine 'C:\windows\syswow64\cscript.exe' //nologo report.vbs
#   tools/sandbox.sh sh -c 'wine host.exe & sleep 5; xdotool key Next; import -window root screen.png'
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd -P)
base=$root/build/sandbox
folder=$PWD locale=es_MX limit=600 on_screen=
while [[ ${1:?no command given} == --* ]]; do
    case $1 in
        --folder) folder=$2 && shift ;;
        --locale) locale=$2 && shift ;;
        --limit) limit=$2 && shift ;;
        --on-screen) on_screen=1 ;;
        *) echo "sandbox: unknown option $1" >&2 && exit 2 ;;
    esac
    shift
done

fail() {
    echo "sandbox: $1" >&2
    cat "$run/log" >&2
    exit 1
}

# For the sandbox's own steps, whose output matters only when they fail.
quietly() {
    timeout 600 "$@" </dev/null >>"$run/log" 2>&1 || fail "failed: $*"
}

wait_for() {
    local deadline=$((SECONDS + 120))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

stop() {
    set +e
    trap '' INT TERM HUP
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    kill $(jobs -p) 2>/dev/null
    wait
    if [[ -d $run/disk ]] && mountpoint -q "$run/disk"; then
        as_root umount "$run/disk" || as_root umount -l "$run/disk"
    fi
    rm -rf "$run" "$sockets"
}

set_environment() {
    export XAUTHORITY=${XAUTHORITY:-$HOME/.Xauthority}
    export HOME=$base/home TMPDIR=$sockets CUPS_SERVER=$sockets/cups VELMORA_SPOOL=$run/cups/spool
    export WINEPREFIX=$run/prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
    # A crash would wait for ever in the debugger's window.
    export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME LANGUAGE PRINTER LPDEST

    # Wine goes by the locale's name alone, but writes file names in UTF-8 only if a locale of that name exists.
    mkdir "$run/locales"
    ln -s /usr/lib/locale/C.utf8 "$run/locales/$locale.UTF-8"
    export LOCPATH=$run/locales
    { export LC_ALL=$locale.UTF-8; } 2>/dev/null
}

# Some virtual machines run no 32-bit Linux programs, and Wine's 32-bit loader is one. A loader looks for its
# files from its own folder and is started through the "preloader" there, which in this copy is an emulator.
emulate_32_bits() {
    local loaders=$run/usr/lib/wine
    quietly flock "$base/lock" "$root/tools/sandbox/get_emulator.sh" "$base/qemu-i386"
    mkdir -p "$loaders" "$run/usr/bin"
    cp /usr/lib/wine/wine{,64} "$loaders"
    ln -s /usr/lib/wine/wineserver "$loaders"
    ln -s /usr/lib/{i386,x86_64}-linux-gnu "$run/usr/lib"
    ln -s /usr/share "$run/usr"
    ln -s "$base/qemu-i386" "$loaders/wine-preloader"
    printf '#!/bin/sh\nexec "${0%%/*}/../lib/wine/wine64" "$@"\n' >"$run/usr/bin/wine"
    chmod +x "$run/usr/bin/wine"
    export PATH=$run/usr/bin:$PATH
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$run/display" >>"$run/log" 2>&1 &
    wait_for test -s "$run/display"
    DISPLAY=:$(<"$run/display")
    export DISPLAY
}

# Wine takes half a minute over a new prefix, so one is kept and each run gets a copy made of hard links.
copy_prefix() {
    local template=$base/template stamp
    stamp=$(wine --version && stat -c %Y /usr/share/wine/wine.inf && cksum <"$root/tools/sandbox/prefix.reg")
    exec 9>"$base/lock"
    flock 9
    if [[ $(cat "$template/stamp" 2>/dev/null) != "$stamp" ]]; then
        rm -rf "$template"
        quietly wine wineboot --init 9>&-
        quietly wine regedit /S "Z:$root/tools/sandbox/prefix.reg" 9>&-
        quietly wineserver -w
        rm -f "$WINEPREFIX/wineserver"
        echo "$stamp" >"$WINEPREFIX/stamp"
        mv "$WINEPREFIX" "$template"
    fi
    cp -al "$template" "$WINEPREFIX"
    cp --remove-destination "$template"/*.reg "$WINEPREFIX"
    cp --remove-destination "$template"/drive_c/windows/*.ini "$WINEPREFIX/drive_c/windows"
    exec 9>&-
    ln -s "$folder" "$WINEPREFIX/drive_c/work"
    # The glyphs of title-bar buttons and check marks, which Debian's Wine does not find by itself.
    ln -s /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts"
}

# The queues accept jobs but are stopped, so a job stays as it was sent and no filter ever runs.
start_printers() {
    local cups=$run/cups kind=DefaultPrinter name
    mkdir -p "$cups"/{ppd,spool/tmp,cache,state}
    printf '%s\n' "ServerRoot $cups" "RequestRoot $cups/spool" "TempDir $cups/spool/tmp" "CacheDir $cups/cache" \
        "StateDir $cups/state" "ErrorLog stderr" "AccessLog $cups/access" "PageLog $cups/pages" "Printcap $cups/printcap" \
        "FileDevice Yes" >"$cups/cups-files.conf"
    printf '%s\n' "Listen $CUPS_SERVER" "Browsing No" "WebInterface No" "MaxJobs 0" "DirtyCleanInterval 0" \
        "<Policy default>" "JobPrivateValues none" "<Limit All>" "Order deny,allow" "</Limit>" "</Policy>" \
        >"$cups/cupsd.conf"
    for name in Oficina Matriz; do
        cp /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd "$cups/ppd/$name.ppd"
        printf '%s\n' "<$kind $name>" "DeviceURI file:/dev/null" "State Stopped" "Accepting Yes" "Shared No" \
            "</$kind>" >>"$cups/printers.conf"
        kind=Printer
    done
    /usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" >>"$run/log" 2>&1 &
    wait_for lpstat -p Matriz
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo -n "$@"; fi
}

make_small_disk() {
    mkdir "$run/disk"
    as_root mount -t tmpfs -o "size=4m,uid=$(id -u),gid=$(id -g)" tmpfs "$run/disk" 2>>"$run/log" </dev/null || return 0
    ln -s "$run/disk" "$WINEPREFIX/dosdevices/s:"
    export VELMORA_DISK=$run/disk
}

register_control() {
    local arch=$1 system=$2 ocx=$root/build/dist/$1/VelmoraPrinter.ocx
    [[ -f $ocx ]] || return 0
    install -D -t "$WINEPREFIX/drive_c/Velmora/$arch" "$ocx"
    quietly wine "C:\\windows\\$system\\regsvr32.exe" /s "C:\\Velmora\\$arch\\VelmoraPrinter.ocx"
}

mkdir -p "$base/home" "$folder"
folder=$(cd "$folder" && pwd -P)
run=$(mktemp -d "$base/run.XXXXXX")
# The path of a socket may be no longer than about a hundred bytes, which the project's folder may be already.
sockets=$(mktemp -d /tmp/velmora.XXXXXX)
set_environment
trap stop EXIT
trap 'exit 130' INT TERM HUP

/usr/lib/wine/wine --version >/dev/null 2>&1 || emulate_32_bits
[[ $on_screen ]] || start_display
copy_prefix
make_small_disk
start_printers
quietly wineserver -p
[[ ! $on_screen ]] || quietly wine reg delete 'HKCU\Software\Wine\Explorer' /f
# Wine's own services start with the first program. They must not hold on to the command's output.
quietly wine cmd /c exit
register_control x86 syswow64
register_control x64 system32

# In the background, so that a signal is heeded at once.
cd "$folder"
timeout --verbose --kill-after 10 "$limit" "$@" <&0 &
wait $!
