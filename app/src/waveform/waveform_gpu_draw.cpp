// One waveform image: upload the bars, one instanced draw into a fresh texture, copy it into a read-back
// buffer, wait, colour the pixels. Everything made here is released before the draw returns.
#include "waveform/waveform_gpu.hpp"

#include "waveform/waveform_gpu_vk.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace zorvi {
namespace {

constexpr std::uint64_t kDrawTimeoutNs = 10'000'000'000;  // a lost device must not hang the main thread

// Copied byte for byte into the uniform buffer, so the order and size of the fields are part of
// the interface with the shader. The padding brings the block to 16 bytes, and the assertion below
// catches a change in size.
struct Uniforms {
    float count;
    float hscale;
    float pad[2];
};
static_assert(sizeof(Uniforms) == 16);

// The per-draw objects that are not buffers; destroyed in reverse order of creation.
struct DrawObjects {
    // Keeps a reference, so the device must outlive this object.
    explicit DrawObjects(const WaveformGpuDevice& dev) : dev(dev) {}
    // A copy would hold the same handles and destroy them a second time.
    DrawObjects(const DrawObjects&) = delete;
    DrawObjects& operator=(const DrawObjects&) = delete;
    // Runs on success and on failure alike, so each handle is tested first. The GPU must be done
    // with these objects by then, which is why submit_and_wait() comes last in the chain.
    ~DrawObjects()
    {
        VkDevice d = dev.device;
        if (fence) vkDestroyFence(d, fence, nullptr);
        if (commands) vkFreeCommandBuffers(d, dev.command_pool, 1, &commands);
        if (framebuffer) vkDestroyFramebuffer(d, framebuffer, nullptr);
        if (descriptor_pool) vkDestroyDescriptorPool(d, descriptor_pool, nullptr);
        if (view) vkDestroyImageView(d, view, nullptr);
        if (image) vkDestroyImage(d, image, nullptr);
        if (image_memory) vkFreeMemory(d, image_memory, nullptr);
    }

    const WaveformGpuDevice& dev;
    VkImage image = VK_NULL_HANDLE;
    VkDeviceMemory image_memory = VK_NULL_HANDLE;
    VkImageView view = VK_NULL_HANDLE;
    VkDescriptorPool descriptor_pool = VK_NULL_HANDLE;
    // Has no release of its own, because destroying the descriptor pool frees the sets allocated
    // from it.
    VkDescriptorSet bind_group = VK_NULL_HANDLE;
    VkFramebuffer framebuffer = VK_NULL_HANDLE;
    VkCommandBuffer commands = VK_NULL_HANDLE;
    VkFence fence = VK_NULL_HANDLE;
};

// Builds the image, its memory, a view and a framebuffer, each depending on the one before. A
// false return may leave some of them made; they stay in the draw objects, whose destructor
// releases them.
bool create_texture(DrawObjects& o, std::uint32_t tw, std::uint32_t th)
{
    const WaveformGpuDevice& dev = o.dev;
    auto info = vk_info<VkImageCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO);
    info.imageType = VK_IMAGE_TYPE_2D;
    info.format = VK_FORMAT_R8G8B8A8_UNORM;
    info.extent = {tw, th, 1};
    info.mipLevels = 1;
    info.arrayLayers = 1;
    info.samples = VK_SAMPLE_COUNT_1_BIT;
    info.tiling = VK_IMAGE_TILING_OPTIMAL;
    // The image is drawn into and then copied out, and Vulkan requires both uses to be declared
    // when it is created.
    info.usage = VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT;
    info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    if (vkCreateImage(dev.device, &info, nullptr, &o.image) != VK_SUCCESS) return false;
    dev.label(VK_OBJECT_TYPE_IMAGE, o.image, "waveform-tex");

    VkMemoryRequirements needs;
    vkGetImageMemoryRequirements(dev.device, o.image, &needs);
    // Nothing is required, so each memory type the image allows will do, with device-local memory
    // preferred for speed. The CPU does not map this image; its pixels travel through the
    // read-back buffer.
    const auto type = dev.memory_type(needs.memoryTypeBits, 0, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    if (!type) return false;
    auto alloc = vk_info<VkMemoryAllocateInfo>(VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO);
    alloc.allocationSize = needs.size;
    alloc.memoryTypeIndex = *type;
    if (vkAllocateMemory(dev.device, &alloc, nullptr, &o.image_memory) != VK_SUCCESS) return false;
    // Memory has to be bound before a view of the image can be made.
    if (vkBindImageMemory(dev.device, o.image, o.image_memory, 0) != VK_SUCCESS) return false;

    auto view_info = vk_info<VkImageViewCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO);
    view_info.image = o.image;
    view_info.viewType = VK_IMAGE_VIEW_TYPE_2D;
    view_info.format = VK_FORMAT_R8G8B8A8_UNORM;
    view_info.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
    if (vkCreateImageView(dev.device, &view_info, nullptr, &o.view) != VK_SUCCESS) return false;

