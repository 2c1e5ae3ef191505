#pragma once
// Which Qt Quick renderer draws the windows. Where there is no graphics card, OpenGL and Vulkan run on the
// processor (Mesa's llvmpipe and lavapipe) and redraw the whole window for every change, so a moving playhead
// repaints 1920 × 1080 pixels every frame; Qt's software renderer repaints only the regions that changed. So
// without a card the software renderer is chosen, and with one Qt's own choice (hardware OpenGL or Vulkan)
// stays. A renderer the user named (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is always kept.

#include <optional>

namespace zorvi {

enum class SceneRenderer { Software };

struct RendererFacts {
    bool user_chose = false;          // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set
    bool software_gl_forced = false;  // LIBGL_ALWAYS_SOFTWARE is set to anything but "0" or ""
    bool has_render_node = false;     // a /dev/dri/renderD* node exists: a graphics card that can draw
};

// The renderer to choose; none leaves Qt's default.
std::optional<SceneRenderer> scene_renderer_for(const RendererFacts& facts);

// The facts of this process and machine.
RendererFacts renderer_facts();

// Applies the choice for every window made afterwards; call before the first window exists.
void choose_scene_renderer();

}  // namespace zorvi
