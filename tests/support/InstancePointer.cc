/*
 * Reads a class's static pointer by building its mangled name and looking that up among the
 * process's dynamic symbols.
 */
#include "InstancePointer.hh"

#include <dlfcn.h>
#include <gtest/gtest.h>

std::string MangledMemberName(const std::string& className, const std::string& member,
                              bool function)
{
  // ZefPionPlus and theInstance give _ZN11ZefPionPlus11theInstanceE.
  return "_ZN" + std::to_string(className.size()) + className + std::to_string(member.size()) +
         member + (function ? "Ev" : "E");
}

ZefParticleDefinition* InstancePointer(const std::string& mesonClass)
{
  const std::string symbol = MangledMemberName(mesonClass, "theInstance", false);
  void* address = dlsym(RTLD_DEFAULT, symbol.c_str());
  EXPECT_NE(address, nullptr) << "no exported symbol " << symbol;
  // The symbol is the pointer variable itself, hence the dereference.
  return address == nullptr ? nullptr : *static_cast<ZefParticleDefinition**>(address);
}
