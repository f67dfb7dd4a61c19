# Installs both shared libraries and their public headers, and describes
# them to outside projects twice: as the CMake package Zefmesons (targets
# Zefmesons::Zefmesons and Zefmesons::ZefParticles) and as the pkg-config
# module zefmesons. Both descriptions are relative to where they are
# installed, so `cmake --install --prefix <anywhere>` gives a working tree.
include(CMakePackageConfigHelpers)

set(ZEF_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Zefmesons")
set(ZEF_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# The meson library finds the particle-management library beside itself.
set_target_properties(Zefmesons ZefParticles PROPERTIES INSTALL_RPATH "$ORIGIN")

# install() reads relative PUBLIC_HEADER paths from this directory; make
# each target's own relative to the directory that declared it.
foreach(target IN ITEMS Zefmesons ZefParticles)
  get_target_property(zef_headers ${target} PUBLIC_HEADER)
  get_target_property(zef_target_dir ${target} SOURCE_DIR)
  set(zef_absolute_headers "")
  foreach(header IN LISTS zef_headers)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY "${zef_target_dir}")
    list(APPEND zef_absolute_headers "${header}")
  endforeach()
  set_target_properties(${target} PROPERTIES PUBLIC_HEADER "${zef_absolute_headers}")
endforeach()

install(TARGETS Zefmesons ZefParticles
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

# The config finds CLHEP again with the same fallback module and makes the
# same CLHEP::Units target as this build does.
install(FILES
    "${PROJECT_BINARY_DIR}/ZefmesonsConfig.cmake"
    "${PROJECT_BINARY_DIR}/ZefmesonsConfigVersion.cmake"
    cmake/FindCLHEP.cmake
    cmake/ZefCLHEPUnits.cmake
  DESTINATION "${ZEF_INSTALL_CMAKEDIR}")

# pkg-config: the prefix is found from the .pc file's own directory.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(ZEF_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(ZEF_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
  file(RELATIVE_PATH zef_pc_up "/zef/${ZEF_INSTALL_PKGCONFIGDIR}" "/zef")
  string(REGEX REPLACE "/$" "" zef_pc_up "${zef_pc_up}")
  set(ZEF_PC_PREFIX "\${pcfiledir}/${zef_pc_up}")
  set(ZEF_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(ZEF_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(ZEF_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()

# CLHEP's headers need a flag of their own only outside the compiler's
# default search path.
set(ZEF_PC_CLHEP_CFLAGS "")
get_target_property(zef_clhep_dirs CLHEP::Units INTERFACE_INCLUDE_DIRECTORIES)
if(zef_clhep_dirs)
  foreach(dir IN LISTS zef_clhep_dirs)
    if(NOT dir IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES AND NOT dir STREQUAL "/usr/include")
      string(APPEND ZEF_PC_CLHEP_CFLAGS " -I${dir}")
    endif()
  endforeach()
endif()

configure_file(cmake/zefmesons.pc.in "${PROJECT_BINARY_DIR}/zefmesons.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/zefmesons.pc" DESTINATION "${ZEF_INSTALL_PKGCONFIGDIR}")
