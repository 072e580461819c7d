#pragma once

#include <juce_core/juce_core.h>

#include <iostream>

namespace playback
{
/** Shows a Progress as one line that grows by tenths, which reads as well in a log as on a terminal:
    "Lead Vox 10% 20% 30%". */
class ProgressLine
{
public:
    explicit ProgressLine (const juce::String& title, std::ostream& stream = std::cerr) : out (stream)
    {
        out << title.toStdString();
    }

    void operator() (double share)
    {
        while (tenthsShown < (int) (share * 10.0))
        {
            ++tenthsShown;
            out << ' ' << 10 * tenthsShown << (tenthsShown == 10 ? "%\n" : "%") << std::flush;
        }
    }

private:
    std::ostream& out;
    int tenthsShown = 0;
};
} // namespace playback
