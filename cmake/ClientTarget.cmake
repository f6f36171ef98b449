# Every project target gets the same standard, warnings, sanitizers and include root.

set(CLIENT_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
get_filename_component(CLIENT_CHECKOUT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# lld links the large sanitizer executables in half the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld CLIENT_HAVE_LLD)
option(CLIENT_LLD "Link with lld" ${CLIENT_HAVE_LLD})

# The standard headers most files include, parsed once per target: they are most of a
# file's compile time. Project headers stay outside, so a file that misses one of them
# still fails to build.
set(CLIENT_STD_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <cstdlib> <functional>
  <memory> <optional> <span> <string> <string_view> <utility> <vector>)

# Whether <target> compiles more than one translation unit (a unity target one per batch):
# a precompiled header only pays where it is read more than once.
function(client_several_units target out)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  list(LENGTH sources units)
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity)
    get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
    math(EXPR units "(${units} + ${batch} - 1) / ${batch}")
  endif()
  if(units GREATER 1)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# client_unity_build(<target> <batch>): in a unity build (the test build; the run
# configuration compiles every file alone) <target> compiles its sources <batch> to a
# translation unit. Called before client_apply_flags, which counts the units.
#
# CMake links a unity target's units last one first. Handed the batches in reverse order,
# the short one last, it links the files in their own order: an executable's tests keep
# the order they have built file by file, and each CTest shard keeps its cases.
function(client_unity_build target batch)
  if(NOT CLIENT_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  math(EXPR first "${count} % ${batch}")
  if(first EQUAL 0)
    set(first ${batch})
  endif()
  set(reordered)
  set(start 0)
  set(length ${first})
  while(start LESS count)
    list(SUBLIST sources ${start} ${length} block)
    list(PREPEND reordered ${block})
    math(EXPR start "${start} + ${length}")
    set(length ${batch})
  endwhile()
  set_property(TARGET ${target} PROPERTY SOURCES ${reordered})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
endfunction()

# The test executables and the sample maker's and server's object libraries: each unit
# pays the precompiled headers, the project headers and the sanitized code of every inline
# function and template it uses once, so fewer units are most of the test build's time
# (docs/benchmarks.md); at 16 one edited test file rebuilds in about 20 s. The files of
# one such target share a translation unit: a name at the top level of one (in its
# anonymous namespace too) must not be another's, and fixtures two files need live in a
# header of theirs.
set(CLIENT_TEST_UNITY_BATCH 16)

function(client_apply_flags target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  client_several_units(${target} several)
  if(CLIENT_STD_PCH AND several)
    target_precompile_headers(${target} PRIVATE ${CLIENT_STD_PCH_HEADERS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # GCC 12 loses the system-header exemption for the standard string's inlined copies
      # when they come from a precompiled header, and reports them as out of bounds or
      # overflowing or overlapping; the sanitizer test build checks the project's own
      # copies at run time.
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
        -Wno-stringop-overread -Wno-restrict)
    endif()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CMAKE_INTERPROCEDURAL_OPTIMIZATION AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The link compiles again and warns again: gcc 12's false reports on the standard
    # string's inlined copies, left out as for the precompiled headers above.
    target_link_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
      -Wno-restrict)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # As with GCC's -Wall: the window classes' own Setup and Paint forms beside the base
    # class's are meant to hide them.
    target_compile_options(${target} PRIVATE -Wno-overloaded-virtual)
  endif()
  if(CLIENT_UNITY_BUILD)
    # __FILE__ (in assert) names files from the checkout's root: the unity sources include
    # them by absolute path, and the compiler cache then matches clones in other folders.
    target_compile_options(${target} PRIVATE -fmacro-prefix-map=${CLIENT_CHECKOUT}/=)
  endif()
  if(CLIENT_LLD)
    # Compressed debug sections: smaller sanitizer test executables.
    target_link_options(${target} PRIVATE -fuse-ld=lld -Wl,--compress-debug-sections=zlib)
  endif()
  if(CLIENT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CLIENT_TSAN)
    target_compile_options(${target} PUBLIC -fsanitize=thread)
    target_link_options(${target} PUBLIC -fsanitize=thread)
  else()
    if(CLIENT_ASAN)
      target_compile_options(${target} PUBLIC -fsanitize=address -fno-omit-frame-pointer)
      target_link_options(${target} PUBLIC -fsanitize=address)
    endif()
  endif()
  if(CLIENT_ASAN OR CLIENT_UBSAN OR CLIENT_TSAN)
    # Not position-independent: the sanitizers' check data needs millions of relocations
    # in a position-independent executable, a third of its size and of its start-up.
    target_link_options(${target} PUBLIC -no-pie)
  endif()
  if(CLIENT_UBSAN)
    target_compile_options(${target} PUBLIC -fsanitize=undefined -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=undefined)
    # Not part of "undefined": a double from outside input converted to an integer it
    # does not fit.
    target_compile_options(${target} PUBLIC -fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow)
    target_link_options(${target} PUBLIC -fsanitize=float-cast-overflow)
  endif()
  if(CLIENT_FUZZ)
    # The fuzz targets add the fuzzer's main at their link; everything else gets its
    # coverage callbacks without one.
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link)
    target_link_options(${target} PUBLIC -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# client_pixel_loops(<file> ...): sources of the frame's innermost pixel loops (blits, the
# present's change search), called from the folder that makes their target. In the fuzzing
# build their compares are not traced (each traced compare is a call, one or more a pixel,
# and they tell the fuzzer nothing); their edge coverage and the sanitizers stay. Debug
# builds compile them at -O2, so without the target's precompiled headers (made at its own
# level). Files with their own options leave the unity batches.
function(client_pixel_loops)
  set(options $<$<CONFIG:Debug>:-O2>)
  if(CLIENT_FUZZ)
    list(APPEND options -fno-sanitize-coverage=trace-cmp)
  endif()
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS ${options})
  set_property(SOURCE ${ARGN} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# client_add_library(<name> [SOURCES ...] [DEPS ...])
# Creates the static library client_<name> from the listed sources, or from every
# .cpp of the calling folder when none are listed. Hot pixel code asks for -O2 itself.
function(client_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    return() # a folder joins once its first source arrives
  endif()
  set(target client_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CLIENT_SOURCE_ROOT})
  if(CLIENT_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  client_apply_flags(${target})
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY CLIENT_LIBRARIES ${target})
endfunction()

# Links every project library into <target>; the game-zone libraries call each other,
# so they are linked as one group.
function(client_link_all target)
  get_property(libs GLOBAL PROPERTY CLIENT_LIBRARIES)
  list(JOIN libs "," joined)
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${joined}>")
endfunction()
