// One Vulkan renderer for the whole test program, never released: the driver stays loaded until the
// program ends, so the leak checker can name (and the suppressions below can skip) what the driver keeps.
#pragma once

#include "waveform/waveform_gpu.hpp"

#include <string>

namespace zorvi::test {

// Nothing when the machine has no Vulkan device; `error` then says why.
const WaveformGpuRenderer* shared_test_renderer(std::string* error = nullptr);

}  // namespace zorvi::test
