/*
 * Lists the accessors of the meson classes in a table expanded from a macro list, and finds a row
 * by its class name.
 */
#include "MesonAccessors.hh"

#include "ZefMesonClasses.hh"

#include <gtest/gtest.h>

#include <algorithm>

// The three accessors of `Class`, whose name without "Zef" is `Name`, and its
// group.
#define ZEF_ACCESSORS(Class, Name, group) \
  MesonAccessors{#Class, group, &Class::Definition, &Class::Name, &Class::Name##Definition},

const std::vector<MesonAccessors>& AllMesonAccessors()
{
  // Built on the first call, which allocates; later calls return the same vector.
  static const std::vector<MesonAccessors> accessors = {
    ZEF_MESON_CLASSES_WITH_GROUP(ZEF_ACCESSORS)};
  return accessors;
}

const MesonAccessors& AccessorsOf(const std::string& className)
{
  const std::vector<MesonAccessors>& all = AllMesonAccessors();
  const auto found = std::find_if(all.begin(), all.end(), [&](const MesonAccessors& accessors) {
    return accessors.className == className;
  });
  if (found != all.end()) return *found;
  ADD_FAILURE() << "no meson class " << className;
  // Static because a reference to it is returned; its accessors are null and must not be called.
  static const MesonAccessors none{className, "", nullptr, nullptr, nullptr};
  return none;
}
