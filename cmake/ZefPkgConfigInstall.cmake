# Run by the install (zef_install_pkgconfig): writes ZEF_PC_OUTPUT from
# ZEF_PC_TEMPLATE with the prefix of this install, CMAKE_INSTALL_PREFIX as
# `cmake --install --prefix` sets it, normalised. A relative library or
# include directory is written under ${prefix}, an absolute one as it is; a
# blank in a path is escaped as pkg-config reads it.
set(ZEF_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
cmake_path(NORMAL_PATH ZEF_PC_PREFIX)
string(REGEX REPLACE "(.)/$" "\\1" ZEF_PC_PREFIX "${ZEF_PC_PREFIX}")
foreach(dir LIBDIR INCLUDEDIR)
  set(given "${ZEF_PC_${dir}_GIVEN}")
  if(IS_ABSOLUTE "${given}")
    cmake_path(NORMAL_PATH given)
    set(ZEF_PC_${dir} "${given}")
  else()
    set(ZEF_PC_${dir} "\${prefix}/${given}")
  endif()
endforeach()
foreach(dir ZEF_PC_PREFIX ZEF_PC_LIBDIR ZEF_PC_INCLUDEDIR)
  string(REPLACE " " "\\ " ${dir} "${${dir}}")
endforeach()
configure_file("${ZEF_PC_TEMPLATE}" "${ZEF_PC_OUTPUT}" @ONLY)
