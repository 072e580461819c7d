/*
 * Feeds hand-made loudness data to the level display and checks the outcome in rendered pictures
 * and in the tips under given points. The fixture holds one consistent verdict, a steady history
 * and the hit ranges; a test changes what it needs and calls feed() before it looks. Redraws of
 * the card are watched through ensureLayers(), which returns true after a change and false when
 * nothing has changed since. The sidechain messages and the level series are tested directly,
 * without the fixture.
 */
#include "ui/displays/level/LevelDisplay.h"
#include "ui/displays/DisplayFixture.h"

namespace
{
/** A vocal at -20 LUFS over a beat at -16: the top is -6 dB. */
struct LevelDisplayTest : test::DisplayFixture<LevelDisplay>
{
    LevelDisplayTest()
    {
        // Against the beat at -16 this range runs from -17.5 to -13 LUFS. The vocal at -20 lies
        // below it, which is why its tip says "quieter than the hits".
        setHits (metricKeys::levelVsBeat, -1.5f, 3.0f);

        for (const auto* key : metricKeys::relativeMasking)
            setHits (key, -2.0f, 6.0f);

        fillHistory ({ .loudness = -20.0f, .beatLoudness = -16.0f, .loud = true, .hasBeat = true });
        sidechainPresent = verdict.beatPresent = verdict.levelValid = verdict.vsBeatValid = verdict.maskingValid = true;
        verdict.vocalLoudness = -20.0f;
        // Must agree with the loudness values above: -20 minus -16 is -4. The verdict is filled by
        // hand, so nothing here derives one from the other.
        verdict.vocalVsBeatDb = -4.0f;
        verdict.bandReferenceDb = 1.0f;
        verdict.bandRelDb.fill (1.0f);
        verdict.bandStatus.fill (BandStatus::inside);
    }

