// Splitting one large job into parts that run at the same time, one thread each, for the
// few steps where a large catalogue waits on the processor or on page faults (reading the
// data file, walking every record). Small jobs stay on the calling thread: starting a
// thread costs more than they do.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// How many parts a job of `size` units should be split into, where one part is worth
// running on a thread of its own from `minimumPart` units: 1 for small jobs, at most the
// processors there are (and never more than 8, past which the memory bus is the limit).
std::size_t partsFor(std::size_t size, std::size_t minimumPart);

// Calls work(part) for every part in [0, parts) at the same time, on the calling thread and
// on threads kept for such jobs, and returns when all are done. Where no thread can be
// started, the calling thread runs the parts itself. `work` must not throw.
void runParts(std::size_t parts, const std::function<void(std::size_t part)>& work);

// Gives the memory of a large buffer that is about to be freed back to the system in parts
// at the same time; the buffer reads as zeros afterwards. Handing back tens of megabytes of
// small pages is slow work for the system, and goes faster on several processors.
void releasePagesInParts(void* buffer, std::size_t bytes);

}  // namespace platform
