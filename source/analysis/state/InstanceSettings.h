#pragma once

#include "analysis/Guarded.h"
#include "analysis/tone/LTASAnalyzer.h"

#include <algorithm>
#include <atomic>

/** The values a whole-number setting may take, and the one it starts with. */
struct SettingRange
{
    int minimum, maximum, initial;

    constexpr int clamp (int value) const { return std::clamp (value, minimum, maximum); }
};

/** What the user has chosen in one plug-in instance, apart from the lane, which is a host parameter.
    Any thread may read or write any of it; writers keep to the ranges. All but dismissedNotes is saved. */
class InstanceSettings
{
public:
    static constexpr SettingRange widthRange { 680, 2000, 900 };
    static constexpr SettingRange heightRange { 540, 1600, 660 };
    static constexpr SettingRange tabRange { 0, 6, 0 };
    static constexpr SettingRange threeWayRange { 0, 2, 1 };

    std::atomic<int> uiWidth { widthRange.initial };
    std::atomic<int> uiHeight { heightRange.initial };
    std::atomic<int> activeTab { tabRange.initial };        ///< a TabId
    std::atomic<int> smoothing { threeWayRange.initial };   ///< only carried through the saved state
    std::atomic<int> tolerance { threeWayRange.initial };   ///< the range switch: 0, 1, 2 for 1, 2, 3 sigma
    std::atomic<int> toneAverage { threeWayRange.initial }; ///< 0, 1, 2 for 1.5, 4, 8 seconds
    std::atomic<bool> rawMode { false };                    ///< grade RAW rather than PROCESSED
    std::atomic<juce::uint32> dismissedNotes { 0 };         ///< bit (1 << NoteKind) for each dismissed mode note

    float toleranceSigma() const { return (float) (tolerance + 1); }
    float toneAverageSeconds() const
    {
        const auto mode = LTASAnalyzer::modeFor (threeWayRange.clamp (toneAverage));
        return (float) LTASAnalyzer::longTermSeconds[(size_t) mode];
    }

    /** The key is empty (no overlay), "number-ones", or "artist:" followed by a name. */
    void setArtistOverlay (const juce::String& key) { artistOverlay.store (key); }
    juce::String getArtistOverlay() const { return artistOverlay.load(); }

private:
    Guarded<juce::String> artistOverlay;
};
