/*
 * Decides whether Qt Quick draws in software. The environment and /dev/dri are read into plain
 * facts, a function without side effects decides from them, and only a Software answer is applied;
 * otherwise Qt keeps its own choice. The choice must be made before the first QQuickWindow is
 * created.
 */
#include "window/scene_renderer.hpp"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zorvi {

std::optional<SceneRenderer> scene_renderer_for(const RendererFacts& facts)
{
    if (facts.user_chose) return std::nullopt;
    if (facts.software_gl_forced || !facts.has_render_node) return SceneRenderer::Software;
    return std::nullopt;
}

RendererFacts renderer_facts()
{
    RendererFacts facts;
    facts.user_chose = std::getenv("QT_QUICK_BACKEND") != nullptr || std::getenv("QSG_RHI_BACKEND") != nullptr;
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Set but empty, or "0", counts as not forced.
    facts.software_gl_forced = forced && *forced && std::strcmp(forced, "0") != 0;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            facts.has_render_node = true;
            break;
        }
    }
    return facts;
}

void choose_scene_renderer()
{
    if (scene_renderer_for(renderer_facts()) == SceneRenderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace zorvi
