// Localization tables: the English table and the device language's (split
// at "\n----\n") load whatever they hold, and every id reads as some text.
#include "FuzzFolder.h"
#include "platform/sdk/LocalizedTexts.h"

namespace {

const rubout_fuzz::FuzzFolder g_folder("texts");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [english, russian] = rubout_fuzz::SplitInTwo(rubout_fuzz::AsText(data, size));
    const std::string folder(platform::LocalizedTexts::Folder);
    g_folder.Write(folder + "/en.json", english);
    g_folder.Write(folder + "/ru.json", russian);
    const platform::LocalizedTexts texts = platform::LocalizedTexts::Load(g_folder.Path(), "ru");
    for (const char* id : {"Find the sun", "", "NEXT"}) {
        if (texts.HasLocalizedText(id) == false && texts.GetLocalizedText(id) != id)
            rubout_fuzz::Broken("an unknown id does not read as itself");
    }
    return 0;
}
