// BannerSource: the publisher SDK's banner advert, as far as the game asks:
// hiding it. HideBanner takes no argument and may be asked any number of
// times. OrvexSdk is the real one; tests use fakes.
#pragma once

namespace platform {

class BannerSource {
public:
    virtual ~BannerSource() = default;
    virtual void HideBanner() = 0;
};

}  // namespace platform
