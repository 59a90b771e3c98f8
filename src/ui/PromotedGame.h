// PromotedGame: the game the cross-promotion pop-up advertises, from the
// build settings (content/config/promotion.json):
//   {"promotedApplicationId": "com.orvex.zunhop"}
//
// Its store page is built by GooglePlayLink, so only an identifier of the
// reverse-DNS form of an application id becomes an address; a missing or
// malformed one leaves the address empty and is reported (by the caller,
// with the file's name), and the pop-up's play button then opens nothing.
//
// Depends on: GooglePlayLink, nlohmann-json.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace rubout {

struct PromotedGame {
    // The store page; empty when the settings name no valid application id.
    std::string storeAddress;
    // Why storeAddress is empty; empty when it is not.
    std::string problem;

    static PromotedGame FromJson(const nlohmann::json& settings);
};

}  // namespace rubout
