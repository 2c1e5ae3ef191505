/*
 * Sets up the long-lived Vulkan objects for drawing waveforms off screen and supplies the helpers
 * that each draw uses. Creation runs instance, adapter, device, layouts, render pass, pipeline,
 * unit quad and command pool, each step using handles stored in the shared device object by
 * earlier ones. A failure at any step returns a message, and dropping the device object releases
 * what had been made. Host-visible buffers own their handles but keep a plain pointer to the
 * device, so they must be gone before it is. The tint is applied on the CPU to pixels already read
 * back.
 */
#include "waveform/waveform_gpu.hpp"

#include "waveform/waveform_gpu_vk.hpp"
#include "waveform_frag.spv.h"
#include "waveform_vert.spv.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <utility>

namespace zorvi {
namespace {

// Four x, y corners of a unit square: (0,0), (1,0), (0,1), (1,1). The 8-byte vertex stride in
// create_pipeline and the vertex count of 4 in the draw call both depend on this layout.
constexpr std::array<float, 8> kUnitQuad = {0, 0, 1, 0, 0, 1, 1, 1};  // triangle strip

// The numeric code is appended to the text, so a result of -3 ends the message with ": VkResult
// -3".
std::string vk_error(const char* what, VkResult r) { return std::string(what) + ": VkResult " + std::to_string(r); }

bool has_extension(const std::vector<VkExtensionProperties>& list, const char* name)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const VkExtensionProperties& e) { return std::strcmp(e.extensionName, name) == 0; });
}

// High-performance preference: a discrete card first, then an integrated one, then anything else
// (virtual and software devices such as lavapipe).
int preference(VkPhysicalDeviceType type)
{
    // Lower is better, and pick_adapter compares these ranks directly. Types outside the four
    // listed rank last but can still be chosen.
    switch (type) {
    case VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU: return 0;
    case VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU: return 1;
    case VK_PHYSICAL_DEVICE_TYPE_VIRTUAL_GPU: return 2;
    case VK_PHYSICAL_DEVICE_TYPE_CPU: return 3;
    default: return 4;
    }
}

// Returns the index of the first family that can do graphics work, or nothing if there is none.
// Vulkan guarantees that a graphics queue also accepts transfer commands, so the same queue can
// run the copy after the draw.
std::optional<std::uint32_t> graphics_queue_family(VkPhysicalDevice physical)
{
    std::uint32_t count = 0;
    // The first call fetches the count and the second fills a vector of that size.
    vkGetPhysicalDeviceQueueFamilyProperties(physical, &count, nullptr);
    std::vector<VkQueueFamilyProperties> families(count);
    vkGetPhysicalDeviceQueueFamilyProperties(physical, &count, families.data());
    for (std::uint32_t i = 0; i < count; ++i) {
        if (families[i].queueFlags & VK_QUEUE_GRAPHICS_BIT) return i;
    }
    return std::nullopt;
}

VkResult create_instance(WaveformGpuDevice& dev)
{
    std::uint32_t count = 0;
    vkEnumerateInstanceExtensionProperties(nullptr, &count, nullptr);
    std::vector<VkExtensionProperties> extensions(count);
    vkEnumerateInstanceExtensionProperties(nullptr, &count, extensions.data());
    std::vector<const char*> enabled;
    // Debug names are optional: the extension is enabled only when the loader lists it, because
    // asking for one that is absent makes instance creation fail.
    const bool labels = has_extension(extensions, VK_EXT_DEBUG_UTILS_EXTENSION_NAME);
    if (labels) enabled.push_back(VK_EXT_DEBUG_UTILS_EXTENSION_NAME);

    auto app = vk_info<VkApplicationInfo>(VK_STRUCTURE_TYPE_APPLICATION_INFO);
    app.pApplicationName = "Zorvi Studio";
    app.pEngineName = "zorvi-waveform";
    app.apiVersion = VK_API_VERSION_1_1;  // negative viewport heights are core from 1.1
    auto info = vk_info<VkInstanceCreateInfo>(VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO);
    info.pApplicationInfo = &app;
    info.enabledExtensionCount = static_cast<std::uint32_t>(enabled.size());
    info.ppEnabledExtensionNames = enabled.data();
    const VkResult r = vkCreateInstance(&info, nullptr, &dev.instance);
    if (r == VK_SUCCESS && labels) {
        // The naming function belongs to an extension, so its address has to be looked up at run
        // time. It may come back null, which label() checks before calling it.
        dev.set_object_name = reinterpret_cast<PFN_vkSetDebugUtilsObjectNameEXT>(
            vkGetInstanceProcAddr(dev.instance, "vkSetDebugUtilsObjectNameEXT"));
    }
    return r;
}

