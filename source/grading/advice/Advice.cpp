/*
 * Builds the advice for one tab by handing the verdict to that tab's writer from a table.
 * forTabGraded() gives the bare advice; forTab() adds the sub-headline, the tab's name in the
 * promotion key and the artist's marker, all of which depend on what the writer filled in. Missing
 * references are treated as if nothing had been measured.
 */
#include "grading/advice/Advice.h"

#include "grading/advice/Promotion.h"
#include "grading/advice/Subhead.h"
#include "grading/advice/tabs/Tabs.h"
#include "grading/LetterCase.h"
#include "grading/WidthPercent.h"

namespace
{
using namespace wording;

struct TabWriter
{
    void (*write) (TabAdvice&, const Context&);
    Product product;
};

/** By TabId. */
constexpr std::array<TabWriter, tabs::count> writers { {
    { adviseOnTone, Product::lumbra },
    { adviseOnDynamics, Product::stovik },
    { adviseOnLevel, Product::halvenn },
    { adviseOnRecording, Product::halvenn },
    { adviseOnWidth, Product::stovik },
    { adviseOnSpace, Product::stovik },
    { adviseOnEsses, Product::lumbra },
} };

// Sets the marker only if the tab has a gauge and the artist has a median for the gauge's metric;
// otherwise the advice stays as it was.
void markArtist (TabAdvice& advice, const HitStrands::Artist& artist)
{
    if (! advice.hasGauge || advice.metricKey.isEmpty())
        return;

    if (const auto* metric = artist.findMetric (advice.metricKey))
    {
        advice.hasArtistMarker = true;
        advice.artistName = artist.name;
        // The marker has to be on the gauge's own scale. A width gauge shows percent, so a median
        // of 0 dB side-to-mid lands at 100; other gauges only shift the median by an offset.
        advice.artistMarker =
            advice.widthPercent ? widthPercent (metric->median) : advice.artistOffset + metric->median;
    }
}
} // namespace

juce::String laneLabelFor (const Lane* lane)
{
    if (lane == nullptr || ! lane->key.startsWith (laneKeys::genrePrefix))
        return "hits";

    // These names keep their capitals in running text, whereas "Pop" becomes "pop hits".
    const auto keepsCapitals = lane->display == "R&B" || lane->display == "Latin";
    return (keepsCapitals ? lane->display : letters::lowerCase (lane->display)) + " hits";
}

TabAdvice Advice::forTabGraded (TabId tab, const LaneVerdict& verdict, const LaneReferences& references,
                                const juce::String& laneName, bool sidechainExpected)
{
    TabAdvice advice;

    if (tabs::index (tab) < writers.size())
    {
        static const LaneVerdict nothingMeasured;
        const auto& writer = writers[tabs::index (tab)];

        // Comes before the writer, because promo() overwrites the pitch and would undo a more
        // specific line.
        promo (advice, writer.product);
        writer.write (advice,
                      { references.isComplete() ? verdict : nothingMeasured, references, laneName, sidechainExpected });
    }

    // A fallback only: a detail that the writer supplied is kept.
    if (advice.state == State::Listening && advice.detail.isEmpty())
        advice.detail = "Needs a few seconds of singing to measure.";

    return advice;
}

TabAdvice Advice::forTab (TabId tab, const LaneVerdict& verdict, const LaneReferences& references,
                          const juce::String& laneName, bool sidechainExpected, const HitStrands::Artist* artist)
{
    auto advice = forTabGraded (tab, verdict, references, laneName, sidechainExpected);
    // Reads the finished state, gauge and headline, so the writer must have run.
    advice.subhead = subheadFor (tab, advice, laneName);
    nameTabInPromoKey (advice, tab);

    if (artist != nullptr)
        markArtist (advice, *artist);

    return advice;
}
