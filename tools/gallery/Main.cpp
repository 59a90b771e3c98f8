// rubout-gallery: the whole game on one picture per language, for designers.
//
//   rubout-gallery [--lang CODE]... [--out DIR] [--size WxH] [--content DIR]
//
// For each language (default: every file of the content's localization/) it plays
// the level sequence from a fresh folder, headless, with autoplay, and writes
// DIR/<lang>.png (default DIR: build/gallery): every stage at its start and
// after its win, side by side, five stages to a row. Exit 0 when every sheet
// was written, 1 when a stage was not won or a sheet could not be written,
// 2 on bad arguments. The content is the game's default (the source tree's
// content/ in a development build) unless --content names another folder.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gallery/ContactSheet.h"
#include "gallery/GalleryRun.h"
#include "levels/LevelSequence.h"
#include "platform/base/Log.h"
#include "platform/image/ImageEncoder.h"

namespace {

namespace fs = std::filesystem;
using rubout::gallery::GalleryOptions;

constexpr int StagesPerRow = 5;

struct Arguments {
    std::vector<std::string> languages;
    std::optional<fs::path> content;
    fs::path out;
    int width = 270, height = 480;
};

// The build folder: the tool lives in build/tools/.
fs::path BuildDir() {
    std::error_code error;
    return fs::canonical("/proc/self/exe", error).parent_path().parent_path();
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        width = std::stoi(text.substr(0, x));
        height = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        return false;
    }
    return width >= 16 && height >= 16 && width <= 2160 && height <= 3840;
}

// A language code names a file of content/localization/ and nothing else:
// letters, digits and '-' only, so it can never reach outside the folder.
bool IsLanguageCode(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

int SequenceLength(const fs::path& content) {
    std::ifstream in(content / "levels/sequence.json");
    if (!in) throw std::runtime_error("cannot read levels/sequence.json");
    return static_cast<int>(
        rubout::LevelSequence::FromJson(nlohmann::json::parse(in), "levels/sequence.json").levels.size());
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path build = BuildDir();
    Arguments args;
    args.out = build / "gallery";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--lang" && hasValue && IsLanguageCode(argv[i + 1])) {
            args.languages.push_back(argv[++i]);
        } else if (arg == "--out" && hasValue) {
            args.out = argv[++i];
        } else if (arg == "--content" && hasValue && *argv[i + 1]) {
            args.content = argv[++i];
        } else if (arg == "--size" && hasValue && ParseSize(argv[i + 1], args.width, args.height)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: rubout-gallery [--lang CODE]... [--out DIR] [--size WxH] [--content DIR]\n");
            return 2;
        }
    }
    const platform::ContentFolders folders = platform::ContentFolders::For(args.content, build);
    const fs::path& content = folders.root;
    platform::Log::SetLevel(platform::LogLevel::Warning);
    try {
        if (args.languages.empty())
            for (const auto& entry : fs::directory_iterator(content / "localization"))
                if (entry.path().extension() == ".json") args.languages.push_back(entry.path().stem().string());
        std::sort(args.languages.begin(), args.languages.end());
        fs::create_directories(args.out);
        const int levels = SequenceLength(content);
        for (const std::string& language : args.languages) {
            const fs::path dataDir = fs::temp_directory_path() / ("rubout-gallery-" + std::to_string(::getpid()) + "-" + language);
            fs::remove_all(dataDir);
            fs::create_directories(dataDir);
            GalleryOptions options{folders, dataDir, language, args.width, args.height, levels};
            std::vector<platform::DecodedImage> frames;
            for (auto& stage : rubout::gallery::RenderSequence(options)) {
                frames.push_back(std::move(stage.start));
                frames.push_back(std::move(stage.won));
            }
            fs::remove_all(dataDir);
            const fs::path sheet = args.out / (language + ".png");
            platform::ImageEncoder::SavePng(rubout::gallery::ContactSheet(frames, StagesPerRow * 2), sheet);
            std::printf("rubout-gallery: %d stage(s) in %s\n", levels, sheet.string().c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rubout-gallery: %s\n", e.what());
        return 1;
    }
}
