/*
 * Clears two capability bits in the calling thread's effective set while an object lives and
 * raises them again when it goes. The permitted set is left alone, which is what allows the bits
 * to come back.
 */
#include "tests/support/WithoutFileOverride.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace tamri::test {
namespace {

constexpr std::uint32_t kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

struct Capabilities {
    // Pid 0 means the calling thread, so an object has to be destroyed on the thread that made it.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool read(Capabilities& caps)
{
    return syscall(SYS_capget, &caps.header, caps.data) == 0;
}

bool write(Capabilities& caps)
{
    return syscall(SYS_capset, &caps.header, caps.data) == 0;
}

} // namespace

WithoutFileOverride::WithoutFileOverride()
{
    Capabilities caps;
    if (!read(caps))
        return;
    if ((caps.data[0].effective & kOverrides) == 0) {
        m_active = true; // nothing to give up
        return;
    }
    caps.data[0].effective &= ~kOverrides;
    m_active = m_restore = write(caps);
}

WithoutFileOverride::~WithoutFileOverride()
{
    if (!m_restore)
        return;
    Capabilities caps;
    if (!read(caps))
        return;
    // Added to a fresh reading, so other changes made meanwhile stay. The mask is needed because
    // the kernel refuses an effective bit that is not permitted.
    caps.data[0].effective |= caps.data[0].permitted & kOverrides;
    write(caps);
}

} // namespace tamri::test
