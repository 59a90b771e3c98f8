/*
 * Turns a click on any star into a rating, redraws the whole row and then tells the listeners.
 */
#include "ui/StarsBar.h"

#include <string>

namespace rubout {

void StarsBar::OnStart() {
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        const int starRating = static_cast<int>(i) + 1;
        m_stars[i]->Clicked.Attach(this, "OnStarSelect " + std::to_string(starRating),
                                   [this, starRating] { OnStarSelect(starRating); });
    }
}

void StarsBar::OnStarSelect(int starRating) {
    rating = starRating;
    // A rating of 3 fills indexes 0, 1 and 2.
    for (std::size_t i = 0; i < m_stars.size(); ++i) m_stars[i]->SetActive(static_cast<int>(i) < starRating);
    Rated.Raise();
}

}  // namespace rubout
