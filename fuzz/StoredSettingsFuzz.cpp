// settings.json: any file loads (or is set aside), and what was loaded
// survives a save and a reload unchanged, with one value changed on top.
#include "FuzzFolder.h"
#include "platform/base/StoredSettings.h"

namespace {

const rubout_fuzz::FuzzFolder g_folder("settings");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_folder.Clear();
    g_folder.Write("settings.json", rubout_fuzz::AsText(data, size));

    platform::StoredSettings loaded;
    loaded.Open(g_folder.Path());
    const int level = loaded.GetInt("Level", 0);
    loaded.SetInt("Fuzz", level == 7 ? 8 : 7);

    platform::StoredSettings reloaded;
    reloaded.Open(g_folder.Path());
    if (reloaded.GetInt("Level", 0) != level) rubout_fuzz::Broken("Level changed across a save");
    if (reloaded.GetInt("Fuzz", 0) != (level == 7 ? 8 : 7)) rubout_fuzz::Broken("the saved value was lost");
    if (std::filesystem::exists(g_folder.Path() / "settings.json.corrupt.3"))
        rubout_fuzz::Broken("more than three corrupt files kept");
    return 0;
}
