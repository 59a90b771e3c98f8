// SdkInitialization: what the loading screen asks of the publisher SDK while
// it starts: whether it is done, and how far it has got (0 to 1).
//
// The publisher SDK (OrvexSdk) is the one real source; tests hand the
// loading screen a stand-in that is ready when they say so.
#pragma once

namespace platform {

class SdkInitialization {
public:
    virtual ~SdkInitialization() = default;
    virtual bool IsInitialized() = 0;
    virtual float InitializationProgress() = 0;
};

}  // namespace platform
