# zef_install_pkgconfig(<template> <name>): installs the pkg-config file
# <name>.pc, configured from <template> with @ONLY, into
# ZEF_INSTALL_PKGCONFIGDIR. The file is written when it is installed, with
# the prefix of that install (`cmake --install --prefix <anywhere>` too), so
# its directories are plain absolute paths and the flags pkg-config gives
# are normalised ones (-I/usr/include/Zefmesons, not a path through the
# .pc file's directory and back). The template sees ZEF_PC_PREFIX,
# ZEF_PC_LIBDIR and ZEF_PC_INCLUDEDIR (cmake/ZefPkgConfigInstall.cmake), and
# the variables of the configuring directory it names with @...@
# (PROJECT_VERSION, PROJECT_DESCRIPTION, ZEF_PC_REQUIRES).
set(ZEF_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

function(zef_install_pkgconfig template name)
  # The template with this directory's variables in place; the three
  # directories stay as @...@ for the install to fill in.
  set(ZEF_PC_PREFIX "@ZEF_PC_PREFIX@")
  set(ZEF_PC_LIBDIR "@ZEF_PC_LIBDIR@")
  set(ZEF_PC_INCLUDEDIR "@ZEF_PC_INCLUDEDIR@")
  set(staged "${CMAKE_CURRENT_BINARY_DIR}/${name}.pc.in")
  configure_file("${template}" "${staged}" @ONLY)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/pkgconfig-install/${name}.pc")
  install(CODE "set(ZEF_PC_TEMPLATE [==[${staged}]==])
set(ZEF_PC_OUTPUT [==[${output}]==])
set(ZEF_PC_LIBDIR_GIVEN [==[${CMAKE_INSTALL_LIBDIR}]==])
set(ZEF_PC_INCLUDEDIR_GIVEN [==[${CMAKE_INSTALL_INCLUDEDIR}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/ZefPkgConfigInstall.cmake]==])")
  install(FILES "${output}" DESTINATION "${ZEF_INSTALL_PKGCONFIGDIR}")
endfunction()
