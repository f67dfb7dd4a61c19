# Finds the CLHEP units header where CLHEP ships no CMake package (as
# Debian's libclhep-dev does). Sets CLHEP_FOUND and CLHEP_INCLUDE_DIR.
find_path(CLHEP_INCLUDE_DIR NAMES CLHEP/Units/SystemOfUnits.h)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(CLHEP REQUIRED_VARS CLHEP_INCLUDE_DIR)
mark_as_advanced(CLHEP_INCLUDE_DIR)
