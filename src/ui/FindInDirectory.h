// FindInDirectory: a development aid that counts the files directly inside
// one folder and writes the count to the log, and 555 for each read-only
// file among them (a quick look at what a device's storage holds).
//
// It runs once, before its first frame; a missing or unreadable folder is
// an error in the log and nothing else. The listing reads the file system
// on the main thread, so it belongs only in debug scenes.
//
// Depends on: platform/base (DirectoryListing, Log).
#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace rubout {

class FindInDirectory : public platform::Component {
public:
    static constexpr int ReadOnlyMark = 555;

    // Set in the scene.
    std::string path;

protected:
    void OnStart() override;
};

}  // namespace rubout
