#!/usr/bin/env bash
# Draws the icons of this folder with ImageMagick. The pictures are checked in; run this after changing one.
set -euo pipefail
cd "$(dirname "$0")"

green='#2e9a44' red='#d2322d' amber='#f0a30a' orange='#e8710a' blue='#1f6fc5' grey='#7b848c' dark='#37424c'

# icon NAME DRAWING...: the drawing is in a 16 x 16 grid.
icon() {
    convert -size 256x256 xc:none -draw "scale 16,16 stroke-linecap round stroke-linejoin round ${*:2}" \
        -filter box -resize 16x16 -strip "$1.ico"
}
solid() { echo "stroke none fill '$1' ${*:2}"; }
pen() { echo "fill none stroke '$1' stroke-width $2 path '${*:3}'"; }
disc() { solid "$1" circle 8,8 8,0.5; }

# plug COLOUR GAP: the two halves of a connector.
plug() {
    local left=$((8 - $2)) right=$((8 + $2))
    pen "$dark" 2 M0,8 H2 M14,8 H16
    pen "$dark" 1 M$left,6.5 h1.5 M$left,9.5 h1.5
    solid "$1" path "'M$left,4 h-1 a4,4 0 0 0 0,8 h1 z M$right,4 h1 a4,4 0 0 1 0,8 h-1 z'"
}
database=$(solid $blue "path 'M2,3.5 v9 a6,2.5 0 0 0 12,0 v-9 z'" && solid '#8fc0f0' ellipse 8,3.5 6,2.5 0,360 &&
    pen white 0.8 M2,7 a6,2.5 0 0 0 12,0)
device=$(solid $dark roundrectangle 2,1 14,13 1,1 && solid '#9fe0a8' rectangle 4,3 12,7 &&
    pen white 1.6 M5,10 h0.1 M8,10 h0.1 M11,10 h0.1 && pen $dark 2 M5,13 v2 M11,13 v2)
padlock=$(pen '#8a5a00' 1.4 M10.5,11 v-2 a2,2 0 0 1 4,0 v2 && solid $amber rectangle 9,10.5 16,16)
pencil=$(pen $amber 3.4 M5.5,10.5 L12.5,3.5 && solid $dark polygon 1,15 2.5,10 6,13.5)
cross=$(pen white 2 M5,5 L11,11 M11,5 L5,11)

icon Aborted "$(plug $red 2)" "$(pen $red 1.4 M8,1 v1.5 M8,13.5 v1.5 M4.5,1.5 l1,1 M11.5,1.5 l-1,1)"
icon Disconnected "$(plug $grey 2)"
icon GoingOffline "$(plug $amber 1)" "$(solid $dark polygon 3,14 6,12 6,16 polygon 13,14 10,12 10,16)"
icon GoingOnline "$(plug $amber 1)" "$(solid $green polygon 7,14 4,12 4,16 polygon 9,14 12,12 12,16)"
icon Connected "$(plug $green 0)" "$(pen white 0.6 M8,4.5 v7)"
icon DataSet "$database"
icon DataSetLocked "$database" "$padlock"
icon Device "$device"
icon DeviceLocked "$device" "$padlock"
icon MaintenanceRequired "$(solid $blue roundrectangle 1,1 15,15 2,2)" "$(pen white 2 M4.5,11.5 L9,7)" \
    "$(solid white circle 10,6 10,3)" "$(pen $blue 1.8 M10.3,5.7 L13,3)"
icon Failure "$(disc $red)" "$cross"
icon FunctionalCheck "$(solid $orange polygon 0,1.5 16,1.5 8,15.5)" "$(pen white 1.8 M8,7 v4)" \
    "$(pen white 1.3 M6,3.8 v1 a2,2 0 0 0 4,0 v-1)"
icon DirectMode "$(solid $blue polygon 10,0 3,9 7,9 6,16 13,6 9,6)"
icon Communicating "$(pen $green 2 M2,5 H11)" "$(solid $green polygon 10,1.5 15,5 10,8.5)" \
    "$(pen $blue 2 M14,11 H5)" "$(solid $blue polygon 6,7.5 1,11 6,14.5)"
icon NotAvailable "$(disc $grey)" "$(pen white 2 M4.5,8 h7)"
icon Invalid "$(disc $red)" "$(pen white 2 M8,4 v4.5 M8,12 v0.1)"
icon Modified "$pencil"
icon Normal "$(solid '#b9c0c6' circle 8,8 8,6.5)"
icon OffSpecification "$(solid '#f5cf1b' polygon 8,0.5 16,15 0,15)" \
    "$(pen $dark 1.3 M6.3,7.3 a1.7,1.7 0 1 1 2.4,1.5 L8,9.5 v1 M8,13 v0.1)"
icon Ok "$(disc $green)" "$(pen white 2 M4.5,8.5 L7,11 L11.5,5.5)"
icon ModifiedInDevice "$device" "translate 5,5 scale 0.7,0.7 $(pen white 6 M2,14 L12.5,3.5) $pencil"
icon Spare "fill none stroke '$grey' stroke-width 1 rectangle 3.5,3.5 12.5,12.5"

# The pictures that the user-interface libraries carry themselves.
cd ../../ui/filebrowser/pictures
folder=$(solid '#d99a1c' path "'M0.5,2 h5.5 l1.5,1.5 h8 v10.5 h-15 z'" && solid '#fbd775' rectangle 0.5,5 15.5,14)
icon UpOneLevel "$folder" "$(pen $blue 2 M8,12.5 v-4)" "$(solid $blue polygon 4,9.5 8,5 12,9.5)"
icon NewFolder "$folder" "$(solid $green circle 11.5,11.5 11.5,7)" "$(pen white 1.4 M9,11.5 h5 M11.5,9 v5)"
icon Help "$(disc $blue)" "$(pen white 1.7 M5.7,6 a2.3,2.3 0 1 1 3.3,2 L8,8.8 v0.7 M8,12.3 v0.1)"
convert ../../../companions/icons/Device.ico -background silver -flatten -colors 16 -type palette -compress none \
    BMP3:../../framework/shell/Toolbox.bmp
