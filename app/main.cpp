// main(): the composition root. It parses the command line, starts the
// engine, wires the game's shared assets and components the way an editor
// would, opens the loading screen and runs the frames.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "GameAssets.h"
#include "platform/base/CommandLine.h"
#include "platform/base/ContentFolders.h"
#include "platform/base/Log.h"
#include "platform/base/ScriptedInput.h"
#include "platform/engine/Engine.h"

int main(int argc, char** argv) {
    platform::CommandLine options;
    try {
        options = platform::CommandLine::Parse(argc, argv);
    } catch (const platform::CommandLineError& e) {
        std::fprintf(stderr, "rubout: %s\n\n%s", e.what(), platform::CommandLine::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(platform::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    const platform::ContentFolders content =
        platform::ContentFolders::For(options.contentDir, platform::ContentFolders::ProgramFolder(argv[0]));
    // Before the data folder is touched: without content there is nothing to run.
    if (std::error_code error; !std::filesystem::is_directory(content.root, error)) {
        std::fprintf(stderr, "rubout: no content folder at %s\n", content.root.c_str());
        return options.contentDir ? 2 : 1;
    }
    try {
        rubout::GameAssets assets;  // outlives the engine's scene objects
        platform::Engine engine(options, content);
        assets.Wire(engine);
        assets.OpenLoadingScreen(engine);
        return engine.Run();
    } catch (const platform::ScriptedInputError& e) {
        std::fprintf(stderr, "rubout: %s\n", e.what());
        return 2;
    } catch (const platform::DataFolderInUse& e) {
        std::fprintf(stderr, "rubout: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        platform::Log::Error("fatal: {}", e.what());
        return 1;
    }
}
