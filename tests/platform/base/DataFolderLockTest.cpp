/*
 * Holds one data folder's lock while asking for it again, then lets go and asks once more.
 */
#include "platform/base/DataFolderLock.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/base/TemporaryFolder.h"

namespace platform {
namespace {

TEST(DataFolderLock, OneHolderAtATimeAndTheLockIsFreeAgainOnceItsHolderIsGone) {
    rubout_test::TemporaryFolder folder;
    // Optional so the holder can be ended midway; the "data" folder does not exist beforehand, and
    // locking creates it.
    std::optional<DataFolderLock> first(std::in_place, folder.Path() / "data");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / DataFolderLock::FileName));
    EXPECT_THROW(DataFolderLock{folder.Path() / "data"}, DataFolderInUse);
    EXPECT_NO_THROW(DataFolderLock{folder.Path() / "other"}) << "another folder is another lock";
    first.reset();
    EXPECT_NO_THROW(DataFolderLock{folder.Path() / "data"});
}

}  // namespace
}  // namespace platform
