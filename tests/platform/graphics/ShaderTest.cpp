// Every shader the content ships builds on the real GL back end, paired with
// its own vertex file or, lacking one, sprite.vert.
#include "GraphicsWorld.h"

#include "platform/graphics/Shader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/TemporaryFolder.h"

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

// A level whose material lost its shader would load unplayable; start-up
// stops instead, naming the file.
TEST(ShaderTest, AShaderThatDoesNotBuildStopsStartUpNamingItsFile) {
    std::unique_ptr<Display> display;
    try {
        display = Display::Open({.headless = true, .renderSize = {8, 8}});
    } catch (const DisplayError&) {
        GTEST_SKIP() << "no headless GL context";
    }
    rubout_test::TemporaryFolder folder;
    std::filesystem::copy_file(std::filesystem::path(RUBOUT_SHADER_DIR) / "sprite.vert", folder.Path() / "sprite.vert");
    std::filesystem::copy_file(std::filesystem::path(RUBOUT_SHADER_DIR) / "sprite.frag", folder.Path() / "sprite.frag");
    folder.Write("broken.frag", "#version 300 es\nthis is not a shader\n");
    Graphics graphics(display->GetDevice(), folder.Path());
    try {
        graphics.BuildEveryShader();
        ADD_FAILURE() << "a broken shader built";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.frag"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace platform