    auto fb = vk_info<VkFramebufferCreateInfo>(VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO);
    // The framebuffer must fit the shared render pass: one colour attachment with the same format
    // and sample count.
    fb.renderPass = dev.render_pass;
    fb.attachmentCount = 1;
    fb.pAttachments = &o.view;
    fb.width = tw;
    fb.height = th;
    fb.layers = 1;
    return vkCreateFramebuffer(dev.device, &fb, nullptr, &o.framebuffer) == VK_SUCCESS;
}

// Connects this draw's two buffers to the bindings declared in create_layouts(). The descriptors
// refer to the buffers without owning them, so the caller must keep both alive until the GPU has
// finished.
bool create_bind_group(DrawObjects& o, const GpuBuffer& uniforms, const GpuBuffer& bars)
{
    const WaveformGpuDevice& dev = o.dev;
    std::array<VkDescriptorPoolSize, 2> sizes = {
        VkDescriptorPoolSize{VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 1},
        VkDescriptorPoolSize{VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 1},
    };
    auto pool = vk_info<VkDescriptorPoolCreateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO);
    // The pool is sized for exactly one set with one descriptor of each type, because it serves a
    // single draw.
    pool.maxSets = 1;
    pool.poolSizeCount = static_cast<std::uint32_t>(sizes.size());
    pool.pPoolSizes = sizes.data();
    if (vkCreateDescriptorPool(dev.device, &pool, nullptr, &o.descriptor_pool) != VK_SUCCESS) return false;

    auto alloc = vk_info<VkDescriptorSetAllocateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO);
    alloc.descriptorPool = o.descriptor_pool;
    alloc.descriptorSetCount = 1;
    alloc.pSetLayouts = &dev.bind_group_layout;
    if (vkAllocateDescriptorSets(dev.device, &alloc, &o.bind_group) != VK_SUCCESS) return false;
    dev.label(VK_OBJECT_TYPE_DESCRIPTOR_SET, o.bind_group, "waveform-bg");

    // The whole buffer is bound, so the range follows the number of bars without being worked out
    // here.
    VkDescriptorBufferInfo uniform_info{uniforms.buffer, 0, VK_WHOLE_SIZE};
    VkDescriptorBufferInfo bars_info{bars.buffer, 0, VK_WHOLE_SIZE};
    std::array<VkWriteDescriptorSet, 2> writes{};
    for (auto& w : writes) {
        w.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
        w.dstSet = o.bind_group;
        w.descriptorCount = 1;
    }
    writes[0].dstBinding = 0;
    writes[0].descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
    writes[0].pBufferInfo = &uniform_info;
    writes[1].dstBinding = 1;
    writes[1].descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    writes[1].pBufferInfo = &bars_info;
    vkUpdateDescriptorSets(dev.device, static_cast<std::uint32_t>(writes.size()), writes.data(), 0, nullptr);
    return true;
}

