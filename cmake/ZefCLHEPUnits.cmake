# Provides CLHEP::Units, the header-only part of CLHEP this project uses,
# whichever way CLHEP was found.
if(NOT TARGET CLHEP::Units)
  add_library(CLHEP::Units INTERFACE IMPORTED)
  if(CLHEP_INCLUDE_DIR)
    target_include_directories(CLHEP::Units INTERFACE "${CLHEP_INCLUDE_DIR}")
  elseif(CLHEP_INCLUDE_DIRS)
    target_include_directories(CLHEP::Units INTERFACE ${CLHEP_INCLUDE_DIRS})
  endif()
endif()
