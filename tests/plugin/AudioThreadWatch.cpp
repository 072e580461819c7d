/*
 * Counts the heap calls and mutex locks made by a piece of work on the calling thread. With glibc,
 * the functions defined here take the place of the library's own, raise a counter and pass the
 * call on. In other builds nothing is replaced and the counts stay zero, so callers must ask
 * canCountBlockingCalls first.
 */
#include "plugin/AudioThreadWatch.h"

#include <cstdlib>

namespace
{
thread_local test::BlockingCalls callsOnThisThread;
} // namespace

#if defined(__GLIBC__) && ! AURALYX_SANITIZED
#include <atomic>
#include <dlfcn.h>
#include <pthread.h>

// These replace the C library's functions for the whole test program, operator new included.
#pragma GCC visibility push(default)
extern "C"
{
    // The library's own functions under their second names: calling malloc from its replacement
    // would recurse without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);

    void* malloc (size_t size) noexcept
    {
        ++callsOnThisThread.allocations;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++callsOnThisThread.allocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* memory, size_t size) noexcept
    {
        ++callsOnThisThread.allocations;
        return __libc_realloc (memory, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        ++callsOnThisThread.allocations;
        return __libc_memalign (alignment, size);
    }

    void free (void* memory) noexcept
    {
        // Giving memory back counts as well, while freeing null does nothing and is left out.
        callsOnThisThread.allocations += memory != nullptr ? 1 : 0;
        __libc_free (memory);
    }

    int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        // Not initialised on first use by the language, since that may itself take a lock.
        static constinit std::atomic<void*> original { nullptr };

        if (original == nullptr)
            original = dlsym (RTLD_NEXT, "pthread_mutex_lock");

        ++callsOnThisThread.locks;
        return reinterpret_cast<int (*) (pthread_mutex_t*)> (original.load()) (mutex);
    }
}
#pragma GCC visibility pop

constexpr bool intercepting = true;
#else
constexpr bool intercepting = false;
#endif

namespace test
{
bool canCountBlockingCalls()
{
    return intercepting;
}

// Work handed to other threads is not counted. Calls must not be nested, since the inner one would
// reset the outer count.
BlockingCalls countBlockingCalls (const std::function<void()>& work)
{
    callsOnThisThread = {};
    work();
    return callsOnThisThread;
}
} // namespace test
