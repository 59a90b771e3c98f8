// LocalizedTextSource: where game code reads the texts shown to the player.
//
// GetLocalizedText gives the text of ID in the device language; a text the
// language lacks comes in English, and an id nobody knows comes back as the
// id itself, so a label never goes blank. HasLocalizedText tells whether any
// table knows ID. LocalizedTexts is the SDK's real one; tests use fakes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class LocalizedTextSource {
public:
    virtual ~LocalizedTextSource() = default;
    virtual std::string GetLocalizedText(std::string_view id) const = 0;
    virtual bool HasLocalizedText(std::string_view id) const = 0;
};

}  // namespace platform