// The adapter: the most preferred physical device with a graphics queue and API 1.1.
bool pick_adapter(WaveformGpuDevice& dev, std::string& name)
{
    // No device at all is treated like a failed enumeration, so the caller gives the same message
    // for both.
    std::uint32_t count = 0;
    if (vkEnumeratePhysicalDevices(dev.instance, &count, nullptr) != VK_SUCCESS || count == 0) return false;
    std::vector<VkPhysicalDevice> devices(count);
    vkEnumeratePhysicalDevices(dev.instance, &count, devices.data());
    // Starts above the worst rank, 4, so the first usable device always wins at first. The strict
    // comparison below keeps the earlier of two equal ranks: for integrated, discrete, discrete
    // the ranks are 1, 0, 0 and the second device is kept.
    int best = 99;
    for (VkPhysicalDevice candidate : devices) {
        VkPhysicalDeviceProperties props;
        vkGetPhysicalDeviceProperties(candidate, &props);
        const auto family = graphics_queue_family(candidate);
        // A device lacking either requirement is passed over whatever its type, so a discrete card
        // without API 1.1 loses to a software device that has it.
        if (!family || props.apiVersion < VK_API_VERSION_1_1) continue;
        if (const int p = preference(props.deviceType); p < best) {
            best = p;
            dev.physical = candidate;
            dev.queue_family = *family;
            name = props.deviceName;
        }
    }
    // The handle is written only when a candidate passes the checks, so a null one here means that
    // none did.
    return dev.physical != VK_NULL_HANDLE;
}

// The size is in bytes although the code is an array of 32-bit words, as Vulkan expects. A null
// return means failure, and on success the caller must destroy the module.
VkShaderModule shader_module(const WaveformGpuDevice& dev, const std::uint32_t* code, std::size_t bytes)
{
    auto info = vk_info<VkShaderModuleCreateInfo>(VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO);
    info.codeSize = bytes;
    info.pCode = code;
    VkShaderModule module = VK_NULL_HANDLE;
    if (vkCreateShaderModule(dev.device, &info, nullptr, &module) != VK_SUCCESS) return VK_NULL_HANDLE;
    dev.label(VK_OBJECT_TYPE_SHADER_MODULE, module, "waveform-shader");
    return module;
}

// Declares what the vertex stage reads: the uniform buffer at binding 0 and the bar storage buffer
// at binding 1. The descriptor writes made for each draw must use the same numbers and types, and
// the pipeline layout is built from this set layout, so the order here is fixed.
VkResult create_layouts(WaveformGpuDevice& dev)
{
    std::array<VkDescriptorSetLayoutBinding, 2> bindings{};
    bindings[0] = {0, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 1, VK_SHADER_STAGE_VERTEX_BIT, nullptr};
    bindings[1] = {1, VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 1, VK_SHADER_STAGE_VERTEX_BIT, nullptr};
    auto set_info = vk_info<VkDescriptorSetLayoutCreateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO);
    set_info.bindingCount = static_cast<std::uint32_t>(bindings.size());
    set_info.pBindings = bindings.data();
    // On an early return, whatever was already stored in the device object is released by its
    // destructor.
    if (VkResult r = vkCreateDescriptorSetLayout(dev.device, &set_info, nullptr, &dev.bind_group_layout);
        r != VK_SUCCESS)
        return r;
    dev.label(VK_OBJECT_TYPE_DESCRIPTOR_SET_LAYOUT, dev.bind_group_layout, "waveform-bgl");

    auto layout_info = vk_info<VkPipelineLayoutCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO);
    layout_info.setLayoutCount = 1;
    layout_info.pSetLayouts = &dev.bind_group_layout;
    if (VkResult r = vkCreatePipelineLayout(dev.device, &layout_info, nullptr, &dev.pipeline_layout); r != VK_SUCCESS)
        return r;
    dev.label(VK_OBJECT_TYPE_PIPELINE_LAYOUT, dev.pipeline_layout, "waveform-pl");
    return VK_SUCCESS;
}

