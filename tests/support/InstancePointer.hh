#ifndef ZefTests_InstancePointer_hh
#define ZefTests_InstancePointer_hh

#include <string>

class ZefParticleDefinition;

// The value of `<mesonClass>::theInstance`, read by its exported name as any
// other module of the process would, e.g. InstancePointer("ZefPionPlus").
// Fails the test if the symbol cannot be found.
ZefParticleDefinition* InstancePointer(const std::string& mesonClass);

// The mangled name of a class-level member `member` of `className`, for a
// data member or (with `function` set) a function taking no arguments.
std::string MangledMemberName(const std::string& className, const std::string& member,
                              bool function);

#endif
