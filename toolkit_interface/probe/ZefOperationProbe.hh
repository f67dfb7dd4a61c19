#ifndef ZefOperationProbe_hh
#define ZefOperationProbe_hh

#include "ZefParticlesExport.hh"

#include <cstddef>
#include <string_view>

// Test support, in the tests' build of the layer only (the installed library
// has none of it): every operation of the particle-management layer that a
// meson class performs reports itself here before it changes anything.
// With no observer installed a report costs one load and one test.

enum class ZefOperation
{
  GetParticleTable,
  FindParticle,
  ConstructDefinition,
  ConstructDecayTable,
  ConstructPhaseSpaceChannel,
  ConstructKL3Channel,
  ConstructDalitzChannel,
  InsertChannel,
  SetDecayTable,
};

// Readable name of an operation, for messages and logs.
ZEFPARTICLES_API const char* ZefOperationName(ZefOperation operation);

// An interface: copying is each implementer's choice.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): see above
class ZEFPARTICLES_API ZefOperationObserver
{
 public:
  virtual ~ZefOperationObserver();

  // Called as `operation` starts. `subject` is the particle it concerns
  // (the name looked up, the definition's name or the channel's parent),
  // empty for GetParticleTable and ConstructDecayTable. An exception thrown
  // here makes the operation fail before it has changed anything.
  virtual void OnOperation(ZefOperation operation, std::string_view subject) = 0;
};

namespace ZefOperationProbe
{
// Installs `observer` (null removes it) and returns the one it replaces.
// Install and remove only while no other thread uses the layer.
ZEFPARTICLES_API ZefOperationObserver* SetObserver(ZefOperationObserver* observer);

// Reports `operation` to the installed observer, if any.
ZEFPARTICLES_API void Report(ZefOperation operation, std::string_view subject);

// The particle table's name index hashes names with the function installed
// here in place of its own (null restores its own), so that a test can make
// different names hash alike. Install it while the table is empty and no
// other thread uses the layer; returns the one it replaces.
using NameHash = std::size_t (*)(std::string_view name);
ZEFPARTICLES_API NameHash SetNameHash(NameHash hash);
ZEFPARTICLES_API NameHash InstalledNameHash();
}  // namespace ZefOperationProbe

#endif
