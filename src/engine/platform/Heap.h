#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Heap {

/// Hands freed memory back to the system, where the allocator would otherwise keep it.
inline void Trim()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Heap
