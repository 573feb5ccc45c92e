// The bounded reader at its limit: files of exactly the limit, one byte under and one byte over,
// for the reader's own limit (the puzzle file's) and for a small one; the prefix reader gives the
// first bytes of a file of any size.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/storage/bounded_read.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly {
namespace {

class BoundedReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bounded_read_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A file of `size` bytes: "0123456789" over and over, the large ones sparse past their
    // first bytes (zeros there).
    std::string File(std::size_t size) {
        const std::string path = (folder_ / ("f" + std::to_string(size))).string();
        FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        for (std::size_t i = 0; i < std::min<std::size_t>(size, 4096); ++i)
            std::fputc('0' + static_cast<int>(i % 10), file);
        std::fclose(file);
        std::filesystem::resize_file(path, size);
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(BoundedReadTest, AFileOfExactlyTheLimitIsReadAndOneByteMoreIsNot) {
    // The puzzle reader's own limit and a small one.
    for (const std::size_t limit : {kMaxPuzzleFileBytes, std::size_t{10}}) {
        for (const std::size_t size : {limit - 1, limit, limit + 1}) {
            SCOPED_TRACE("limit " + std::to_string(limit) + ", size " + std::to_string(size));
            const std::string path = File(size);
            BoundedReadError error;
            const std::optional<std::string> whole = ReadBounded(path, limit, error);
            if (size <= limit) {
                ASSERT_TRUE(whole) << error.message;
                EXPECT_EQ(whole->size(), size);
            } else {
                EXPECT_FALSE(whole);
                EXPECT_EQ(error.kind, BoundedReadError::Kind::TooLarge);
                EXPECT_EQ(error.message, path + " is too large to be a puzzle file");
            }

            const std::optional<BoundedPrefix> prefix = ReadBoundedPrefix(path, limit, error);
            ASSERT_TRUE(prefix) << error.message;
            EXPECT_EQ(prefix->whole, size <= limit);
            EXPECT_EQ(prefix->bytes.size(), std::min(size, limit));
            EXPECT_EQ(prefix->bytes.substr(0, 10), std::string("0123456789").substr(0, size));
        }
    }
}

TEST_F(BoundedReadTest, AMissingFileCannotBeOpened) {
    BoundedReadError error;
    EXPECT_FALSE(ReadBoundedPrefix((folder_ / "none").string(), 10, error));
    EXPECT_EQ(error.kind, BoundedReadError::Kind::CannotOpen);
}

}  // namespace
}  // namespace tessaly
