# Cross-compiles for Windows with Debian's MinGW-w64. DTM_ARCH is x86_64 or i686.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${DTM_ARCH})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DTM_ARCH)

set(CMAKE_C_COMPILER ${DTM_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${DTM_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${DTM_ARCH}-w64-mingw32-windres)
if(DTM_ARCH STREQUAL i686)
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
endif()
