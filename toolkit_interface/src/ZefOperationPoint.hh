#ifndef ZefOperationPoint_hh
#define ZefOperationPoint_hh

// ZEF_OPERATION_STARTS(operation, subject) marks where an operation of the
// layer starts, before it changes anything. The tests' build of the layer
// (ZEF_PARTICLES_OPERATION_PROBE defined) reports it there to the operation
// probe, whose observer may make it fail; the library that is installed has
// no probe, and the mark is nothing, its arguments not even evaluated.
#ifdef ZEF_PARTICLES_OPERATION_PROBE
#include "ZefOperationProbe.hh"
#define ZEF_OPERATION_STARTS(operation, subject) \
  ZefOperationProbe::Report(ZefOperation::operation, subject)
#else
#define ZEF_OPERATION_STARTS(operation, subject) static_cast<void>(0)
#endif

#endif