// One rgba8unorm colour target, cleared to transparent black and stored, left ready to be copied out.
VkResult create_render_pass(WaveformGpuDevice& dev)
{
    VkAttachmentDescription colour{};
    // The format and sample count must match the image made for each draw, or its framebuffer
    // would not be compatible with this pass.
    colour.format = VK_FORMAT_R8G8B8A8_UNORM;
    colour.samples = VK_SAMPLE_COUNT_1_BIT;
    colour.loadOp = VK_ATTACHMENT_LOAD_OP_CLEAR;
    colour.storeOp = VK_ATTACHMENT_STORE_OP_STORE;
    colour.stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE;
    colour.stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE;
    // The old contents may be discarded because the pass clears the image, so a fresh texture
    // needs no layout transition beforehand.
    colour.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    // The pass itself moves the image to the layout that the copy command names, which is why no
    // image barrier is recorded between the two.
    colour.finalLayout = VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL;
    VkAttachmentReference ref{0, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL};
    VkSubpassDescription subpass{};
    subpass.pipelineBindPoint = VK_PIPELINE_BIND_POINT_GRAPHICS;
    subpass.colorAttachmentCount = 1;
    subpass.pColorAttachments = &ref;
    // The copy that follows the pass reads what the pass wrote.
    VkSubpassDependency after{};
    // Without this explicit dependency, the implicit one at the end of the pass would not make the
    // colour writes visible to the transfer stage.
    after.srcSubpass = 0;
    after.dstSubpass = VK_SUBPASS_EXTERNAL;
    after.srcStageMask = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT;
    after.dstStageMask = VK_PIPELINE_STAGE_TRANSFER_BIT;
    after.srcAccessMask = VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT;
    after.dstAccessMask = VK_ACCESS_TRANSFER_READ_BIT;
    auto info = vk_info<VkRenderPassCreateInfo>(VK_STRUCTURE_TYPE_RENDER_PASS_CREATE_INFO);
    info.attachmentCount = 1;
    info.pAttachments = &colour;
    info.subpassCount = 1;
    info.pSubpasses = &subpass;
    info.dependencyCount = 1;
    info.pDependencies = &after;
    const VkResult r = vkCreateRenderPass(dev.device, &info, nullptr, &dev.render_pass);
    if (r == VK_SUCCESS) dev.label(VK_OBJECT_TYPE_RENDER_PASS, dev.render_pass, "waveform-pass");
    return r;
}

