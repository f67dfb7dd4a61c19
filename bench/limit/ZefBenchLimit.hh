#ifndef ZefBenchLimit_hh
#define ZefBenchLimit_hh

// What the accessors are measured against, in a shared object of its own.

#define ZEF_BENCH_LIMIT_API __attribute__((visibility("default")))

class ZefParticleDefinition;

// The physical limit of an accessor called from another module: an
// exported, non-inlined function that returns an exported global pointer.
// The benchmark sets the pointer to the kaon+ definition before measuring.
ZEF_BENCH_LIMIT_API extern ZefParticleDefinition* zefBenchLimitPointer;
ZEF_BENCH_LIMIT_API ZefParticleDefinition* ZefBenchLimit();

// What a user might write instead of the accessors: the kaon+ definition
// kept in a function-local static, initialised on the first call.
ZEF_BENCH_LIMIT_API ZefParticleDefinition* ZefBenchLocalStatic();

#endif
