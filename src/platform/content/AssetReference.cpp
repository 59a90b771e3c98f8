#include "platform/content/AssetReference.h"

namespace platform {

void ReadValue(const nlohmann::json& j, AssetReference& value) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) ThrowValueMismatch("an address", j);
    const std::string& address = j.get_ref<const std::string&>();
    // With its extension the path would load with the owner, which is exactly
    // what an on-demand reference is there to avoid.
    if (address.ends_with(".json"))
        throw ContentValueError("an on-demand reference is an address without \".json\", got \"" + address + "\"");
    value.address = address;
}

}  // namespace platform