// Needs the pipeline layout and the render pass to exist already, as both are baked into the
// pipeline. The two modules are used only during this call and stay the caller's to destroy.
VkResult create_pipeline(WaveformGpuDevice& dev, VkShaderModule vs, VkShaderModule fs)
{
    std::array<VkPipelineShaderStageCreateInfo, 2> stages{};
    stages[0] = {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO,
                 nullptr,
                 0,
                 VK_SHADER_STAGE_VERTEX_BIT,
                 vs,
                 "main",
                 nullptr};
    stages[1] = {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO,
                 nullptr,
                 0,
                 VK_SHADER_STAGE_FRAGMENT_BIT,
                 fs,
                 "main",
                 nullptr};

    // One vertex is two 32-bit floats, hence the stride of 8, and it reaches the shader at
    // location 0. The bar values are not vertex input; they come through the storage buffer.
    VkVertexInputBindingDescription binding{0, 8, VK_VERTEX_INPUT_RATE_VERTEX};
    VkVertexInputAttributeDescription attribute{0, 0, VK_FORMAT_R32G32_SFLOAT, 0};
    auto vertex_input =
        vk_info<VkPipelineVertexInputStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO);
    vertex_input.vertexBindingDescriptionCount = 1;
    vertex_input.pVertexBindingDescriptions = &binding;
    vertex_input.vertexAttributeDescriptionCount = 1;
    vertex_input.pVertexAttributeDescriptions = &attribute;

    auto assembly =
        vk_info<VkPipelineInputAssemblyStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO);
    assembly.topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP;

    // Viewport and scissor follow each image's size.
    auto viewport = vk_info<VkPipelineViewportStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO);
    // Only the counts are fixed here. Because both states are dynamic, each command buffer must
    // set a viewport and a scissor before it draws.
    viewport.viewportCount = 1;
    viewport.scissorCount = 1;
    std::array<VkDynamicState, 2> dynamic_states = {VK_DYNAMIC_STATE_VIEWPORT, VK_DYNAMIC_STATE_SCISSOR};
    auto dynamic = vk_info<VkPipelineDynamicStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO);
    dynamic.dynamicStateCount = static_cast<std::uint32_t>(dynamic_states.size());
    dynamic.pDynamicStates = dynamic_states.data();

    auto raster =
        vk_info<VkPipelineRasterizationStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO);
    raster.polygonMode = VK_POLYGON_MODE_FILL;
    // With culling off, the winding of the quad does not matter, so the flipped viewport used when
    // drawing cannot make bars vanish.
    raster.cullMode = VK_CULL_MODE_NONE;
    raster.frontFace = VK_FRONT_FACE_COUNTER_CLOCKWISE;
    raster.lineWidth = 1.0f;

    auto multisample =
        vk_info<VkPipelineMultisampleStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO);
    multisample.rasterizationSamples = VK_SAMPLE_COUNT_1_BIT;

    // Replace: source one, destination zero, add, for colour and alpha; every channel written.
    VkPipelineColorBlendAttachmentState blend{};
    // Where bars overlap, the later one replaces the earlier, so partly transparent values do not
    // add up.
    blend.blendEnable = VK_TRUE;
    blend.srcColorBlendFactor = VK_BLEND_FACTOR_ONE;
    blend.dstColorBlendFactor = VK_BLEND_FACTOR_ZERO;
    blend.colorBlendOp = VK_BLEND_OP_ADD;
    blend.srcAlphaBlendFactor = VK_BLEND_FACTOR_ONE;
    blend.dstAlphaBlendFactor = VK_BLEND_FACTOR_ZERO;
    blend.alphaBlendOp = VK_BLEND_OP_ADD;
    blend.colorWriteMask =
        VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT | VK_COLOR_COMPONENT_B_BIT | VK_COLOR_COMPONENT_A_BIT;
    auto blending =
        vk_info<VkPipelineColorBlendStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO);
    blending.attachmentCount = 1;
    blending.pAttachments = &blend;

    auto info = vk_info<VkGraphicsPipelineCreateInfo>(VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO);
    info.stageCount = static_cast<std::uint32_t>(stages.size());
    info.pStages = stages.data();
    info.pVertexInputState = &vertex_input;
    info.pInputAssemblyState = &assembly;
    info.pViewportState = &viewport;
    info.pRasterizationState = &raster;
    info.pMultisampleState = &multisample;
    info.pColorBlendState = &blending;
    info.pDynamicState = &dynamic;
    info.layout = dev.pipeline_layout;
    info.renderPass = dev.render_pass;
    const VkResult r = vkCreateGraphicsPipelines(dev.device, VK_NULL_HANDLE, 1, &info, nullptr, &dev.pipeline);
    if (r == VK_SUCCESS) dev.label(VK_OBJECT_TYPE_PIPELINE, dev.pipeline, "waveform-rp");
    return r;
}

}  // namespace

// Copes with a device object that was only partly built, since each handle is tested before it is
// destroyed. The order matters: child objects go before the device, and the device before the
// instance.
WaveformGpuDevice::~WaveformGpuDevice()
{
    if (device != VK_NULL_HANDLE) {
        // Objects must not be destroyed while the queue still uses them, so outstanding work is
        // finished first.
        vkDeviceWaitIdle(device);
        if (command_pool) vkDestroyCommandPool(device, command_pool, nullptr);
        if (unit_quad) vkDestroyBuffer(device, unit_quad, nullptr);
        if (unit_quad_memory) vkFreeMemory(device, unit_quad_memory, nullptr);
        if (pipeline) vkDestroyPipeline(device, pipeline, nullptr);
        if (render_pass) vkDestroyRenderPass(device, render_pass, nullptr);
        if (pipeline_layout) vkDestroyPipelineLayout(device, pipeline_layout, nullptr);
        if (bind_group_layout) vkDestroyDescriptorSetLayout(device, bind_group_layout, nullptr);
        vkDestroyDevice(device, nullptr);
    }
    if (instance != VK_NULL_HANDLE) vkDestroyInstance(instance, nullptr);
}

