#ifndef ZefTests_OperationRecorder_hh
#define ZefTests_OperationRecorder_hh

#include "ZefOperationProbe.hh"

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// The exception a test makes an operation throw. It is no std::bad_alloc,
// so a test can tell that it passed through unchanged.
class InjectedFailure : public std::runtime_error
{
 public:
  explicit InjectedFailure(std::size_t atOperation);
  std::size_t atOperation;
};

struct RecordedOperation
{
  ZefOperation operation;
  std::string subject;

  bool operator==(const RecordedOperation&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedOperation& recorded);

// Records every operation of the particle-management layer while it is
// alive, and can make the n-th of them (counted from 1) throw InjectedFailure
// before it changes anything.
class OperationRecorder : public ZefOperationObserver
{
 public:
  explicit OperationRecorder(std::size_t failAt = 0);
  ~OperationRecorder() override;

  OperationRecorder(const OperationRecorder&) = delete;
  OperationRecorder& operator=(const OperationRecorder&) = delete;

  void OnOperation(ZefOperation operation, std::string_view subject) override;

  const std::vector<RecordedOperation>& operations() const { return fOperations; }
  std::size_t count(ZefOperation operation) const;
  void clear() { fOperations.clear(); }
  // Makes the n-th operation from now throw (0: none).
  void FailAt(std::size_t n);

 private:
  std::vector<RecordedOperation> fOperations;
  std::size_t fFailAt;
  std::size_t fSeen = 0;
  ZefOperationObserver* fPrevious;
};

#endif
