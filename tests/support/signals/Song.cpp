/*
 * Renders the vocal and the beat at one length and rate and joins them.
 */
#include "support/signals/Song.h"

namespace signals
{
playback::Take song (double seconds, double sampleRate, const Singer& singer)
{
    return { vocal (seconds, sampleRate, singer), beat (seconds, sampleRate), sampleRate, "Generated singer" };
}
} // namespace signals
