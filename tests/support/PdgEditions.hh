#ifndef PdgEditions_hh
#define PdgEditions_hh

// The Particle Data Group's editions in tests/data are left out of a
// repacked source (their files grant no licence of their own). A test that
// reads one starts with ZEF_SKIP_WITHOUT_EDITION(path): where the file is
// absent, the test is skipped and says why; a present file is read as ever.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#define ZEF_SKIP_WITHOUT_EDITION(path)                                              \
  do {                                                                              \
    if (!std::filesystem::exists(std::string(path))) {                              \
      GTEST_SKIP() << "skipped: no PDG edition " << (path) << " in this source (a " \
                   << "repacked one leaves the editions out)";                      \
    }                                                                               \
  } while (false)

#endif
