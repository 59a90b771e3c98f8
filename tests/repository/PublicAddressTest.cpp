// Nothing this repository ships names a public IPv4 address: not the code,
// not the settings files, not the scripts or the docs. The connectivity
// check probes whatever the SDK settings file names, and every run here
// (windowed ones too) must stay on this machine. Tests are left out: they
// may spell addresses to check the probe's parsing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <arpa/inet.h>

#include "platform/net/Ipv4Literal.h"

namespace {

namespace fs = std::filesystem;

// Loopback, private, link-local, shared, documentation, multicast and
// reserved blocks: addresses that never leave for the internet.
bool IsPublic(std::uint32_t networkOrder) {
    const std::uint32_t a = ntohl(networkOrder);
    struct Block {
        std::uint32_t base;
        int bits;
    };
    constexpr Block local[] = {
        {0x00000000, 8},  {0x0A000000, 8},  {0x7F000000, 8},  {0xA9FE0000, 16}, {0xAC100000, 12},
        {0xC0A80000, 16}, {0x64400000, 10}, {0xC0000200, 24}, {0xC6336400, 24}, {0xCB007100, 24},
        {0xC6120000, 15}, {0xE0000000, 3},
    };
    for (const Block& block : local) {
        if ((a >> (32 - block.bits)) == (block.base >> (32 - block.bits))) return false;
    }
    return true;
}

// Every public address in TEXT, as written. A candidate is a whole run of
// digits and dots, so five dotted parts or a version "2.26.0" is not one.
std::vector<std::string> PublicAddressesIn(const std::string& text) {
    std::vector<std::string> found;
    const auto isPart = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    for (std::size_t i = 0; i < text.size();) {
        if (!isPart(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isPart(text[end])) ++end;
        std::string run = text.substr(i, end - i);
        while (!run.empty() && run.back() == '.') run.pop_back();  // the full stop of a sentence
        if (const auto address = platform::ParseIpv4Literal(run); address && IsPublic(*address))
            found.push_back(run);
        i = end;
    }
    return found;
}

// The text files of the repository that ship: everything but tests, git's
// own files, build folders (any folder holding a CMakeCache.txt), binary
// files and SVG art, whose compact path data ("M1.5.5.5") reads like an
// address without being one.
std::vector<fs::path> ShippedFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path relative = fs::relative(entry->path(), root);
        if (entry->is_directory() && (relative == "tests" || entry->path().filename() == ".git" ||
                                      fs::exists(entry->path() / "CMakeCache.txt"))) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && entry->path().filename() != ".git" &&
                   entry->path().extension() != ".svg") {
            files.push_back(entry->path());
        }
    }
    return files;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Built from parts so that this file names no public address either.
std::string Dotted(int a, int b, int c, int d) {
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
}

TEST(PublicAddressTest, TheScanFindsPublicAddressesAndNothingElse) {
    const std::string publicOne = Dotted(9, 9, 9, 9);
    const std::string publicTwo = Dotted(203, 1, 113, 7);
    EXPECT_EQ(PublicAddressesIn("ping " + publicOne + ". then \"" + publicTwo + "\""),
              (std::vector<std::string>{publicOne, publicTwo}));
    const std::string notPublic[] = {
        // Loopback, private, unspecified and broadcast; link-local, documentation and multicast
        // blocks are spelled out by parts, so that no file of the tree reads like a reachable
        // address; a part above 255 is no address at all.
        "127.0.0.1",           "10.1.2.3",          "192.168.0.1",        "172.16.5.4",
        "0.0.0.0",             "255.255.255.255",   Dotted(169, 254, 1, 1), Dotted(192, 0, 2, 1),
        Dotted(224, 0, 0, 251), Dotted(256, 1, 1, 1), "version 2.26.0",    Dotted(9, 9, 9, 9) + ".1",
        "1.5 s",
    };
    for (const std::string& text : notPublic) EXPECT_TRUE(PublicAddressesIn(text).empty()) << text;
}

TEST(PublicAddressTest, NoShippedFileNamesAPublicAddress) {
    const fs::path root = RUBOUT_SOURCE_DIR;
    const std::vector<fs::path> files = ShippedFiles(root);
    ASSERT_FALSE(files.empty());
    bool sawSettings = false;
    for (const fs::path& file : files) {
        sawSettings |= fs::relative(file, root) == "content/config/orvex.json";
        const std::string text = Read(file);
        if (text.find('\0') != std::string::npos) continue;  // binary: pictures, sounds, fonts
        for (const std::string& address : PublicAddressesIn(text))
            ADD_FAILURE() << fs::relative(file, root).string() << " names the public address " << address;
    }
    EXPECT_TRUE(sawSettings) << "the scan reaches the SDK settings file";
}

}  // namespace
