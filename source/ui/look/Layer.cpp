#include "ui/look/Layer.h"

namespace lane
{
namespace
{
constexpr float phaseStepsPerPixel = 64.0f; // a smaller move can't be seen, and isn't worth a redraw

juce::Point<float> fractionOf (juce::Point<float> point)
{
    return { point.x - std::floor (point.x), point.y - std::floor (point.y) };
}

int pixelsToCover (float length)
{
    return std::max (1, static_cast<int> (std::ceil (length)));
}
} // namespace

float pixelScale (const juce::Graphics& g)
{
    return std::max (0.01f, g.getInternalContext().getPhysicalPixelScaleFactor());
}

juce::Point<float> originInWindow (const juce::Component& component, float scale)
{
    const auto* window = component.getTopLevelComponent();

    if (window == &component)
        return {};

    const auto origin = window->getLocalPoint (&component, juce::Point<float>());
    const auto unit = origin.getDistanceFrom (window->getLocalPoint (&component, juce::Point<float> (1.0f, 0.0f)));
    return fractionOf (origin * (scale / std::max (unit, 0.001f)));
}

bool Layer::needsDrawing (const juce::Component& owner, juce::Rectangle<float> newArea, float newScale,
                          std::uint64_t version)
{
    const auto phase = fractionOf (newArea.getPosition() * newScale + originInWindow (owner, newScale));
    const auto newKey =
        hashCombine (version, std::round (phase.x * phaseStepsPerPixel), std::round (phase.y * phaseStepsPerPixel));

    const auto width = pixelsToCover (newScale * newArea.getWidth() + phase.x);
    const auto height = pixelsToCover (newScale * newArea.getHeight() + phase.y);
    const auto fits = image.isValid() && image.getWidth() == width && image.getHeight() == height;

    if (fits && isSame (scale, newScale) && key == newKey && area == newArea)
        return false;

    scale = newScale;
    key = newKey;
    area = newArea;
    offsetX = phase.x;
    offsetY = phase.y;

    if (fits)
        image.clear (image.getBounds());
    else
        image = juce::Image (opaque ? juce::Image::RGB : juce::Image::ARGB, width, height, true);

    return true;
}

std::unique_ptr<juce::Graphics> Layer::graphics() const
{
    auto g = std::make_unique<juce::Graphics> (image);
    g->addTransform (
        juce::AffineTransform::scale (scale).translated (offsetX - area.getX() * scale, offsetY - area.getY() * scale));
    return g;
}

void Layer::draw (juce::Graphics& g, float opacity) const
{
    if (! image.isValid())
        return;

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    // The framework draws images with the alpha of whatever colour was set last.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (opacity);
    g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale)
                                       .translated (area.getX() - offsetX / scale, area.getY() - offsetY / scale));
}
} // namespace lane