// Records the whole job into one command buffer: clear and draw, copy the image to the read-back
// buffer, then make the result visible to the CPU. The pitch is the length in bytes of one row in
// that buffer and must be a multiple of 4.
bool record(DrawObjects& o, const GpuBuffer& readback, std::uint32_t tw, std::uint32_t th, std::uint32_t bar_count,
            std::uint64_t pitch)
{
    const WaveformGpuDevice& dev = o.dev;
    auto alloc = vk_info<VkCommandBufferAllocateInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO);
    alloc.commandPool = dev.command_pool;
    alloc.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    alloc.commandBufferCount = 1;
    if (vkAllocateCommandBuffers(dev.device, &alloc, &o.commands) != VK_SUCCESS) return false;
    dev.label(VK_OBJECT_TYPE_COMMAND_BUFFER, o.commands, "waveform-encoder");

    auto begin = vk_info<VkCommandBufferBeginInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO);
    begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    if (vkBeginCommandBuffer(o.commands, &begin) != VK_SUCCESS) return false;

    VkClearValue clear{};
    clear.color = {{0.0f, 0.0f, 0.0f, 0.0f}};
    auto pass = vk_info<VkRenderPassBeginInfo>(VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO);
    pass.renderPass = dev.render_pass;
    pass.framebuffer = o.framebuffer;
    pass.renderArea = {{0, 0}, {tw, th}};
    pass.clearValueCount = 1;
    pass.pClearValues = &clear;
    vkCmdBeginRenderPass(o.commands, &pass, VK_SUBPASS_CONTENTS_INLINE);
    vkCmdBindPipeline(o.commands, VK_PIPELINE_BIND_POINT_GRAPHICS, dev.pipeline);
    // A flipped viewport gives y-up device coordinates, as the shader's geometry is written for.
    const VkViewport viewport{0.0f, static_cast<float>(th), static_cast<float>(tw), -static_cast<float>(th), 0.0f,
                              1.0f};
    const VkRect2D scissor{{0, 0}, {tw, th}};
    // The pipeline leaves viewport and scissor open, so both must be set before the draw.
    vkCmdSetViewport(o.commands, 0, 1, &viewport);
    vkCmdSetScissor(o.commands, 0, 1, &scissor);
    vkCmdBindDescriptorSets(o.commands, VK_PIPELINE_BIND_POINT_GRAPHICS, dev.pipeline_layout, 0, 1, &o.bind_group, 0,
                            nullptr);
    const VkDeviceSize zero = 0;
    vkCmdBindVertexBuffers(o.commands, 0, 1, &dev.unit_quad, &zero);
    // Four vertices form the unit quad, and it is drawn once per bar as one instance each. A
    // thousand bars therefore still take a single draw call.
    vkCmdDraw(o.commands, 4, bar_count, 0, 0);
    vkCmdEndRenderPass(o.commands);

    VkBufferImageCopy copy{};
    copy.bufferOffset = 0;
    // Vulkan counts the row length in texels of 4 bytes. With a pitch of 512 it is 128, so an
    // image 100 texels wide leaves 28 texels of padding after each row.
    copy.bufferRowLength = static_cast<std::uint32_t>(pitch / 4);  // in texels
    copy.bufferImageHeight = th;
    copy.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    copy.imageExtent = {tw, th, 1};
    // The layout named here must be the final layout of the render pass, which has already moved
    // the image there.
    vkCmdCopyImageToBuffer(o.commands, o.image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, readback.buffer, 1, &copy);

    auto to_host = vk_info<VkBufferMemoryBarrier>(VK_STRUCTURE_TYPE_BUFFER_MEMORY_BARRIER);
    // Waiting on the fence shows that the copy has finished but does not by itself make its writes
    // visible to the CPU. This barrier does, so it must come after the copy in the same command
    // buffer.
    to_host.srcAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
    to_host.dstAccessMask = VK_ACCESS_HOST_READ_BIT;
    to_host.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    to_host.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    to_host.buffer = readback.buffer;
    to_host.size = VK_WHOLE_SIZE;
    vkCmdPipelineBarrier(o.commands, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_HOST_BIT, 0, 0, nullptr, 1,
                         &to_host, 0, nullptr);
    return vkEndCommandBuffer(o.commands) == VK_SUCCESS;
}

// Returns true only once the fence has signalled, which means the draw and the copy are complete
// and the read-back buffer may be read.
bool submit_and_wait(DrawObjects& o)
{
    const WaveformGpuDevice& dev = o.dev;
    auto fence_info = vk_info<VkFenceCreateInfo>(VK_STRUCTURE_TYPE_FENCE_CREATE_INFO);
    if (vkCreateFence(dev.device, &fence_info, nullptr, &o.fence) != VK_SUCCESS) return false;
    auto submit = vk_info<VkSubmitInfo>(VK_STRUCTURE_TYPE_SUBMIT_INFO);
    submit.commandBufferCount = 1;
    submit.pCommandBuffers = &o.commands;
    if (vkQueueSubmit(dev.queue, 1, &submit, o.fence) != VK_SUCCESS) return false;
    if (vkWaitForFences(dev.device, 1, &o.fence, VK_TRUE, kDrawTimeoutNs) == VK_SUCCESS) return true;
    // Timed out or lost: the objects may still be in use, so wait for the queue before they are released.
    vkQueueWaitIdle(dev.queue);
    return false;
}

}  // namespace

