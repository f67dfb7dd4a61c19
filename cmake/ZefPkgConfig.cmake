# zef_configure_pkgconfig(<template> <output>): configures a pkg-config file
# with @ONLY, setting ZEF_PC_PREFIX, ZEF_PC_LIBDIR and ZEF_PC_INCLUDEDIR
# first. Where the install directories are relative, the prefix is found
# from the .pc file's own directory, so `cmake --install --prefix <anywhere>`
# gives a working file; absolute directories are written as they are, a
# blank in them escaped as pkg-config reads it.
set(ZEF_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

function(zef_configure_pkgconfig template output)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(ZEF_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
    set(ZEF_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
  else()
    file(RELATIVE_PATH up "/zef/${ZEF_INSTALL_PKGCONFIGDIR}" "/zef")
    string(REGEX REPLACE "/$" "" up "${up}")
    set(ZEF_PC_PREFIX "\${pcfiledir}/${up}")
    set(ZEF_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  endif()
  if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(ZEF_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
  else()
    set(ZEF_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
  endif()
  foreach(dir ZEF_PC_PREFIX ZEF_PC_LIBDIR ZEF_PC_INCLUDEDIR)
    string(REPLACE " " "\\ " ${dir} "${${dir}}")
  endforeach()
  configure_file("${template}" "${output}" @ONLY)
endfunction()