// Attaches a name for debugging tools and does nothing when the extension is absent or there is no
// device yet, so callers need not check.
void WaveformGpuDevice::label(VkObjectType type, std::uint64_t handle, const char* name) const
{
    if (!set_object_name || device == VK_NULL_HANDLE) return;
    auto info = vk_info<VkDebugUtilsObjectNameInfoEXT>(VK_STRUCTURE_TYPE_DEBUG_UTILS_OBJECT_NAME_INFO_EXT);
    info.objectType = type;
    info.objectHandle = handle;
    info.pObjectName = name;
    set_object_name(device, &info);
}

// Picks the first allowed memory type with both the required and the preferred flags, otherwise
// the first with the required ones, otherwise nothing. If type_bits is binary 110, type 1 is
// host-visible and type 2 is host-visible and coherent, then preferring coherent gives 2; were
// type 2 not coherent, the answer would be 1.
std::optional<std::uint32_t> WaveformGpuDevice::memory_type(std::uint32_t type_bits, VkMemoryPropertyFlags required,
                                                            VkMemoryPropertyFlags preferred) const
{
    std::optional<std::uint32_t> fallback;
    for (std::uint32_t i = 0; i < memory.memoryTypeCount; ++i) {
        const VkMemoryPropertyFlags flags = memory.memoryTypes[i].propertyFlags;
        // Bit i of the mask says whether the resource may live in type i, so both the mask and the
        // required flags must agree.
        if (!(type_bits & (1u << i)) || (flags & required) != required) continue;
        if ((flags & preferred) == preferred) return i;
        if (!fallback) fallback = i;
    }
    return fallback;
}

// Swapping hands this buffer's old handles to the source, whose destructor then releases them. No
// handle is freed twice, and assigning a buffer to itself changes nothing.
GpuBuffer& GpuBuffer::operator=(GpuBuffer&& other) noexcept
{
    std::swap(owner, other.owner);
    std::swap(buffer, other.buffer);
    std::swap(memory, other.memory);
    std::swap(size, other.size);
    std::swap(coherent, other.coherent);
    return *this;
}

GpuBuffer::~GpuBuffer()
{
    // An object without an owner has no device to free through and holds nothing. Otherwise the
    // buffer goes before the memory it is bound to, and the device must still exist.
    if (!owner) return;
    if (buffer) vkDestroyBuffer(owner->device, buffer, nullptr);
    if (memory) vkFreeMemory(owner->device, memory, nullptr);
}

