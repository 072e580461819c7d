#pragma once

#include "ui/editor/layout/Layout.h"
#include "ui/look/Layer.h"

/** The textured surface behind all controls. The grain is costly, so it is drawn once into a layer. */
class Case
{
public:
    Case() { layer.opaque = true; }

    /** In window pixels. */
    void paint (juce::Graphics&, const juce::Component& window, const Controls&, const Appearance&, float zoom);

private:
    lane::Layer layer;
};
