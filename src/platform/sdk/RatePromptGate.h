// RatePromptGate: the publisher SDK's say on offering the rate-the-game prompt.
//
// ShouldShowRatePrompt answers true at most once per device: the first yes is
// remembered and every later ask gets no. The argument is the SDK's prompt
// kind; the game always passes 0. OrvexSdk is the real one; tests use fakes.
#pragma once

namespace platform {

class RatePromptGate {
public:
    virtual ~RatePromptGate() = default;
    virtual bool ShouldShowRatePrompt(int kind) = 0;
};

}  // namespace platform
