// ContentFolders: where a run reads its content from.
//
// `root` holds everything the game loads by name (stages, scenes, art, texts,
// shaders, the font manifest fonts/fonts.json). The font files themselves come
// from Debian packages and are copied by the build, never kept in the source
// tree, so `fonts` names a second folder the font library looks in after
// root/fonts/ (empty: root/fonts/ holds them all).
//
// A development build (the CMake option RUBOUT_LIVE_CONTENT, on by default)
// reads the source tree's content/, so what you edit is what you play without
// a rebuild, and the font files from the build folder. A release build reads
// the content/ folder its build puts beside the binary, fonts included, since
// an installed game has no source tree. --content DIR replaces the root in
// both; a development build still finds the fonts in its build folder then.
//
//   const ContentFolders content = ContentFolders::For(options.contentDir, exeFolder);
//
// Depends on nothing but the standard library.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

struct ContentFolders {
    std::filesystem::path root;
    std::filesystem::path fonts;

    // CHOSEN is the --content folder, if one was given. INSTALLED is the
    // folder that holds a release build's content/ (the game's own folder).
    static ContentFolders For(const std::optional<std::filesystem::path>& chosen,
                              const std::filesystem::path& installed);

    // The folder of the running program, for INSTALLED.
    static std::filesystem::path ProgramFolder(const char* argv0);
};

}  // namespace platform
