#include "support/gpu_test_device.hpp"

namespace zorvi::test {

const WaveformGpuRenderer* shared_test_renderer(std::string* error)
{
    static const WaveformGpuCreated* created = new WaveformGpuCreated(create_waveform_gpu_device());
    if (error) *error = created->error;
    return created->renderer ? &*created->renderer : nullptr;
}

}  // namespace zorvi::test

// Allocations the software Vulkan driver (Mesa's lavapipe and its LLVM) makes once and never frees.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libvulkan_lvp.so\n"
           "leak:libLLVM\n";
}
