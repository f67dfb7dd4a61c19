# Compiler- and platform-specific settings, each behind a generator
# expression so that another toolchain gets none of them rather than an
# unknown flag: warning flags and sanitizers for GCC and Clang, and
# ZEF_ELF (true where the linker writes ELF objects) for what only makes
# sense there (semantic interposition, $ORIGIN in a search path).
set(ZEF_GCC_OR_CLANG "$<CXX_COMPILER_ID:GNU,Clang>")
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  set(ZEF_ELF ON)
else()
  set(ZEF_ELF OFF)
endif()

# zef_set_install_rpath(<target> <path from the target's installed
# directory to the installed library directory>): where the installed
# library directory is one the dynamic linker searches anyway (a
# distribution's /usr/lib/<multiarch>), the installed target carries no
# search path, as a distribution's policy wants; under any other prefix it
# carries $ORIGIN/<path>, so the install works wherever it is moved.
set(zef_linker_dirs ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES} ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
if(NOT ZEF_ELF OR "${CMAKE_INSTALL_FULL_LIBDIR}" IN_LIST zef_linker_dirs)
  set(ZEF_INSTALL_NEEDS_RPATH OFF)
else()
  set(ZEF_INSTALL_NEEDS_RPATH ON)
endif()
function(zef_set_install_rpath target path)
  if(ZEF_INSTALL_NEEDS_RPATH)
    if(path STREQUAL "")
      set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    else()
      set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${path}")
    endif()
  endif()
endfunction()

# Warning flags shared by every target of the project; with
# ZEF_WARNINGS_AS_ERRORS, CMake's own switch makes them errors in whatever
# form the compiler takes.
function(zef_set_compile_options target)
  target_compile_options(${target} PRIVATE
    "$<${ZEF_GCC_OR_CLANG}:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion;-Wsign-conversion;-Wnon-virtual-dtor;-Wold-style-cast;-Woverloaded-virtual>")
  if(ZEF_WARNINGS_AS_ERRORS)
    set_property(TARGET ${target} PROPERTY COMPILE_WARNING_AS_ERROR ON)
  endif()
endfunction()

if(ZEF_SANITIZE)
  add_compile_options(
    "$<${ZEF_GCC_OR_CLANG}:-fsanitize=${ZEF_SANITIZE};-fno-sanitize-recover=all;-fno-omit-frame-pointer>")
  add_link_options("$<${ZEF_GCC_OR_CLANG}:-fsanitize=${ZEF_SANITIZE}>")
endif()

# The fuzz targets need the code they test instrumented for coverage.
if(ZEF_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZEF_BUILD_FUZZERS needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
