// ConsentSource: the publisher SDK's data-protection consent, as the game
// sees it.
//
// ConsentRulesApply answers whether consent rules (GDPR and the like) hold
// for this player: yes, no, or no answer (none) when the SDK does not know.
// RevokeConsent withdraws the consent the player gave; it may be asked any
// number of times and returns nothing. OrvexSdk is the real one; tests use
// fakes.
#pragma once

#include <optional>

namespace platform {

class ConsentSource {
public:
    virtual ~ConsentSource() = default;
    virtual std::optional<bool> ConsentRulesApply() const = 0;
    virtual void RevokeConsent() = 0;
};

}  // namespace platform
