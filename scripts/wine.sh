# A Wine prefix and an X display of this checkout's own, which end with the script that started them.

wine() { "$WINELOADER" "$@"; }
export -f wine

stop_wine() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w
    [[ -z ${xvfb:-} ]] || { kill "$xvfb" && wait "$xvfb"; } 2>/dev/null || true
}

start_display() {
    local number
    exec {pipe}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>>"$wine_log")
    xvfb=$!
    read -r -u "$pipe" number
    export DISPLAY=:$number
}

# boot_wine PRESET: starts Wine in the preset's own prefix, or in the one that DTM_PREFIX names. Its windows go to
# the X display DTM_DISPLAY if that is set.
boot_wine() {
    export WINEPREFIX=${DTM_PREFIX:-$PWD/build/$1/wine} WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
    [[ $1 != x86 ]] || WINEARCH=win32 WINELOADER=/usr/lib/wine/wine
    # No download prompts, and a crash ends its process instead of waiting in a dialog.
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=;winemenubuilder.exe="
    wine_log=$WINEPREFIX.log
    mkdir -p "$WINEPREFIX"

    # A second command in this checkout waits for its turn.
    exec {lock}>"$WINEPREFIX.lock"
    flock "$lock"
    : >"$wine_log"
    trap stop_wine EXIT
    if [[ -n ${DTM_DISPLAY:-} ]]; then export DISPLAY=$DTM_DISPLAY; else start_display {lock}>&-; fi

    # Wine's background processes keep the output of the first program open, so that one writes to a file.
    {
        /usr/lib/wine/wineserver -p
        wine wineboot
    } >>"$wine_log" 2>&1 {lock}>&-
}

# start_wine PRESET: the same, with the libraries of build/PRESET/dist registered.
start_wine() {
    local library
    boot_wine "$1"
    for library in "build/$1/dist"/{HOLMIRA,KWZ}*.dll; do
        [[ ! -f $library ]] || wine regsvr32 /s "$library" || { echo "Cannot register $library" >&2 && return 1; }
    done
}
