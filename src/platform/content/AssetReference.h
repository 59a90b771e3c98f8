// AssetReference: a template that is loaded later, on demand, by address.
//
// Asset fields ("sprite": "art/cloud.svg") load with their owner. A field
// that only names a template for later (a stage of the level sequence) is an
// AssetReference: its value is an address, the content path without ".json"
// ("stages/Stage12"), so that nothing loads until ContentCatalogue::LoadAsync
// is called with it.
//
//   in.Read(fields, "stage", c.stage);        // AssetReference
//   auto handle = catalogue.LoadAsync(c.stage);
//
// Depends on: ContentValue.
#pragma once

#include <string>

#include "platform/content/ContentValue.h"

namespace platform {

struct AssetReference {
    std::string address;
    bool IsSet() const { return !address.empty(); }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

void ReadValue(const nlohmann::json& j, AssetReference& value);

}  // namespace platform
