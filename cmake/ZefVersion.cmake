# The installed version header ZefmesonsVersion.hh, generated from the
# project's version into the build tree and made one of the library's public
# headers. Include after the Zefmesons target is defined.
if(PROJECT_VERSION_MAJOR STREQUAL "" OR PROJECT_VERSION_MINOR STREQUAL ""
   OR PROJECT_VERSION_PATCH STREQUAL "")
  message(FATAL_ERROR "project(VERSION) needs major.minor.patch, not '${PROJECT_VERSION}'")
endif()
set(ZEF_VERSION_INCLUDE_DIR "${PROJECT_BINARY_DIR}/generated/version")
configure_file("${CMAKE_CURRENT_LIST_DIR}/ZefmesonsVersion.hh.in"
  "${ZEF_VERSION_INCLUDE_DIR}/ZefmesonsVersion.hh" @ONLY)
target_include_directories(Zefmesons PUBLIC "$<BUILD_INTERFACE:${ZEF_VERSION_INCLUDE_DIR}>")
set_property(TARGET Zefmesons APPEND PROPERTY
  PUBLIC_HEADER "${ZEF_VERSION_INCLUDE_DIR}/ZefmesonsVersion.hh")
