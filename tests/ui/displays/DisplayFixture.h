#pragma once

#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/displays/common/TabDisplay.h"
#include "ui/look/Palette.h"
#include "ui/look/VazarTypefaces.h"

#include <gmock/gmock.h>

namespace test
{
/** An 800 x 340 display in a window, with a hand-made verdict and hit ranges that are round numbers. */
template <typename Display>
class DisplayFixture : public testing::Test
{
protected:
    DisplayFixture()
    {
        display.setSize (800, 340);
        window.emplace (display);
        verdict.analysedSeconds = 20.0;
    }

    /** At two sigmas, the default, the hits of this metric then lie from low to high. */
    void setHits (const char* metricKey, float low, float high)
    {
        auto& metric = metrics.metrics[metricKey];
        metric.ship = "window";
        metric.overall = {
            .valid = true, .n = 100, .median = (low + high) / 2.0f, .p2_5 = low, .p97_5 = high, .hasTails = true
        };
    }

    /** Hands over the verdict. It is not live, so the right edge rests on analysedSeconds. */
    void feed (double nowMs = 0.0)
    {
        display.setReference (metrics, "ALL");
        display.setData ({ verdict, history, nowMs, false, sidechainPresent });
    }

    /** Ten seconds of identical frames up to analysedSeconds. */
    void fillHistory (FramePoint point)
    {
        for (point.frameIndex = 100; point.frameIndex < 200; ++point.frameIndex)
            history.push_back (point);
    }

    /** The times of `count` steps up to analysedSeconds. */
    std::vector<double> stepTimes (int count, double stepSeconds) const
    {
        std::vector<double> times;

        for (int i = 0; i < count; ++i)
            times.push_back (verdict.analysedSeconds - (count - i) * stepSeconds);

        return times;
    }

    /** "title | detail", with "!" in front of an alert. */
    std::string tipAt (float x, float y)
    {
        window->moveTo ({ x, y });
        const auto tip = display.getHover().tip;
        return tip.title.isEmpty() ? "" : ((tip.alert ? "!" : "") + tip.title + " | " + tip.detail).toStdString();
    }

    Pixels pixelsOf (juce::Colour wanted, juce::Rectangle<int> area)
    {
        return findPixels (render (display), area, wanted);
    }

    juce::SharedResourcePointer<VazarTypefaces> typefaces;
    WseReference metrics;
    LaneVerdict verdict;
    std::vector<FramePoint> history;
    bool sidechainPresent = false;
    Display display;
    std::optional<Window> window;
};
} // namespace test
