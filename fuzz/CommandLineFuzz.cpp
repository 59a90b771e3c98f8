// The command line: words separated by NUL bytes parse to options or throw
// CommandLineError, and what parses stays inside the documented ranges.
#include "FuzzFolder.h"
#include "platform/base/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words;
    std::string_view text = rubout_fuzz::AsText(data, size);
    while (!text.empty()) {
        const auto end = std::min(text.find('\0'), text.size());
        words.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    try {
        const platform::CommandLine line = platform::CommandLine::Parse(words);
        if (line.width < 1 || line.height < 1 || line.width > 16384 || line.height > 16384)
            rubout_fuzz::Broken("a render size outside 1..16384");
        if ((line.frames && *line.frames < 1) || (line.levels && *line.levels < 1))
            rubout_fuzz::Broken("a count below one");
        for (const auto& shot : line.screenshots)
            if (shot.frame < 0 || shot.file.empty()) rubout_fuzz::Broken("a screenshot without frame or file");
    } catch (const platform::CommandLineError&) {
    }
    return 0;
}
