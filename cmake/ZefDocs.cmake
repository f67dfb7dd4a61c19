# The API reference: Doxygen over the headers both libraries install, as
# HTML in <build>/docs/html, by the target `docs` (not part of `all`). Every
# warning, an undocumented public member included, fails the build. Include
# after the Zefmesons and ZefParticles targets are defined; without doxygen
# there is no `docs` target.
find_program(ZEF_DOXYGEN doxygen)
if(NOT ZEF_DOXYGEN)
  return()
endif()

# The installed headers of `target`, as absolute paths.
function(zef_installed_headers target out)
  get_target_property(headers ${target} PUBLIC_HEADER)
  get_target_property(dir ${target} SOURCE_DIR)
  set(result)
  foreach(header IN LISTS headers)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY "${dir}")
    list(APPEND result "${header}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

zef_installed_headers(Zefmesons zef_doc_headers)
if(TARGET ZefParticles)
  zef_installed_headers(ZefParticles zef_layer_headers)
  # The operation probe is a test aid, not part of the reference.
  list(FILTER zef_layer_headers EXCLUDE REGEX "/ZefOperationProbe\\.hh$")
  list(APPEND zef_doc_headers ${zef_layer_headers})
endif()
list(JOIN zef_doc_headers " \\\n  " ZEF_DOC_INPUT)

set(ZEF_DOC_OUTPUT "${PROJECT_BINARY_DIR}/docs")
configure_file("${PROJECT_SOURCE_DIR}/docs/Doxyfile.in" "${ZEF_DOC_OUTPUT}/Doxyfile" @ONLY)
add_custom_command(OUTPUT "${ZEF_DOC_OUTPUT}/html/index.html"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ZEF_DOC_OUTPUT}/html"
  COMMAND "${ZEF_DOXYGEN}" "${ZEF_DOC_OUTPUT}/Doxyfile"
  DEPENDS ${zef_doc_headers} "${ZEF_DOC_OUTPUT}/Doxyfile" "${PROJECT_SOURCE_DIR}/docs/mainpage.md"
  WORKING_DIRECTORY "${ZEF_DOC_OUTPUT}"
  COMMENT "API reference (doxygen)"
  VERBATIM)
add_custom_target(docs DEPENDS "${ZEF_DOC_OUTPUT}/html/index.html")
