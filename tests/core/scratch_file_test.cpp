// Bytes kept in a scratch file read back as they were appended, reads and
// appends taking turns, whatever the bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_file.h"

TEST(ScratchFile, ReadsBackEachPieceAsAppendedWhileAppendsAndReadsAlternate) {
  const std::vector<std::string> pieces = {"first", "", std::string("nul\0inside", 10), std::string(100000, 'x'),
                                           "\xff\xfe not text", "last"};
  ScratchFile scratch;
  std::vector<std::uint64_t> offsets;
  for (const std::string& piece : pieces) {
    offsets.push_back(scratch.Append(piece));
    // Every piece so far, after each append.
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(scratch.Read(offsets[i], pieces[i].size()), pieces[i]) << i;
  }
}
