/*
 * Clicks, drags and renders the small prompts in a test window and checks what they report and how
 * they look. Prompted puts a toast or rating card into a panel of its own size, and the tests
 * collect the callbacks as strings in calls. Time moves only through Animation::advanceAll() and
 * finishAll(), so fades can be checked tick by tick. The last two tests need no panel: one covers
 * the review links and the saved rating, the other the box marked in the start hint.
 */
#include "support/OpenedLinks.h"
#include "support/Pictures.h"
#include "support/Window.h"
#include "ui/look/Links.h"
#include "ui/look/Palette.h"
#include "ui/look/UiPrefs.h"
#include "ui/panels/prompts/ModeToast.h"
#include "ui/panels/prompts/RatingCard.h"
#include "ui/panels/prompts/Review.h"
#include "ui/panels/prompts/StartHint.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;

/** A prompt as the hidden child of a panel of its own size. */
template <typename Prompt, int width>
struct Prompted : testing::Test
{
    struct Panel : juce::Component
    {
        explicit Panel (Prompt& child)
        {
            setSize (width, 54);
            child.setSize (width, 54);
            addChildComponent (child);
        }
    };

    // The order matters: the panel takes the prompt and the window takes the panel, so each must
    // exist before the next and outlive it.
    Prompt prompt;
    Panel panel { prompt };
    test::Window window { panel };
    std::vector<std::string> calls;
};

using Toast = Prompted<ModeToast, 480>;
using Rating = Prompted<RatingCard, 452>;

TEST_F (Toast, FadesInAndOutAndKeepsItsTextMeanwhile)
{
    EXPECT_FALSE (prompt.isVisible());
    prompt.show (NoteKind::rawTake);
    // Fading in takes 12 ticks and fading out 10, so each check is made one tick before the end
    // and again on it.
    Animation::advanceAll (11);
    EXPECT_THAT (prompt.getAlpha(), testing::AllOf (testing::Gt (0.9f), testing::Lt (1.0f)));
    Animation::advanceAll (1);
    EXPECT_EQ (prompt.getAlpha(), 1.0f);

    prompt.show (NoteKind::none);
    Animation::advanceAll (9);
    EXPECT_TRUE (prompt.isVisible());
    EXPECT_EQ (prompt.getKind(), NoteKind::rawTake);
    Animation::advanceAll (1);
    EXPECT_FALSE (prompt.isVisible());

    // Hiding in the middle of a fade must also stop the fade, or finishAll() would bring the toast
    // back.
    prompt.show (NoteKind::fullMix);
    Animation::advanceAll (3);
    prompt.hideAtOnce();
    Animation::finishAll();
    EXPECT_FALSE (prompt.isVisible());
    EXPECT_EQ (prompt.getAlpha(), 0.0f);
}

TEST_F (Toast, ItsButtonAsksForTheOtherModeAndAFullMixHasNone)
{
    prompt.onAction = [this] (bool rawMode) { calls.push_back (rawMode ? "RAW" : "PROCESSED"); };
    prompt.onClose = [this] { calls.push_back ("close"); };

    for (const auto kind : { NoteKind::rawTake, NoteKind::finishedVocal, NoteKind::fullMix })
    {
        prompt.show (kind);
        window.click ({ 445.0f, 25.0f });
        window.click ({ 100.0f, 25.0f });
        // A press on the text that is released over the buttons must not count as a click on them.
        window.drag ({ 100.0f, 25.0f }, { 460.0f, 25.0f });
    }

    // The full mix is still up here. It ignored 445 in the loop, so the close button starts
    // between there and 446.
    window.click ({ 446.0f, 25.0f });
    EXPECT_THAT (calls, ElementsAre ("RAW", "PROCESSED", "close"));
}

TEST_F (Rating, AStarOrNotNowAnswersAndSendsTheCardAway)
{
    prompt.onRate = [this] (int stars) { calls.push_back (std::to_string (stars)); };

    // The stars are 24 pixels apart, so these are the first, third and fifth, and then "not now",
    // which hides the card without calling onRate.
    for (const auto x : { 262.0f, 310.0f, 358.0f, 410.0f })
    {
        prompt.show();
        window.click ({ 100.0f, 25.0f });
        window.drag ({ 100.0f, 25.0f }, { x, 25.0f });
        Animation::finishAll();
        EXPECT_TRUE (prompt.isVisible());

        window.click ({ x, 25.0f });
        Animation::finishAll();
        EXPECT_FALSE (prompt.isVisible());
    }

    EXPECT_THAT (calls, ElementsAre ("1", "3", "5"));
}

TEST_F (Rating, StarsLightUpAsFarAsThePointer)
{
    const auto litStars = [this]
    {
        return test::findPixels (test::render (panel), { 240, 0, 212, 54 }, colour (Role::highlight).brighter (0.25f),
                                 2)
            .bounds;
    };

    prompt.show();
    Animation::finishAll();
    // The pointer is on the third star. Lit pixels should run from about 7 left of the first
    // star's centre at 262 to 7 right of the third's at 310, which gives 255 and 317.
    window.moveTo ({ 310.0f, 25.0f });
    EXPECT_NEAR (litStars().getX(), 255, 3);
    EXPECT_NEAR (litStars().getRight(), 317, 3);

    window.leave();
    EXPECT_TRUE (litStars().isEmpty());
}

TEST (Review, OpensThePageAndRemembersThatTheUserRated)
{
    // Saved as false first, so that a rating left by an earlier run cannot make the last check
    // pass.
    UiPrefs::get().rated = false;
    UiPrefs::get().save();

    review::openPage (review::askSlug, 3);
    review::openPage (review::settingsSlug);

    const auto site = links::site().toStdString();
    EXPECT_THAT (test::takeOpenedLinks(),
                 ElementsAre (site + "/go/auralyx-review-ask?rating=3", site + "/go/auralyx-review-settings"));
    EXPECT_TRUE (UiPrefs().rated) << "as the next process reads it";
}

TEST (StartHint, MarksThePlugInsPlaceInTheChainForTheMode)
{
    StartHint hint;
    hint.setSize (792, 364);

    // Only the top 170 rows are searched, so highlight colour further down does not widen the box.
    const auto markedBox = [&hint] {
        return test::findPixels (test::render (hint), { 0, 0, 792, 170 }, colour (Role::highlight)).bounds;
    };

    EXPECT_EQ (markedBox(), juce::Rectangle (480, 125, 124, 34));
    hint.setRaw (true);
    EXPECT_EQ (markedBox(), juce::Rectangle (334, 125, 124, 34));
}
} // namespace
