// StarsBar: the rate-us pop-up's row of stars.
//
// Tapping the star at position i (from 0) makes the rating i + 1, fills the
// stars up to it, empties the rest and raises Rated. The rating is 0 until a
// star is tapped and never goes back to 0; a star that merely looks full by
// default does not count.
//
// Depends on: StarItem, runtime (Notification).
#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Notification.h"
#include "ui/StarItem.h"

namespace rubout {

class StarsBar : public platform::Component {
public:
    platform::Notification Rated;

    // Set in the template, left to right.
    std::vector<platform::Handle<StarItem>> m_stars;

    int Rating() const { return rating; }

protected:
    void OnStart() override;

private:
    void OnStarSelect(int starRating);

    int rating = 0;
};

}  // namespace rubout
