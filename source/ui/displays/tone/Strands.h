#pragma once

#include "ui/displays/tone/StrandsImage.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps the TONE tab's picture of the hit strands: has it rendered on a worker thread, and cross-fades to it.
    Message thread only. The worker sees nothing but its request and the read-only database, and posts the picture
    back in a message of its own, which finds this object gone if it has been deleted meanwhile. */
class Strands
{
public:
    /** The owner is repainted when a picture arrives. */
    Strands (juce::Component& ownerToRepaint, const HitStrands& songs);

    /** Interrupts the worker and waits for it. */
    ~Strands();

    /** Cheap when that picture is already there, or on its way. */
    void requestStrands (const ToneAxes&, const juce::String& laneKey, float scale);

    void advance (double elapsedMs);
    void draw (juce::Graphics&) const;

    /** A number for the picture once it has faded in, and may go into a cached layer; 0 until then. */
    std::uint64_t settledKey() const { return current.opacity >= 1.0f ? current.key : 0; }

    bool isRendering() const { return pendingKey != 0; }

private:
    struct Picture
    {
        void draw (juce::Graphics&, juce::Rectangle<float> target) const;

        juce::Image image {};
        StrandsRequest request {};
        std::uint64_t key = 0;
        float opacity = 0.0f;
    };

    void receive (Picture);

    juce::Component& owner;
    const HitStrands& database;
    Picture current, fading;
    std::uint64_t pendingKey = 0;
    juce::ThreadPool pool;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Strands)
};
