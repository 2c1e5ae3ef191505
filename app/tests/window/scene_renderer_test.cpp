// The renderer choice: software where no graphics card can draw, Qt's own choice where one can, and the
// user's choice always.
#include "window/scene_renderer.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

TEST(SceneRenderer, SoftwareOnlyWithoutACardAndNeverOverTheUsersChoice)
{
    const std::optional<SceneRenderer> software = SceneRenderer::Software;
    const struct {
        RendererFacts facts;
        std::optional<SceneRenderer> chosen;
    } cases[] = {
        {{false, false, false}, software},     // no card: llvmpipe would redraw everything
        {{false, false, true}, std::nullopt},  // a card: hardware OpenGL or Vulkan stays
        {{false, true, true}, software},       // a card, but GL forced onto the processor
        {{true, false, false}, std::nullopt},  // the user named a renderer
        {{true, true, true}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scene_renderer_for(c.facts), c.chosen)
            << c.facts.user_chose << c.facts.software_gl_forced << c.facts.has_render_node;
}

}  // namespace
}  // namespace zorvi
