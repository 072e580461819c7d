/*
 * Builds a line icon for a lane key, as a path in a 24 by 24 square. genreIcon tests for the
 * all-hits key first, then looks up the key's genre in a table that pairs each name with the
 * function that draws it. The paths are built afresh on each call and carry no colour, scale or
 * line width, so the caller supplies those when it strokes them.
 */
#include "ui/panels/picker/GenreIcons.h"

#include "reference/LaneKeys.h"
#include "ui/look/Shapes.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace picker
{
namespace
{
juce::Path fromSvg (const char* pathData)
{
    return juce::Drawable::parseSVGPath (pathData);
}

juce::Path trophy()
{
    // The cup is closed by Z, but the handles and the stem are open subpaths. That suits a stroke;
    // a fill would close them into solid shapes.
    auto path = fromSvg ("M6.5,4 L17.5,4 L17.5,8.5 C17.5,11.6 15,14 12,14 C9,14 6.5,11.6 6.5,8.5 Z "
                         "M6.5,6 C3.5,6 3.5,10.5 7.2,10.8 "
                         "M17.5,6 C20.5,6 20.5,10.5 16.8,10.8 "
                         "M12,14 L12,17");
    path.addRoundedRectangle (8.5f, 17.0f, 7.0f, 3.5f, 1.0f);
    return path;
}

juce::Path sparkles()
{
    return fromSvg ("M10,3.5 C10.6,8.6 11.9,9.9 17,10.5 C11.9,11.1 10.6,12.4 10,17.5 "
                    "C9.4,12.4 8.1,11.1 3,10.5 C8.1,9.9 9.4,8.6 10,3.5 Z "
                    "M18,14 C18.3,16.2 18.8,16.7 21,17 C18.8,17.3 18.3,17.8 18,20 "
                    "C17.7,17.8 17.2,17.3 15,17 C17.2,16.7 17.7,16.2 18,14 Z");
}

juce::Path microphone()
{
    // The line at y 7 crosses the middle of the head, a circle of radius 4.5 about (12, 7), and
    // stops 0.3 short of its edge on each side.
    auto path = fromSvg ("M7.8,7 L16.2,7 M9.6,11.4 L11.1,20.6 C11.3,21.5 12.7,21.5 12.9,20.6 L14.4,11.4");
    path.addEllipse (7.5f, 2.5f, 9.0f, 9.0f);
    return path;
}

juce::Path record()
{
    const juce::Point centre (12.0f, 12.0f);

    auto path = shapes::arc (centre, 6.2f, -2.4f, -1.2f);
    path.addEllipse (shapes::circle (centre, 9.0f));
    path.addEllipse (shapes::circle (centre, 2.5f));
    return path;
}

juce::Path hat()
{
    return fromSvg ("M7.2,14.4 C7,10 8,6.5 9.8,6.5 C11,6.5 11.2,7.6 12,7.6 "
                    "C12.8,7.6 13,6.5 14.2,6.5 C16,6.5 17,10 16.8,14.4 "
                    "M2.5,13.5 C4.5,17.5 19.5,17.5 21.5,13.5 "
                    "M7.3,12.3 C10,13.1 14,13.1 16.7,12.3");
}

juce::Path maracas()
{
    // Each handle starts on the outline of its head, and the two cross at x 12, near y 19.5.
    auto path = fromSvg ("M8.6,12.2 L12.6,20.8 M15.4,12.2 L11.4,20.8");
    path.addEllipse (3.2f, 3.0f, 8.0f, 9.5f);
    path.addEllipse (12.8f, 3.0f, 8.0f, 9.5f);
    return path;
}

juce::Path lightningBolt()
{
    return fromSvg ("M13.5,2.5 L5.5,13.5 L11.5,13.5 L10,21.5 L18.5,10 L12.5,10 Z");
}

juce::Path pulseAndWave()
{
    return fromSvg ("M2.5,12 L5,12 L5,6.5 L9,6.5 L9,17.5 L12.5,17.5 L12.5,12 "
                    "C14,6 16,6 17.25,12 C18.5,18 20.5,18 21.5,12");
}

juce::Path guitarPick()
{
    return fromSvg ("M12,21 C8,17 4.5,12.5 4.5,8 C4.5,5 7.5,3.5 12,3.5 "
                    "C16.5,3.5 19.5,5 19.5,8 C19.5,12.5 16,17 12,21 Z");
}

juce::Path sunrise()
{
    constexpr auto quarterTurn = juce::MathConstants<float>::halfPi;
    const juce::Point sun (12.0f, 18.0f);

    auto path = fromSvg ("M3,18 L21,18");
    path.addPath (shapes::arc (sun, 4.8f, -quarterTurn, quarterTurn));

    for (const auto degrees : { -60.0f, -30.0f, 0.0f, 30.0f, 60.0f })
    {
        // Angles run clockwise from straight up, so the ray at 0 degrees goes from (12, 10.8) to
        // (12, 8.2).
        const auto angle = juce::degreesToRadians (degrees);
        path.startNewSubPath (sun.getPointOnCircumference (7.2f, angle));
        path.lineTo (sun.getPointOnCircumference (9.8f, angle));
    }

    return path;
}

// The names must equal what laneKeys::genreOf returns. A genre without a row here gets an empty
// path, which strokes nothing.
constexpr std::pair<const char*, juce::Path (*)()> iconsByGenre[] = {
    { "pop", sparkles },
    { "hip-hop", microphone },
    { "r&b", record },
    { "country", hat },
    { "latin", maracas },
    { "rock", lightningBolt },
    { "electronic", pulseAndWave },
    { "alternative", guitarPick },
    { "christian/gospel", sunrise },
};
} // namespace

juce::Path genreIcon (const juce::String& laneKey)
{
    if (laneKey == laneKeys::all)
        return trophy();

    for (const auto& [genre, draw] : iconsByGenre)
        if (laneKeys::genreOf (laneKey) == genre)
            return draw();

    return {};
}
} // namespace picker
