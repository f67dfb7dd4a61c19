/*
 * Provides two baseline getters; the first returns null until a caller sets its pointer.
 */
#include "ZefBenchLimit.hh"

#include "ZefKaonPlus.hh"

ZefParticleDefinition* zefBenchLimitPointer = nullptr;

__attribute__((noinline)) ZefParticleDefinition* ZefBenchLimit() { return zefBenchLimitPointer; }

__attribute__((noinline)) ZefParticleDefinition* ZefBenchLocalStatic()
{
  // Later calls still test the initialisation guard.
  static ZefParticleDefinition* const definition = ZefKaonPlus::Definition();
  return definition;
}
