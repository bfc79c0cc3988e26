#include "tests/picture/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace tamri::test::allocation {
namespace {

std::size_t g_live = 0;
std::size_t g_base = 0;
std::size_t g_peak = 0;
std::size_t g_calls = 0;

// Each block carries its size in front, so delete knows what it gives back.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size)
{
    void* block = std::malloc(size + kHeader);
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    g_live += size;
    ++g_calls;
    if (g_live > g_peak)
        g_peak = g_live;
    return static_cast<char*>(block) + kHeader;
}

void release(void* pointer) noexcept
{
    if (pointer == nullptr)
        return;
    void* block = static_cast<char*>(pointer) - kHeader;
    g_live -= *static_cast<std::size_t*>(block);
    std::free(block);
}

} // namespace

void reset()
{
    g_base = g_live;
    g_peak = g_live;
    g_calls = 0;
}

std::size_t allocationsSinceReset()
{
    return g_calls;
}

std::size_t peakSinceReset()
{
    return g_peak - g_base;
}

} // namespace tamri::test::allocation

void* operator new(std::size_t size)
{
    return tamri::test::allocation::allocate(size);
}
void* operator new[](std::size_t size)
{
    return tamri::test::allocation::allocate(size);
}
void operator delete(void* p) noexcept
{
    tamri::test::allocation::release(p);
}
void operator delete[](void* p) noexcept
{
    tamri::test::allocation::release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    tamri::test::allocation::release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    tamri::test::allocation::release(p);
}
