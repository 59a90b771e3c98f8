// LevelAnalytics: the publisher SDK's level tracking, as the game sees it.
//
// Three events: a level started, completed with a result, failed with a
// result (both results are whole seconds here). OrvexSdk implements it;
// tests give a fake.
#pragma once

namespace platform {

class LevelAnalytics {
public:
    virtual ~LevelAnalytics() = default;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level, int result) = 0;
    virtual void LevelFailed(int level, int result) = 0;
};

}  // namespace platform
