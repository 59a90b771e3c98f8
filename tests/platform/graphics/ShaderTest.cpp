// Every shader the content ships builds on the real GL back end, paired with
// its own vertex file or, lacking one, sprite.vert.
#include "GraphicsWorld.h"

#include "platform/graphics/Shader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

TEST(ShaderTest, EveryShippedFragmentShaderBuilds) {
    testing::GraphicsWorld world({8, 8}, true);
    if (!world.Ready()) GTEST_SKIP() << "no headless GL context";
    int built = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RUBOUT_SHADER_DIR)) {
        if (entry.path().extension() != ".frag") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(EXPECT_EQ(Shader::Find(name)->Name(), name));
        ++built;
    }
    EXPECT_GE(built, 2) << "the folder was found";
}

}  // namespace
}  // namespace platform
