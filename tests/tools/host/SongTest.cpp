/*
 * Checks that the length of a take does not change how it begins.
 */
#include "support/signals/Song.h"
#include "tools/host/AudioFixtures.h"

#include <gtest/gtest.h>

TEST (GeneratedSong, ALongerTakeBeginsWithTheShorterOne)
{
    const auto shorter = signals::song (3.0);
    auto longer = signals::song (12.0);
    // Passing true keeps the samples while the longer take is cut.
    longer.vocal.setSize (2, shorter.length(), true);
    longer.beat.setSize (2, shorter.length(), true);

    EXPECT_LT (test::largestDifference (longer.vocal, shorter.vocal), 1.0e-6f);
    EXPECT_LT (test::largestDifference (longer.beat, shorter.beat), 1.0e-6f);
}
