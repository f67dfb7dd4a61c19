# The site: the pages of docs/ and the API reference of the headers both
# libraries install, rendered by Doxygen as HTML in <build>/docs/html, by the
# target `docs` (not part of `all`). Every warning, an undocumented public
# member or a link to no page included, fails the build. Include after the
# Zefmesons and ZefParticles targets are defined; without doxygen there is
# no `docs` target.
find_program(ZEF_DOXYGEN doxygen)
find_program(ZEF_AWK awk)
if(NOT ZEF_DOXYGEN OR NOT ZEF_AWK)
  return()
endif()

# The pages in the order the site lists them; mainpage is its front page.
set(ZEF_DOC_PAGES mainpage meson-table python contract building debian development)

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

# Each page as the site reads it (cmake/ZefSitePage.awk: links between the
# pages made references).
set(ZEF_DOC_OUTPUT "${PROJECT_BINARY_DIR}/docs")
set(ZEF_DOC_PAGE_DIR "${ZEF_DOC_OUTPUT}/pages")
set(zef_doc_pages)
foreach(page IN LISTS ZEF_DOC_PAGES)
  set(source "${PROJECT_SOURCE_DIR}/docs/${page}.md")
  set(site_page "${ZEF_DOC_PAGE_DIR}/${page}.md")
  add_custom_command(OUTPUT "${site_page}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${ZEF_DOC_PAGE_DIR}"
    COMMAND "${ZEF_AWK}" -v "page=${page}" -v "out=${site_page}"
      -f "${PROJECT_SOURCE_DIR}/cmake/ZefSitePage.awk" "${source}"
    DEPENDS "${source}" "${PROJECT_SOURCE_DIR}/cmake/ZefSitePage.awk"
    COMMENT "Site page ${page}.md"
    VERBATIM)
  list(APPEND zef_doc_pages "${site_page}")
endforeach()

# Every path in the Doxyfile is quoted, so that a blank in the source or
# build path is one. Each input's directory is stripped from its path: an
# input in a subdirectory of what is stripped would get a directory page
# named after a hash of its absolute path.
set(zef_doc_input)
set(zef_doc_dirs)
foreach(file IN LISTS zef_doc_pages zef_doc_headers)
  list(APPEND zef_doc_input "\"${file}\"")
  cmake_path(GET file PARENT_PATH dir)
  list(APPEND zef_doc_dirs "\"${dir}\"")
endforeach()
list(REMOVE_DUPLICATES zef_doc_dirs)
list(JOIN zef_doc_input " \\\n  " ZEF_DOC_INPUT)
list(JOIN zef_doc_dirs " \\\n  " ZEF_DOC_STRIP)

configure_file("${PROJECT_SOURCE_DIR}/docs/Doxyfile.in" "${ZEF_DOC_OUTPUT}/Doxyfile" @ONLY)
add_custom_command(OUTPUT "${ZEF_DOC_OUTPUT}/html/index.html"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ZEF_DOC_OUTPUT}/html"
  COMMAND "${ZEF_DOXYGEN}" "${ZEF_DOC_OUTPUT}/Doxyfile"
  DEPENDS ${zef_doc_headers} ${zef_doc_pages} "${ZEF_DOC_OUTPUT}/Doxyfile"
  WORKING_DIRECTORY "${ZEF_DOC_OUTPUT}"
  COMMENT "The site and API reference (doxygen)"
  VERBATIM)
add_custom_target(docs DEPENDS "${ZEF_DOC_OUTPUT}/html/index.html")
