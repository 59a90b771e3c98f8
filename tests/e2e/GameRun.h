// GameRun: runs build/rubout headless with a fresh data folder and reads back
// what a player would see and what was stored.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/image/ImageDecoder.h"

namespace rubout::e2e {

class GameRun {
public:
    GameRun() {
        const char* build = std::getenv("RUBOUT_BUILD_DIR");
        binary_ = std::filesystem::path(build ? build : "build") / "rubout";
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("rubout-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
    }
    ~GameRun() { std::filesystem::remove_all(dataDir_); }

    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::filesystem::path& Binary() const { return binary_; }

    // Runs the game with ARGS after the headless defaults, inside the data
    // folder so relative screenshot paths land there, with ENVIRONMENT
    // ("NAME=value ...") set for it; returns the exit status (128 + the
    // signal when one killed it). A run still going after ten minutes is
    // killed (137): a hang fails its test instead of the whole suite.
    int Run(const std::string& args, const std::string& environment = "") {
        const std::string command = "cd " + dataDir_.string() + " && " + environment + " timeout -s KILL 600 " +
                                    binary_.string() + " --headless --fixed-step --data-dir " + dataDir_.string() +
                                    " " + args + " > " + (dataDir_ / "stdout.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return Read(dataDir_ / "stdout.txt"); }

    // A file in the data folder, written before the run: settings.json as a
    // player's earlier runs left it, a remote configuration to pass on.
    void Write(const std::string& name, const nlohmann::json& document) const {
        std::ofstream(dataDir_ / name) << document.dump();
    }
    // What the game stored; null when it stored nothing.
    nlohmann::json Settings() const {
        const std::string text = Read(dataDir_ / "settings.json");
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }

    platform::DecodedImage Screenshot(const std::string& name) const {
        return platform::ImageDecoder::DecodeFile(dataDir_ / name);
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path binary_;
    std::filesystem::path dataDir_;
};

// The stage addresses of the sequence the game plays (the source tree's
// content/levels/sequence.json, which a release build copies as it is), so
// tests follow the content as it grows.
inline std::vector<std::string> ShippedLevels() {
    std::ifstream in(std::filesystem::path(RUBOUT_SOURCE_DIR) / "content" / "levels" / "sequence.json");
    const nlohmann::json sequence = nlohmann::json::parse(in);
    std::vector<std::string> levels;
    for (const auto& level : sequence.at("levels")) levels.push_back(level.get<std::string>());
    return levels;
}

// How many distinct colours an image has, capped: a blank frame has one.
inline std::size_t DistinctColours(const platform::DecodedImage& image, std::size_t cap = 64) {
    std::vector<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < image.rgba.size() && seen.size() < cap; i += 4 * 97) {
        const std::uint32_t colour = image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16;
        if (std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
    }
    return seen.size();
}

}  // namespace rubout::e2e
