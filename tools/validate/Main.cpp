// rubout-validate CONTENT_DIR: checks every stage of CONTENT_DIR's level
// sequence against the stage rules. One line per fault on stdout, naming the
// stage, the object and the rule, and exit status 1; otherwise a one-line
// summary and 0. Bad arguments: 2.
#include <cstdio>
#include <exception>

#include "platform/base/Log.h"
#include "validate/ContentValidator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rubout-validate CONTENT_DIR\n");
        return 2;
    }
    // The catalogue's own reports would repeat what the fault lines say.
    platform::Log::SetLevel(platform::LogLevel::Warning);
    try {
        const rubout::validate::ValidationReport report = rubout::validate::ContentValidator(argv[1]).Run();
        for (const std::string& fault : report.faults) std::printf("%s\n", fault.c_str());
        if (!report.faults.empty()) {
            std::fprintf(stderr, "rubout-validate: %zu fault(s) in %s\n", report.faults.size(), argv[1]);
            return 1;
        }
        std::printf("rubout-validate: %d stage(s) of %s follow every rule\n", report.stages, argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rubout-validate: %s\n", e.what());
        return 1;
    }
}
