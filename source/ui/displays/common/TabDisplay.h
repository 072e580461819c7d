#pragma once

#include "grading/FramePoint.h"
#include "grading/LaneVerdict.h"
#include "reference/HitStrands.h"
#include "ui/displays/common/HitRange.h"
#include "ui/look/Tip.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** What the window hands the visible display after each new verdict. A display copies what it keeps. */
struct DisplayData
{
    const LaneVerdict& verdict;
    const std::vector<FramePoint>& history;
    double nowMs = 0.0;
    bool live = true; // the analysed time has advanced recently
    bool sidechainPresent = false;
};

/** What the thing under the pointer has to say. A tip without a title is not shown. */
struct Hover
{
    lane::Tip tip {};
    std::optional<juce::Point<float>> mark {};
};

/**
    What the seven tab displays share: the lane, range and overlay they draw against, the pointer, and the
    paint time and layer scale that the window's frame-rate policy reads.

    A display reads no clock for its animations: it is handed the time with each frame and each verdict.
    Message thread only.
*/
class TabDisplay : public juce::Component
{
public:
    TabDisplay();

    /** The range setting, in sigmas. */
    void setTolerance (float sigmas);

    /** The metric reference must outlive the display. */
    void setReference (const WseReference& metrics, const juce::String& laneKey);

    /** The artist to draw beside the hits, or null. It must outlive the display. */
    void setOverlay (const HitStrands::Artist* artist);

    virtual void setData (const DisplayData&) {}

    /** One frame of scrolling and easing; repaints whatever moved. */
    virtual void advance (double nowMs) = 0;

    /** The user pressed RESET. */
    virtual void clear() {}

    /** Brings the cached layers up to date, also while hidden. True when any had to be redrawn. */
    bool ensureLayers (float scale);

    /** The tip for the pointer's last position. */
    Hover getHover() const { return pointer ? hoverAt (*pointer) : Hover {}; }

    float getPaintMs() const { return paintMs; }
    float getLayerScale() const { return layerScale; }

    void paint (juce::Graphics&) final;
    void mouseMove (const juce::MouseEvent&) final;
    void mouseExit (const juce::MouseEvent&) final;

protected:
    /** Draws over the background; the layers are up to date. */
    virtual void paintContent (juce::Graphics&) = 0;

    /** Redraws those layers whose inputs changed, and says whether there were any. */
    virtual bool updateLayers (float scale) = 0;

    virtual Hover hoverAt (juce::Point<float> position) const = 0;

    /** The place to note what lies under the pointer, so that a tip follows its data while the plot scrolls. */
    virtual void pointerMoved (juce::Point<float>) {}

    /** The lane, the range or the overlay changed; a repaint follows. */
    virtual void referenceChanged() {}

    /** Draws the hover mark and tip, kept inside the bounds. */
    void paintHover (juce::Graphics&, juce::Rectangle<float> bounds) const;
    void paintHover (juce::Graphics& g) const { paintHover (g, area().reduced (4.0f)); }

    /** The seconds since the frame before. */
    double takeFrameStep (double nowMs);

    juce::Rectangle<float> area() const { return getLocalBounds().toFloat(); }
    bool isPointedAt() const { return pointer.has_value(); }
    float getTolerance() const { return tolerance; }
    const HitStrands::Artist* getOverlay() const { return overlay; }
    juce::String overlayName() const { return overlay != nullptr ? overlay->name : juce::String(); }

    /** A number that stands for the overlay in a layer's content version. */
    std::uintptr_t overlayIdentity() const { return reinterpret_cast<std::uintptr_t> (overlay); }

    HitRange hitRange (const juce::String& metricKey) const { return hitRange (metricKey, tolerance); }
    HitRange hitRange (const juce::String& metricKey, float sigmas) const;

    /** The overlay's median of a metric, when there is an overlay and it has one. */
    std::optional<float> overlayMedian (const juce::String& metricKey) const;

private:
    void takeNewReference();

    const WseReference* metrics = nullptr;
    const HitStrands::Artist* overlay = nullptr;
    juce::String laneKey;
    float tolerance = 2.0f;
    double lastFrameMs = 0.0;
    float paintMs = 0.0f;
    float layerScale = 0.0f;
    std::optional<juce::Point<float>> pointer;
};
