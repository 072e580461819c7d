#pragma once

#include "ui/look/Change.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <vector>

namespace lane
{
/** Physical pixels per component unit in this context; never zero. */
float pixelScale (const juce::Graphics& g);

/** How far the component's origin lies past a physical pixel boundary of its window, from 0 up to 1 each way. */
juce::Point<float> originInWindow (const juce::Component& component, float scale);

/** The part of a component's picture that rarely changes, kept as an image on the window's own pixel grid, so that
    drawing it back is a plain copy with no blur at any scale or position. Message thread only.

    @code
    grid.ensure (*this, area, scale, hashCombine (0, axisTopDb, activePalette()), [this] (auto& g) { paintGrid (g); });
    grid.draw (g);
    @endcode
*/
struct Layer
{
    /** True when the version, area, scale or sub-pixel position changed. The image is then blank: draw it now. */
    bool needsDrawing (const juce::Component& owner, juce::Rectangle<float> newArea, float newScale,
                       std::uint64_t version);

    /** A context on the image, in the owner's coordinates. Drop it before draw(). */
    std::unique_ptr<juce::Graphics> graphics() const;

    /** Calls paint (juce::Graphics&) if the layer needs drawing, and says whether it did. */
    template <typename Painter>
    bool ensure (const juce::Component& owner, juce::Rectangle<float> newArea, float newScale, std::uint64_t version,
                 Painter&& paint)
    {
        if (! needsDrawing (owner, newArea, newScale, version))
            return false;

        paint (*graphics());
        return true;
    }

    /** Copies the image, if there is one, whatever g's current colour. Leaves g's resampling quality low. */
    void draw (juce::Graphics& g, float opacity = 1.0f) const;

    /** Frees the image, so that the next needsDrawing() is true. */
    void release()
    {
        image = {};
        patches.reset();
    }

    juce::Image image;
    float scale = 0.0f;
    std::uint64_t key = 0;
    juce::Rectangle<float> area;
    float offsetX = 0.0f, offsetY = 0.0f; ///< the area's corner within the image's first pixel
    bool opaque = false;                  ///< set by an owner that covers every pixel; such an image copies faster

private:
    /** A part of the image with something drawn in it, and where it lies in the image. */
    struct Patch
    {
        juce::Image piece;
        juce::Image
            opaqueCopy; ///< for a piece without a see-through pixel: the same without alpha, which copies faster
        juce::Point<int> origin;
    };

    const std::vector<Patch>& drawnPatches() const;

    // Most layers are grids and labels on nothing: copying only what was drawn saves most of the time. The patches
    // are found on the first draw after the image changed.
    mutable std::optional<std::vector<Patch>> patches;
};
} // namespace lane