std::optional<WaveformPixels> render_waveform_gpu(const WaveformGpuRenderer& renderer, std::uint32_t width,
                                                  std::uint32_t height, std::span<const float> minima,
                                                  std::span<const float> maxima, std::uint32_t colour, float hscale)
{
    // One minimum and one maximum belong to each bar, so lists of different length are refused, as
    // are empty lists and a zero width or height.
    const std::size_t n = minima.size();
    if (width == 0 || height == 0 || n == 0 || maxima.size() != n || !renderer.device) return std::nullopt;
    const WaveformGpuDevice& dev = *renderer.device;

    const std::uint32_t side = std::max<std::uint32_t>(renderer.max_texture_side, 1);
    // A request larger than the side limit is cut down, not refused, so the result can be smaller
    // than asked. With a limit of 4096, a width of 5000 gives an image 4096 wide; callers should
    // read the size from the result.
    const std::uint32_t tw = std::min(width, side);
    const std::uint32_t th = std::min(height, side);
    // There is at most one bar per pixel column. With 1000 bars and a width of 600, the first 600
    // are drawn and the rest are left out, not merged.
    const auto bar_count = static_cast<std::uint32_t>(std::min<std::size_t>(tw, n));

    // Minimum and maximum alternate in one array, so bar 3 sits at indices 6 and 7.
    std::vector<float> bars(std::size_t{bar_count} * 2);
    for (std::uint32_t i = 0; i < bar_count; ++i) {
        // NaN would reach the rasteriser as an undefined position; treat it as silence.
        bars[2 * i] = std::isnan(minima[i]) ? 0.0f : std::clamp(minima[i], -1.0f, 1.0f);
        bars[2 * i + 1] = std::isnan(maxima[i]) ? 0.0f : std::clamp(maxima[i], -1.0f, 1.0f);
    }
    const std::uint64_t pitch = waveform_readback_row_pitch(tw);
    const Uniforms uniforms{static_cast<float>(bar_count), hscale, {0.0f, 0.0f}};

    // The buffers are declared before the draw objects and are therefore destroyed after them,
    // once the descriptors and commands that refer to them are gone.
    auto bars_buffer =
        make_host_buffer(dev, bars.size() * sizeof(float), VK_BUFFER_USAGE_STORAGE_BUFFER_BIT, "bars", bars.data());
    // The CPU reads every byte of this buffer, and reading uncached memory is slow, so cached
    // memory is preferred here.
    auto readback = make_host_buffer(dev, pitch * th, VK_BUFFER_USAGE_TRANSFER_DST_BIT, "readback", nullptr, true);
    auto uniform_buffer =
        make_host_buffer(dev, sizeof uniforms, VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT, "uniforms", &uniforms);
    if (!bars_buffer || !readback || !uniform_buffer) return std::nullopt;

    DrawObjects objects(dev);
    // The order matters and the first failure stops the chain: recording needs the framebuffer and
    // the descriptor set, and submitting needs the finished command buffer.
    if (!create_texture(objects, tw, th) || !create_bind_group(objects, *uniform_buffer, *bars_buffer) ||
        !record(objects, *readback, tw, th, bar_count, pitch) || !submit_and_wait(objects)) {
        return std::nullopt;
    }

    void* mapped = nullptr;
    if (vkMapMemory(dev.device, readback->memory, 0, VK_WHOLE_SIZE, 0, &mapped) != VK_SUCCESS) return std::nullopt;
    // Cached memory may not be coherent, and the CPU could then read stale bytes. Invalidating
    // after mapping and before the first read prevents that.
    if (!readback->coherent) {
        auto range = vk_info<VkMappedMemoryRange>(VK_STRUCTURE_TYPE_MAPPED_MEMORY_RANGE);
        range.memory = readback->memory;
        range.size = VK_WHOLE_SIZE;
        vkInvalidateMappedMemoryRanges(dev.device, 1, &range);
    }
    WaveformPixels out;
    out.width = tw;
    out.height = th;
    out.rgba.resize(std::size_t{tw} * th * 4);
    const auto* src = static_cast<const std::uint8_t*>(mapped);
    const std::size_t row_bytes = std::size_t{tw} * 4;
    // Rows in the buffer are a pitch apart but are packed tightly in the result, so they are
    // copied one at a time.
    for (std::uint32_t y = 0; y < th; ++y) {
        std::memcpy(out.rgba.data() + y * row_bytes, src + y * pitch, row_bytes);  // drop the row padding
    }
    vkUnmapMemory(dev.device, readback->memory);
    // The tint works on the copied pixels, so the mapping can already be released.
    colour_waveform_pixels(out.rgba, colour);
    return out;
}

}  // namespace zorvi