// Makes a buffer the CPU can map, with its own memory, and optionally fills it. The owner is set
// at the start, so an early return lets the destructor release what was already created. Buffers
// that the CPU reads back ask for cached memory; the others ask for coherent memory, which needs
// no flush.
std::optional<GpuBuffer> make_host_buffer(const WaveformGpuDevice& dev, VkDeviceSize size, VkBufferUsageFlags usage,
                                          const char* label, const void* initial, bool prefer_cached)
{
    GpuBuffer out;
    out.owner = &dev;
    // Vulkan does not allow a buffer of size zero, so an empty request still gets 4 bytes.
    out.size = std::max<VkDeviceSize>(size, 4);
    auto info = vk_info<VkBufferCreateInfo>(VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO);
    info.size = out.size;
    info.usage = usage;
    info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    if (vkCreateBuffer(dev.device, &info, nullptr, &out.buffer) != VK_SUCCESS) return std::nullopt;
    dev.label(VK_OBJECT_TYPE_BUFFER, out.buffer, label);

    VkMemoryRequirements needs;
    vkGetBufferMemoryRequirements(dev.device, out.buffer, &needs);
    const VkMemoryPropertyFlags required = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT;
    const VkMemoryPropertyFlags preferred =
        prefer_cached ? VK_MEMORY_PROPERTY_HOST_CACHED_BIT : VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    const auto type = dev.memory_type(needs.memoryTypeBits, required, preferred);
    if (!type) return std::nullopt;
    // Coherence is only a preference, so the type actually chosen is recorded. It decides whether
    // writes need a flush here and whether reads need an invalidate after the draw.
    out.coherent = dev.memory.memoryTypes[*type].propertyFlags & VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    auto alloc = vk_info<VkMemoryAllocateInfo>(VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO);
    // The driver may need more memory than the buffer's own size, so its figure is the one
    // allocated.
    alloc.allocationSize = needs.size;
    alloc.memoryTypeIndex = *type;
    if (vkAllocateMemory(dev.device, &alloc, nullptr, &out.memory) != VK_SUCCESS) return std::nullopt;
    if (vkBindBufferMemory(dev.device, out.buffer, out.memory, 0) != VK_SUCCESS) return std::nullopt;

    // Without initial data the contents are left undefined, which suits a buffer that the GPU will
    // fill. The copy uses the requested size, not the padded one, so it does not read past the
    // caller's data.
    if (initial && size > 0) {
        void* mapped = nullptr;
        if (vkMapMemory(dev.device, out.memory, 0, VK_WHOLE_SIZE, 0, &mapped) != VK_SUCCESS) return std::nullopt;
        std::memcpy(mapped, initial, static_cast<std::size_t>(size));
        // On memory that is not coherent, the GPU may not see the CPU's writes until they are
        // flushed. Flushing the whole range from offset zero also avoids the alignment rules for
        // partial ranges.
        if (!out.coherent) {
            auto range = vk_info<VkMappedMemoryRange>(VK_STRUCTURE_TYPE_MAPPED_MEMORY_RANGE);
            range.memory = out.memory;
            range.size = VK_WHOLE_SIZE;
            vkFlushMappedMemoryRanges(dev.device, 1, &range);
        }
        vkUnmapMemory(dev.device, out.memory);
    }
    return out;
}

