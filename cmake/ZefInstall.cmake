# Installs the meson library and its public headers, and describes it to
# outside projects twice: as the CMake package Zefmesons (target
# Zefmesons::Zefmesons, which finds the package ZefParticles again) and as
# the pkg-config module zefmesons (which requires the module of the
# particle-management layer, where there is one). The CMake package is
# relative to where it is installed; the pkg-config file holds the prefix of
# its install. The bundled layer installs itself as its own package
# (toolkit_interface/CMakeLists.txt).
include(CMakePackageConfigHelpers)
include(ZefPkgConfig)

set(ZEF_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Zefmesons")

# The bundled layer is installed beside the meson library; an ELF loader
# finds it there through $ORIGIN, or through its own search where that
# directory is a system one.
zef_set_install_rpath(Zefmesons "")

install(TARGETS Zefmesons
  EXPORT ZefmesonsTargets
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  PUBLIC_HEADER DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/Zefmesons")

install(EXPORT ZefmesonsTargets
  NAMESPACE Zefmesons::
  FILE ZefmesonsTargets.cmake
  DESTINATION "${ZEF_INSTALL_CMAKEDIR}")

configure_package_config_file(cmake/ZefmesonsConfig.cmake.in
  "${PROJECT_BINARY_DIR}/ZefmesonsConfig.cmake"
  INSTALL_DESTINATION "${ZEF_INSTALL_CMAKEDIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/ZefmesonsConfigVersion.cmake"
  VERSION "${PROJECT_VERSION}"
  COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/ZefmesonsConfig.cmake"
    "${PROJECT_BINARY_DIR}/ZefmesonsConfigVersion.cmake"
  DESTINATION "${ZEF_INSTALL_CMAKEDIR}")

# The pkg-config module of the particle-management layer that zefmesons.pc
# requires: the bundled layer's zefparticles, or the module a host's layer
# ships, named by ZEF_HOST_PARTICLES_PKGCONFIG. A host's layer without one
# leaves zefmesons.pc requiring nothing of it, and the consumer adds that
# library's flags itself.
set(ZEF_HOST_PARTICLES_PKGCONFIG "" CACHE STRING
  "With ZEF_BUNDLED_PARTICLES=OFF: the host layer's pkg-config module, required by zefmesons.pc (empty: none)")
if(ZEF_BUNDLED_PARTICLES)
  if(ZEF_HOST_PARTICLES_PKGCONFIG)
    message(FATAL_ERROR "ZEF_HOST_PARTICLES_PKGCONFIG names the host layer's pkg-config module, "
      "so it needs ZEF_BUNDLED_PARTICLES=OFF; the bundled layer's module is zefparticles")
  endif()
  set(ZEF_PC_REQUIRES "Requires: zefparticles")
elseif(ZEF_HOST_PARTICLES_PKGCONFIG)
  set(ZEF_PC_REQUIRES "Requires: ${ZEF_HOST_PARTICLES_PKGCONFIG}")
else()
  set(ZEF_PC_REQUIRES "")
endif()
zef_install_pkgconfig("${PROJECT_SOURCE_DIR}/cmake/zefmesons.pc.in" zefmesons)
