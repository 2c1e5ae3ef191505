// The Vulkan objects behind a WaveformGpuRenderer and small owners for the per-draw ones. Internal to
// waveform_gpu*.cpp.
#pragma once

#include "waveform/waveform_gpu.hpp"

#include <vulkan/vulkan.h>

#include <optional>

namespace zorvi {

// A zeroed Vulkan info structure of the given type.
template <typename Info>
Info vk_info(VkStructureType type)
{
    Info info{};
    info.sType = type;
    return info;
}

// What the renderer keeps for its whole life. Instance and device are one owner here: the device's queue
// is only a handle into the device.
struct WaveformGpuDevice {
    WaveformGpuDevice() = default;
    WaveformGpuDevice(const WaveformGpuDevice&) = delete;
    WaveformGpuDevice& operator=(const WaveformGpuDevice&) = delete;
    ~WaveformGpuDevice();

    VkInstance instance = VK_NULL_HANDLE;
    VkPhysicalDevice physical = VK_NULL_HANDLE;
    VkDevice device = VK_NULL_HANDLE;
    VkQueue queue = VK_NULL_HANDLE;
    std::uint32_t queue_family = 0;
    VkPhysicalDeviceMemoryProperties memory{};
    PFN_vkSetDebugUtilsObjectNameEXT set_object_name = nullptr;

    VkDescriptorSetLayout bind_group_layout = VK_NULL_HANDLE;  // "waveform-bgl"
    VkPipelineLayout pipeline_layout = VK_NULL_HANDLE;         // "waveform-pl": binding descriptors needs it
    VkRenderPass render_pass = VK_NULL_HANDLE;                 // "waveform-pass": the pipeline is built for it
    VkPipeline pipeline = VK_NULL_HANDLE;                      // "waveform-rp"
    VkBuffer unit_quad = VK_NULL_HANDLE;                       // "unit-quad"
    VkDeviceMemory unit_quad_memory = VK_NULL_HANDLE;
    VkCommandPool command_pool = VK_NULL_HANDLE;

    // Gives an object a debug-utils label when the instance offers them; a no-op otherwise.
    void label(VkObjectType type, std::uint64_t handle, const char* name) const;
    template <typename Handle>
    void label(VkObjectType type, Handle handle, const char* name) const
    {
        label(type, reinterpret_cast<std::uint64_t>(handle), name);
    }

    // First memory type allowed by `type_bits` with all of `required` (and `preferred` when one has it).
    std::optional<std::uint32_t> memory_type(std::uint32_t type_bits, VkMemoryPropertyFlags required,
                                             VkMemoryPropertyFlags preferred = 0) const;
};

// A buffer with its own memory, released with it.
struct GpuBuffer {
    GpuBuffer() = default;
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;
    GpuBuffer(GpuBuffer&& other) noexcept { *this = std::move(other); }
    GpuBuffer& operator=(GpuBuffer&& other) noexcept;
    ~GpuBuffer();

    const WaveformGpuDevice* owner = nullptr;
    VkBuffer buffer = VK_NULL_HANDLE;
    VkDeviceMemory memory = VK_NULL_HANDLE;
    VkDeviceSize size = 0;
    bool coherent = true;
};

// A host-visible buffer of `size` bytes, filled from `initial` when given (else left as the driver gives it).
std::optional<GpuBuffer> make_host_buffer(const WaveformGpuDevice& dev, VkDeviceSize size, VkBufferUsageFlags usage,
                                          const char* label, const void* initial = nullptr, bool prefer_cached = false);

}  // namespace zorvi
