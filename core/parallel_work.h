#pragma once
// Work split into independent tasks, done by as many threads as the machine has cores for.

#include <cstddef>
#include <functional>

namespace festorin {

// Calls task(0) to task(count - 1), each once, on the calling thread and on others, and returns
// once all are done. An exception one of them throws is thrown here after all have ended. Calls
// from several threads take turns; a task must not call it.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task);

} // namespace festorin
