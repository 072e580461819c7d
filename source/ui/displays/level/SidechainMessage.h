#pragma once

#include <juce_graphics/juce_graphics.h>

/** What is arriving on the sidechain, as far as routing advice goes. */
enum class SidechainStatus
{
    noInput,
    silent,       // connected, but nothing comes through while the vocal plays
    carriesVocal, // the vocal itself rather than the beat
    working
};

/** The hosts whose routing we can describe in their own words. */
enum class Host
{
    other,
    flStudio,
    logic,
    abletonLive,
    steinberg,
    proTools,
    reaper,
    studioOne,
    bitwig,
    garageBand
};

Host currentHost();

/** Tells the user how to get the beat onto the sidechain. A body of several lines is a list of numbered steps. */
struct SidechainMessage
{
    static SidechainMessage of (SidechainStatus, Host);

    /** As a card, centred in the area. */
    void paint (juce::Graphics&, juce::Rectangle<float> area) const;

    juce::String title, body;
};