// Returns either a renderer or an error text. The device object is held by a shared pointer from
// the first line, so each early return destroys it along with whatever has been created so far.
WaveformGpuCreated create_waveform_gpu_device()
{
    auto dev = std::make_shared<WaveformGpuDevice>();
    WaveformGpuRenderer renderer;
    if (VkResult r = create_instance(*dev); r != VK_SUCCESS) {
        // After a failed call the handle is reset, so that the destructor does not try to destroy
        // it.
        dev->instance = VK_NULL_HANDLE;
        return {std::nullopt, r == VK_ERROR_INCOMPATIBLE_DRIVER ? "no GPU adapter available"
                                                                : vk_error("no GPU adapter available", r)};
    }
    if (!pick_adapter(*dev, renderer.device_name)) return {std::nullopt, "no GPU adapter available"};
    // Cached because memory_type() reads this table, so it must be filled before the first buffer
    // is made.
    vkGetPhysicalDeviceMemoryProperties(dev->physical, &dev->memory);

    const float priority = 1.0f;
    auto queue_info = vk_info<VkDeviceQueueCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO);
    queue_info.queueFamilyIndex = dev->queue_family;
    queue_info.queueCount = 1;
    queue_info.pQueuePriorities = &priority;
    auto device_info = vk_info<VkDeviceCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO);
    device_info.queueCreateInfoCount = 1;
    device_info.pQueueCreateInfos = &queue_info;
    if (VkResult r = vkCreateDevice(dev->physical, &device_info, nullptr, &dev->device); r != VK_SUCCESS) {
        dev->device = VK_NULL_HANDLE;
        return {std::nullopt, vk_error("GPU device request failed", r)};
    }
    dev->label(VK_OBJECT_TYPE_DEVICE, dev->device, "zorvi-waveform-device");
    vkGetDeviceQueue(dev->device, dev->queue_family, 0, &dev->queue);

    VkPhysicalDeviceProperties props;
    vkGetPhysicalDeviceProperties(dev->physical, &props);
    // The side limit is the smaller of what the device supports and the program's own maximum, and
    // at least 1. Draws cut their size down to it.
    renderer.max_texture_side = std::clamp<std::uint32_t>(props.limits.maxImageDimension2D, 1, kWaveformMaxTextureSide);

    // The shader modules are only needed while the pipeline is built.
    const VkShaderModule vs = shader_module(*dev, waveform_vert_spv, sizeof waveform_vert_spv);
    const VkShaderModule fs = shader_module(*dev, waveform_frag_spv, sizeof waveform_frag_spv);
    // A missing module is turned into an ordinary error code, so the steps below are skipped but
    // both modules still reach the cleanup. Returning at once would leak the one that had been
    // created.
    VkResult r = (vs && fs) ? create_layouts(*dev) : VK_ERROR_INITIALIZATION_FAILED;
    if (r == VK_SUCCESS) r = create_render_pass(*dev);
    if (r == VK_SUCCESS) r = create_pipeline(*dev, vs, fs);
    if (vs) vkDestroyShaderModule(dev->device, vs, nullptr);
    if (fs) vkDestroyShaderModule(dev->device, fs, nullptr);
    if (r != VK_SUCCESS) return {std::nullopt, vk_error("waveform pipeline could not be created", r)};

    auto quad =
        make_host_buffer(*dev, sizeof kUnitQuad, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT, "unit-quad", kUnitQuad.data());
    if (!quad) return {std::nullopt, "waveform unit quad could not be created"};
    // Ownership of both handles moves to the device object. Leaving nulls behind stops the
    // temporary buffer from destroying the quad when this function returns.
    dev->unit_quad = std::exchange(quad->buffer, VK_NULL_HANDLE);
    dev->unit_quad_memory = std::exchange(quad->memory, VK_NULL_HANDLE);

    auto pool_info = vk_info<VkCommandPoolCreateInfo>(VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO);
    // Tells the driver that command buffers from this pool are short-lived; each draw allocates
    // one and frees it afterwards.
    pool_info.flags = VK_COMMAND_POOL_CREATE_TRANSIENT_BIT;
    pool_info.queueFamilyIndex = dev->queue_family;
    if (vkCreateCommandPool(dev->device, &pool_info, nullptr, &dev->command_pool) != VK_SUCCESS) {
        dev->command_pool = VK_NULL_HANDLE;
        return {std::nullopt, "waveform command pool could not be created"};
    }

    renderer.device = std::move(dev);
    return {std::move(renderer), {}};
}

// Turns the error text into a log line and an empty result, so the caller only has to test whether
// a renderer came back. Both outcomes are flushed to the log at once.
std::optional<WaveformGpuRenderer> init_waveform_gpu(std::ostream& log)
{
    WaveformGpuCreated created = create_waveform_gpu_device();
    if (!created.renderer) {
        log << "[waveform_gpu] falha ao inicializar o renderer: " << created.error << '\n' << std::flush;
        return std::nullopt;
    }
    log << "[waveform_gpu] renderer inicializado (" << created.renderer->device_name << ")\n" << std::flush;
    return std::move(created.renderer);
}

// Tints pixels in place by multiplying red, green and blue with the colour, and leaves each alpha
// byte as it was. The colour is packed with red in the lowest byte and alpha in the highest. For
// 0x80FF4020 the channels are 32, 64, 255 with alpha 128, which scale to 16, 32, 128, so a white
// pixel becomes 16, 32, 128.
void colour_waveform_pixels(std::span<std::uint8_t> rgba, std::uint32_t colour)
{
    const std::uint32_t red8 = colour & 0xFF, green8 = (colour >> 8) & 0xFF, blue8 = (colour >> 16) & 0xFF;
    const std::uint32_t alpha8 = colour >> 24;
    // Channel × alpha ÷ 255, floored, in integers: the exact value of c × (a ÷ 255), which float
    // arithmetic can land a hair below (255 × 0x80 must give 128, not 127).
    const std::uint32_t scaled[3] = {red8 * alpha8 / 255, green8 * alpha8 / 255, blue8 * alpha8 / 255};
    // Adding 3 to the index, instead of subtracting it from the size, keeps an empty span from
    // wrapping round. An incomplete pixel at the end is left untouched.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // The product is at most 255 × 255, so it fits easily and the quotient stays within a
        // byte.
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>(rgba[i + c] * scaled[c] / 255);
    }
}

}  // namespace zorvi
