/*
 * Checks the embedded resource table: its size, the way back from a resource name to its file
 * name, and the answer to unknown names.
 */
#include <BinaryData.h>
#include <gtest/gtest.h>

TEST (Resources, AreFoundByResourceNameOnly)
{
    ASSERT_EQ (BinaryData::namedResourceListSize, 22);
    EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename ("SyneBold_ttf"), "Syne-Bold.ttf");
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("unknown"), nullptr);

    for (const char* name : { "", "hit_strands.bin", static_cast<const char*> (nullptr) })
    {
        // Starts at -1 to show that the call writes the zero.
        int size = -1;
        EXPECT_EQ (BinaryData::getNamedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
    }
}
