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
# The pages beside the reference: the names table, the decay-file format,
# the pictures.
list(APPEND zef_doc_headers
  "${PROJECT_SOURCE_DIR}/docs/names.md" "${PROJECT_SOURCE_DIR}/docs/decay-file.md"
  "${PROJECT_SOURCE_DIR}/docs/pictures.md")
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
# The pictures docs/pictures.md shows: the light group's decay graph, plain
# and with --cc, drawn by meson-table and Graphviz's dot into the site's
# images once Doxygen has made the site. Without either program there are
# none.
set(zef_doc_pictures)
find_program(ZEF_DOC_DOT dot)
if(TARGET meson-table AND ZEF_DOC_DOT)
  foreach(picture IN ITEMS "light-decays;" "light-decays-cc;--cc")
    list(GET picture 0 name)
    list(GET picture 1 option)
    set(svg "${ZEF_DOC_OUTPUT}/html/images/${name}.svg")
    add_custom_command(OUTPUT "${svg}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${ZEF_DOC_OUTPUT}/html/images"
      COMMAND sh -c "\"$0\" --dot --group=light $1 >\"$2\"" "$<TARGET_FILE:meson-table>"
        "${option}" "${ZEF_DOC_OUTPUT}/${name}.dot"
      COMMAND "${ZEF_DOC_DOT}" -Tsvg -o "${svg}" "${ZEF_DOC_OUTPUT}/${name}.dot"
      DEPENDS meson-table "${ZEF_DOC_OUTPUT}/html/index.html"
      COMMENT "The light group's decay graph for the documentation (${name}.svg)"
      VERBATIM)
    list(APPEND zef_doc_pictures "${svg}")
  endforeach()
endif()
add_custom_target(docs DEPENDS "${ZEF_DOC_OUTPUT}/html/index.html" ${zef_doc_pictures})
