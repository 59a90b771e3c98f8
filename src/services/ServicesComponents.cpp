#include "services/ServicesComponents.h"

#include "platform/content/ContentReader.h"
#include "services/ConnectionPopUp.h"
#include "ui/GameUiComponents.h"

namespace rubout {

void RegisterServicesComponents(platform::ComponentRegistry& registry) {
    registry.Register<ConnectionPopUp>(
        "ConnectionPopUp", [](ConnectionPopUp& popUp, const nlohmann::json& fields, platform::ContentReader& in) {
            ReadBasePopUp(popUp, fields, in);
            in.ObjectRef(fields, "okButton", popUp.okButton);
            in.ObjectRef(fields, "animCircle", popUp.animCircle);
        });
}

}  // namespace rubout