    // Maps loudness to a pixel row: 30 dB fill 340 pixels downward from -6 LUFS. For example, -20
    // gives 340 * 14 / 30, about 158.7. A change to the plot's height or scale has to be repeated
    // here.
    static float yOf (float lufs) { return 340.0f * (-6.0f - lufs) / 30.0f; }
};

TEST_F (LevelDisplayTest, LinesLieAtTheirLoudnessAndSaySo)
{
    feed();
    EXPECT_NEAR (test::findPixels (test::render (display), { 200, 30, 100, 280 }, colour (Role::marker), 40).centre.y,
                 yOf (-20.0f), 1.0f);

    // The middle of the plot stands for 5.0 s ago, the age that the expected tips quote.
    const auto x = display.plotBounds().getCentreX();
    EXPECT_EQ (tipAt (x, yOf (-20.0f)),
               "!Your vocal: -20.0 LUFS | 5.0 s ago  -  4.0 dB under the beat, quieter than the hits");
    EXPECT_EQ (tipAt (x, yOf (-16.0f)), "The beat: -16.0 LUFS | 5.0 s ago  -  on the sidechain");
    // -14 is 2 dB over the beat: inside the -1.5 to +3 range and clear of both lines, so the range
    // itself answers.
    EXPECT_EQ (tipAt (x, yOf (-14.0f)),
               "Where hit vocals sit: -1.5 to +3.0 dB | Against their beat - your line belongs in here");
}

TEST_F (LevelDisplayTest, ACoveredBandIsRedAndSaysHowFarToDipTheBeat)
{
    const auto bars = display.cardBounds().toNearestInt().withTrimmedBottom (60);
    feed();
    // The baseline: with each band at 1 dB no bar is red, so red pixels found later come from the
    // band changed below.
    EXPECT_EQ (pixelsOf (colour (Role::alert), bars).count, 0);

    verdict.bandRelDb[5] = -3.0f;
    verdict.bandStatus[5] = BandStatus::under;
    feed();
    EXPECT_TRUE (display.ensureLayers (1.0f));

    // Eight seconds of animation in steps of 100 ms let the bar settle before its edges are
    // measured.
    for (double ms = 0.0; ms < 8000.0; ms += 100.0)
        display.advance (ms);

    // The red area tells where the bar is, so the tip is asked for at its lower edge without a
    // fixed position for the band.
    const auto red = pixelsOf (colour (Role::alert), bars).bounds.toFloat();
    EXPECT_EQ (tipAt (red.getCentreX(), red.getBottom()),
               "!PRESENCE (2.3 kHz): you 3.0 dB under the beat | Covered: dip the beat about 6 dB here");
    // Same column but lower down: there the tip explains the band instead of giving its value.
    EXPECT_EQ (tipAt (red.getCentreX(), 300), "PRESENCE (2.3 kHz) | Consonants and bite: vocal minus beat");
}

TEST_F (LevelDisplayTest, WithoutABeatTheCardFollowsTheSidechainStatus)
{
    sidechainPresent = false;
    feed();
    EXPECT_EQ (tipAt (700, 300), "");
    EXPECT_TRUE (display.ensureLayers (1.0f));
    // Nothing changed since the call above, so the layers drawn then are kept.
    EXPECT_FALSE (display.ensureLayers (1.0f));

    // A new status alone makes the card stale; no feed() is needed.
    display.setSidechainStatus (SidechainStatus::silent);
    EXPECT_TRUE (display.ensureLayers (1.0f));
}

TEST (SidechainMessage, SpeaksTheWordsOfEachHost)
{
    using Status = SidechainStatus;

    // Each row pairs a status and a host with a fragment that the message body must contain. The
    // pairs are distinct, which also keeps the picture names below from colliding.
    const std::tuple<Status, Host, const char*> cases[] {
        { Status::silent, Host::proTools, "The Key Input is set" },
        { Status::silent, Host::flStudio, "mapped to inputs 3-4" },
        { Status::silent, Host::logic, "Check the level of the send" },
        { Status::carriesVocal, Host::logic, "With None, Logic sends" },
        { Status::carriesVocal, Host::reaper, "is this vocal, not the beat" },
        { Status::noInput, Host::flStudio, "\n3  FL's gear" },
        { Status::noInput, Host::logic, "Side Chain menu" },
        { Status::noInput, Host::abletonLive, "Audio From" },
        { Status::working, Host::steinberg, "\"Auralyx - Side-Chain\"" },
        { Status::noInput, Host::proTools, "Key Input menu" },
        { Status::noInput, Host::reaper, "channels 3-4" },
        { Status::noInput, Host::studioOne, "Turn on Sidechain" },
        { Status::noInput, Host::bitwig, "sidechain selector" },
        { Status::noInput, Host::garageBand, "GarageBand can't" },
        { Status::noInput, Host::other, "Auralyx's sidechain" },
    };

    // Holds the shared typefaces for the whole loop, so they are not loaded and released again for
    // each message.
    const juce::SharedResourcePointer<VazarTypefaces> typefaces;

    for (const auto& [status, host, words] : cases)
    {
        const auto message = SidechainMessage::of (status, host);
        EXPECT_TRUE (message.body.contains (words)) << words;

        const auto picture = test::render (290, 200, 2.0f, [&] (auto& g) { message.paint (g, { 290.0f, 200.0f }); });
        EXPECT_GT (test::findPixels (picture, colour (Role::text), 40).count, 0);
        test::savePicture (picture, "sidechain-" + juce::String ((int) status) + "-" + juce::String ((int) host));
    }
}

TEST (LevelSeries, BridgesABreathButFadesOverAPauseAndNeverAcrossAGap)
{
    std::vector<FramePoint> points;

    // S is a loud frame and a dot a quiet one. Alpha climbs by 0.2 over the first five frames,
    // stays at 1 through the three dots, then falls by 0.25 over the four dots to 0. Frame 14
    // starts again at 0.2.
    for (const auto frame : std::string_view ("SSSSS...SS....S"))
        points.push_back ({ .loudness = -20.0f, .frameIndex = (int) points.size(), .loud = frame == 'S' });

    // Jumps from index 14 to 40. Although both frames are loud, alpha is 0.2 again and not 0.4,
    // because the indices do not follow on.
    points.push_back ({ .loudness = -30.0f, .frameIndex = 40, .loud = true });
    const LevelSeries series (points);

    EXPECT_THAT (series.vocalAlpha,
                 testing::Pointwise (testing::FloatEq(), { 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                                           0.75f, 0.5f, 0.25f, 0.0f, 0.2f, 0.2f }));
    // The line after the gap starts at its own -30, with nothing mixed in from the -20 before it.
    EXPECT_NEAR (series.vocalLine.back(), -30.0f, 0.001f);
}
} // namespace
