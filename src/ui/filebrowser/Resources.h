// The pictures in Resources.rc. Macros, because the resource compiler reads this file too.
#pragma once

#define IDI_UP_ONE_LEVEL 205
#define IDI_NEW_FOLDER 210
#define IDI_HELP 218
