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

# The pages of docs/ in the order the site lists them; mainpage is its
# front page, which begins with the README's introduction and list of pages
# (cmake/ZefFrontPage.awk). After them come the manual page and NEWS, each
# made a page at build time (cmake/ZefManPage.awk, cmake/ZefNewsPage.awk).
set(ZEF_DOC_PAGES
  mainpage meson-table python contract building debian development)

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

# The site's inputs, each in a directory of the build's own: the pages as
# the site reads them (cmake/ZefSitePage.awk: links between the pages made
# references), and copies of the headers, the installed ones from the source
# tree and the generated version header alike in one directory. Doxygen
# orders and names what it lists by the absolute paths of its inputs'
# directories, so only inputs kept this way give the same site wherever the
# source and the build tree are.
set(ZEF_DOC_OUTPUT "${PROJECT_BINARY_DIR}/docs")
set(ZEF_DOC_PAGE_DIR "${ZEF_DOC_OUTPUT}/pages")
set(ZEF_DOC_HEADER_DIR "${ZEF_DOC_OUTPUT}/headers")
set(zef_doc_pages)
set(zef_front_page "${ZEF_DOC_OUTPUT}/front-page.md")
add_custom_command(OUTPUT "${zef_front_page}"
  COMMAND sh -c "\"$0\" -f \"$1\" \"$2\" \"$3\" >\"$4\"" "${ZEF_AWK}"
    "${PROJECT_SOURCE_DIR}/cmake/ZefFrontPage.awk" "${PROJECT_SOURCE_DIR}/README.md"
    "${PROJECT_SOURCE_DIR}/docs/mainpage.md" "${zef_front_page}"
  DEPENDS "${PROJECT_SOURCE_DIR}/cmake/ZefFrontPage.awk" "${PROJECT_SOURCE_DIR}/README.md"
    "${PROJECT_SOURCE_DIR}/docs/mainpage.md"
  COMMENT "The site's front page from the README and docs/mainpage.md"
  VERBATIM)
foreach(page IN LISTS ZEF_DOC_PAGES)
  set(source "${PROJECT_SOURCE_DIR}/docs/${page}.md")
  if(page STREQUAL "mainpage")
    set(source "${zef_front_page}")
  endif()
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

# The manual page as meson-table's build configures it; without the tool in
# this build, configured here the same way.
if(TARGET meson-table)
  get_target_property(zef_manpage meson-table ZEF_MANPAGE)
else()
  string(TIMESTAMP ZEF_MANPAGE_DATE "%Y-%m-%d" UTC)
  set(zef_manpage "${ZEF_DOC_OUTPUT}/meson-table.1")
  configure_file("${PROJECT_SOURCE_DIR}/meson-table/meson-table.1.in" "${zef_manpage}" @ONLY)
endif()
foreach(made IN ITEMS "meson-table-1;meson_table_1;ZefManPage;${zef_manpage}"
                      "news;news;ZefNewsPage;${PROJECT_SOURCE_DIR}/NEWS")
  list(GET made 0 page)
  list(GET made 1 label)
  list(GET made 2 script)
  list(GET made 3 source)
  set(site_page "${ZEF_DOC_PAGE_DIR}/${page}.md")
  add_custom_command(OUTPUT "${site_page}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${ZEF_DOC_PAGE_DIR}"
    COMMAND "${ZEF_AWK}" -v "label=${label}" -v "out=${site_page}"
      -f "${PROJECT_SOURCE_DIR}/cmake/${script}.awk" "${source}"
    DEPENDS "${source}" "${PROJECT_SOURCE_DIR}/cmake/${script}.awk"
    COMMENT "Site page ${page}.md"
    VERBATIM)
  list(APPEND zef_doc_pages "${site_page}")
endforeach()
set(zef_doc_copies)
foreach(header IN LISTS zef_doc_headers)
  cmake_path(GET header FILENAME name)
  set(copy "${ZEF_DOC_HEADER_DIR}/${name}")
  add_custom_command(OUTPUT "${copy}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${header}" "${copy}"
    DEPENDS "${header}"
    VERBATIM)
  list(APPEND zef_doc_copies "${copy}")
endforeach()

# Every path in the Doxyfile is quoted, so that a blank in the source or
# build path is one; the two input directories are stripped from the paths.
set(zef_doc_input)
foreach(file IN LISTS zef_doc_pages zef_doc_copies)
  list(APPEND zef_doc_input "\"${file}\"")
endforeach()
list(JOIN zef_doc_input " \\\n  " ZEF_DOC_INPUT)

configure_file("${PROJECT_SOURCE_DIR}/docs/Doxyfile.in" "${ZEF_DOC_OUTPUT}/Doxyfile" @ONLY)
add_custom_command(OUTPUT "${ZEF_DOC_OUTPUT}/html/index.html"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ZEF_DOC_OUTPUT}/html"
  COMMAND "${ZEF_DOXYGEN}" "${ZEF_DOC_OUTPUT}/Doxyfile"
  DEPENDS ${zef_doc_copies} ${zef_doc_pages} "${ZEF_DOC_OUTPUT}/Doxyfile"
  WORKING_DIRECTORY "${ZEF_DOC_OUTPUT}"
  COMMENT "The site and API reference (doxygen)"
  VERBATIM)
# The pictures the tool's page shows: the light group's decay graph, plain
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
