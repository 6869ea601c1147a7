# Compiler settings, and the few functions that the folders' CMakeLists.txt are written in.

set(DTM_DIST ${PROJECT_BINARY_DIR}/dist)           # what users install
set(DTM_BIN ${PROJECT_BINARY_DIR}/bin)             # tests and tools, with their own copy of the data files
set(DTM_GENERATED ${PROJECT_BINARY_DIR}/generated) # on the include path

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${DTM_BIN})

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and these relaxations let checkouts share results, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
endif()

add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
# Without this, a std::recursive_mutex is never destroyed: each leaves a block of memory behind.
add_compile_definitions(_GTHREAD_USE_RECURSIVE_MUTEX_INIT_FUNC)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>")
# g++ 12 raises these from its optimiser, on correct uses of std::optional and std::string.
add_compile_options(
    "$<$<COMPILE_LANGUAGE:CXX>:-Wno-maybe-uninitialized;-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overread>")
if(DTM_CHECKED)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Og;-g1;-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")
else()
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-O2>")
endif()
if(DTM_ARCH STREQUAL i686)
    # The x87 unit rounds differently, and a frame's calls align the stack to four bytes only.
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-msse2;-mfpmath=sse;-mstackrealign>")
    set(widl_target --win32)
else()
    set(widl_target --win64)
endif()
add_link_options(-static)

# {fmt} is reached through a link to its folder alone: the rest of /usr/include is not for Windows.
file(MAKE_DIRECTORY ${DTM_GENERATED}/interfaces ${PROJECT_BINARY_DIR}/external)
file(CREATE_LINK /usr/include/fmt ${PROJECT_BINARY_DIR}/external/fmt SYMBOLIC)
add_compile_definitions(FMT_HEADER_ONLY)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/external ${DTM_GENERATED}/interfaces)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${DTM_GENERATED})
configure_file(${CMAKE_CURRENT_LIST_DIR}/Product.h.in ${DTM_GENERATED}/Product.h)

set(DTM_PRECOMPILED_HEADERS <platform/Windows.h> <algorithm> <array> <atomic> <chrono> <deque> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector>)
file(CONFIGURE OUTPUT ${DTM_GENERATED}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${DTM_GENERATED}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE ${DTM_PRECOMPILED_HEADERS})

# Everything that goes into DTM_DIST.
add_custom_target(dist)

# dtm_library(<name> <folder> [<library>...]): a static library of all the C++ sources below the folder.
function(dtm_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# dtm_idl(<name> <file.idl> [PROXY] [IMPORTS <name>...]): compiles an interface definition into the header
# "interfaces/<file>.h", the type library interfaces/<file>.tlb and the static library <name> with the identifiers.
# PROXY adds proxy and stub code, described by the C variable <file>_ProxyFileInfo.
function(dtm_idl name idl)
    cmake_parse_arguments(arg PROXY "" IMPORTS ${ARGN})
    cmake_path(ABSOLUTE_PATH idl)
    cmake_path(GET idl STEM stem)
    set(out ${DTM_GENERATED}/interfaces/${stem})
    set(widl ${DTM_ARCH}-w64-mingw32-widl ${widl_target} -I /usr/include/wine/wine/windows
        -I ${PROJECT_SOURCE_DIR}/src/interfaces -L /usr/lib/x86_64-linux-gnu/wine/x86_64-windows -L .)
    cmake_path(RELATIVE_PATH idl BASE_DIRECTORY ${DTM_GENERATED}/interfaces OUTPUT_VARIABLE input)
    set(sources ${out}_i.c)
    if(arg_PROXY)
        list(APPEND sources ${out}_p.c)
        set(make_proxy COMMAND ${widl} -p -Oif -o ${stem}_p.c ${input})
        set_source_files_properties(${out}_p.c PROPERTIES COMPILE_OPTIONS "-include;platform/com/ProxyPrelude.h")
    endif()
    add_custom_command(OUTPUT ${out}.h ${out}.tlb ${sources}
        COMMAND ${widl} -h -o ${stem}.h ${input}
        COMMAND ${widl} -t -o ${stem}.tlb ${input}
        COMMAND ${widl} -u -o ${stem}_i.c ${input}
        ${make_proxy}
        WORKING_DIRECTORY ${DTM_GENERATED}/interfaces
        DEPENDS ${idl} ${arg_IMPORTS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_IMPORTS} rpcrt4)
endfunction()

# dtm_dll(<name> DESCRIPTION <text> [COM_SERVER] [SOURCES <file>...] [TYPELIBS <idl stem>...] [LINK <library>...]):
# a shipped library with its version resource. A COM_SERVER gets the four exports and defines DescribeModule()
# (platform/com/Module.h); its type libraries become the resources 1, 2, ...
function(dtm_dll name)
    cmake_parse_arguments(arg COM_SERVER DESCRIPTION "SOURCES;TYPELIBS;LINK" ${ARGN})
    set(number 0)
    foreach(stem ${arg_TYPELIBS})
        math(EXPR number "${number} + 1")
        list(APPEND typelibs ${DTM_GENERATED}/interfaces/${stem}.tlb)
        string(APPEND typelib_resources "${number} TYPELIB \"interfaces/${stem}.tlb\"\n")
    endforeach()
    set(resources ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Library.rc.in ${resources} @ONLY)
    set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${typelibs}")

    add_library(${name} MODULE ${arg_SOURCES} ${resources})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${DTM_DIST} LINKER_LANGUAGE CXX)
    if(NOT DTM_CHECKED)
        target_link_options(${name} PRIVATE -s)
    endif()
    if(arg_COM_SERVER)
        set_property(GLOBAL APPEND PROPERTY DTM_COM_SERVERS ${name})
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/com/Exports.def)
        target_link_libraries(${name} PRIVATE com_exports platform)
        target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup)
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
    add_dependencies(dist ${name})
endfunction()
