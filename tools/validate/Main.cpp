// rubout-validate [--content DIR]: checks every stage of DIR's level sequence
// against the stage rules (DIR: the content folder the game plays by default;
// a bare DIR works too). One line per fault on stdout, naming the stage, the
// object and the rule, and exit status 1; otherwise a one-line summary and 0.
// Bad arguments: 2.
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/base/ContentFolders.h"
#include "platform/base/Log.h"
#include "validate/ContentValidator.h"

namespace {

constexpr const char* Usage = "usage: rubout-validate [--content DIR]\n";

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--content" && i + 1 < argc && *argv[i + 1]) {
            chosen = argv[++i];
        } else if (arg.starts_with("--content=") && arg.size() > 10) {
            chosen = arg.substr(10);
        } else if (!arg.starts_with("-") && !arg.empty() && !chosen) {
            chosen = arg;
        } else {
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    // A release build's tools sit in tools/ under the folder that holds content/.
    const std::string content =
        platform::ContentFolders::For(chosen, platform::ContentFolders::ProgramFolder(argv[0]).parent_path())
            .root.string();
    // The catalogue's own reports would repeat what the fault lines say.
    platform::Log::SetLevel(platform::LogLevel::Warning);
    try {
        const rubout::validate::ValidationReport report = rubout::validate::ContentValidator(content).Run();
        for (const std::string& fault : report.faults) std::printf("%s\n", fault.c_str());
        if (!report.faults.empty()) {
            std::fprintf(stderr, "rubout-validate: %zu fault(s) in %s\n", report.faults.size(), content.c_str());
            return 1;
        }
        std::printf("rubout-validate: %d stage(s) of %s follow every rule\n", report.stages, content.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rubout-validate: %s\n", e.what());
        return 1;
    }
}
