/*
 * Checks that ErasingModule::Init reports an absent part and goes on with the one that is present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartUpFakes.h"
#include "core/ErasingModule.h"
#include "platform/base/Log.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {
namespace {

using fakes::g_calls;

TEST(ErasingModule, AMissingPartIsReportedAndTheOtherStillInitialised) {
    // No fixture empties the shared log here.
    g_calls.clear();
    auto object = platform::SceneObject::Create("ErasingModule");
    auto& module = object->AddComponent<ErasingModule>();
    // Only the display is assigned; erasingLogic stays unset and accounts for the single error.
    module.erasingUi = object->AddComponent<fakes::FakeErasingUi>();
    const std::size_t errorsBefore = platform::Log::ErrorCount();
    module.Init();
    EXPECT_EQ(platform::Log::ErrorCount() - errorsBefore, 1u);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ErasingUi.Init"}));
}

}  // namespace
}  // namespace rubout
