#ifndef ZefIndexHash_hh
#define ZefIndexHash_hh

// The hashes of the particle table's two indexes, by name and by PDG code.
// Internal to the layer (not installed); the tests read them to choose keys
// that collide in the indexes. In the tests' build of the layer a test may
// replace the name hash (ZefOperationProbe::SetNameHash), to make names
// collide whole.

#include "ZefString.hh"

#ifdef ZEF_PARTICLES_OPERATION_PROBE
#include "ZefOperationProbe.hh"
#endif

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace zef::particles
{
inline std::size_t NameHash(const ZefString& name)
{
  const std::string_view text(name.data(), name.size());
#ifdef ZEF_PARTICLES_OPERATION_PROBE
  if (const ZefOperationProbe::NameHash hash = ZefOperationProbe::InstalledNameHash()) {
    return hash(text);
  }
#endif
  return std::hash<std::string_view>{}(text);
}

// A full 64-bit mix, so that neighbouring codes spread over the whole index.
inline std::size_t CodeHash(int pdgEncoding)
{
  std::uint64_t x = static_cast<std::uint32_t>(pdgEncoding);
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return static_cast<std::size_t>(x);
}
}  // namespace zef::particles

#endif
