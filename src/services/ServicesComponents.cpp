/*
 * Ties the type names used in content to functions that fill a component from its JSON fields.
 * Registration has to come before content holding these types is read. The pop-up gets references
 * to other objects, while the sound component gets clips and volumes of its own plus a pointer to
 * the record they are meant for.
 */
#include "services/ServicesComponents.h"

#include "platform/content/ContentReader.h"
#include "platform/audio/AudioClip.h"
#include "services/ConnectionPopUp.h"
#include "services/SoundConfig.h"
#include "ui/GameUiComponents.h"

namespace rubout {

void RegisterServicesComponents(platform::ComponentRegistry& registry) {
    registry.Register<ConnectionPopUp>(
        "ConnectionPopUp", [](ConnectionPopUp& popUp, const nlohmann::json& fields, platform::ContentReader& in) {
            ReadBasePopUp(popUp, fields, in);
            in.ObjectRef(fields, "okButton", popUp.okButton);
            in.ObjectRef(fields, "animCircle", popUp.animCircle);
        });
    registry.Register<SoundConfigAsset>(
        "SoundConfig", [](SoundConfigAsset& asset, const nlohmann::json& fields, platform::ContentReader& in) {
            SoundConfig& config = asset.config;
            // Clips are held by shared_ptr, so the later copy of the record shares them and does
            // not duplicate the audio.
            config.winSound = in.Asset<platform::AudioClip>(fields, "winSound");
            config.UISound = in.Asset<platform::AudioClip>(fields, "UISound");
            config.stepWonSound = in.Asset<platform::AudioClip>(fields, "stepWonSound");
            config.nextLevelSound = in.Asset<platform::AudioClip>(fields, "nextLevelSound");
            config.backgroundMusic = in.Asset<platform::AudioClip>(fields, "backgroundMusic");
            in.Read(fields, "soundsVolume", config.soundsVolume);
            in.Read(fields, "uiVolume", config.uiVolume);
            in.Read(fields, "musicVolume", config.musicVolume);
            config.blockedSound = in.Asset<platform::AudioClip>(fields, "blockedSound");
            // Only the destination is looked up here; the values above stay in the component's own
            // record until OnCreated copies them over, so all the fields have to be read by then.
            asset.target = in.Shared<SoundConfig>(fields, "target");
        });
}

}  // namespace rubout
