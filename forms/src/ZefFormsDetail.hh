#ifndef ZefFormsDetail_hh
#define ZefFormsDetail_hh

// What more than one form needs of the definitions it is given.

#include "ZefForms.hh"

#include <string_view>

namespace zef::forms::detail
{
// The definition among `known` of this name or code, or null.
const ZefParticleDefinition* Named(const Mesons& known, std::string_view name);
const ZefParticleDefinition* Coded(const Mesons& known, int code);
}  // namespace zef::forms::detail

#endif
