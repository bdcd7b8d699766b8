// The build links and the generated dictionaries have their sizes.
#include <gtest/gtest.h>

#include "text/dictionary.h"

TEST(Dictionary, HasItsIndexRanges) {
  EXPECT_EQ(kob::text::FragmentTable.kSize, 133);
  EXPECT_EQ(kob::text::WordTable.kSize, 51);
}
