// A stand-in for a host: plays a vocal and a beat through the plug-in, with its window or offline.

#include "app/Options.h"
#include "app/Pictures.h"
#include "app/PluginWindow.h"
#include "app/Report.h"
#include "app/ThrowawaySettings.h"
#include "playback/AudioFiles.h"
#include "playback/Offline.h"
#include "playback/ProgressLine.h"
#include "playback/RealTime.h"
#include "support/signals/Song.h"

#include <iostream>

namespace host
{
namespace
{
/** Takes the name that the lane menu shows, or the lane's key, in either case. */
juce::Result selectLane (LaneAudioProcessor& processor, const juce::String& name)
{
    // Gathers the names passed over, so that a failure can list every lane to choose from.
    juce::StringArray known;

    // The loop ends at the first index for which laneAt gives null, so no count of lanes is
    // needed.
    for (int index = 0; const auto* lane = processor.references.laneAt (index); ++index)
    {
        if (name.equalsIgnoreCase (lane->display) || name.equalsIgnoreCase (lane->key))
        {
            processor.selectLane (index);
            return juce::Result::ok();
        }

        known.add (lane->display);
    }

    return juce::Result::fail ("unknown lane " + name.quoted() + "; the lanes are " + known.joinIntoString (", "));
}

juce::Result applySettings (const Options& options, LaneAudioProcessor& processor)
{
    processor.rawMode = options.raw;
    return options.lane ? selectLane (processor, *options.lane) : juce::Result::ok();
}

juce::Result findTake (const Options& options, playback::Take& take)
{
    // Without a vocal the built-in song is played. A beat cannot come alone, since the first file
    // named is taken as the vocal.
    if (options.vocal != juce::File())
        return playback::loadTake (options.vocal, options.beat, take);

    take = signals::song();
    return juce::Result::ok();
}

juce::Result playWithWindow (LaneAudioProcessor& processor, playback::Take take)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    if (editor == nullptr)
        return juce::Result::fail ("the plug-in did not open its window");

    // The order of these two matters: playback is destroyed before the window and its editor, and
    // the processor, owned by the caller, outlives both. The title also has to read take.name
    // before the take is moved away.
    const PluginWindow window (processor.getName() + " - " + take.name, std::move (editor));
    const playback::LivePlayback playing (processor, std::move (take));

    if (! playing.isAudible())
        std::cerr << "There is no audio device, so the take plays in silence.\n";

    // Blocks until PluginWindow::closeButtonPressed stops the loop.
    juce::MessageManager::getInstance()->runDispatchLoop();
    return juce::Result::ok();
}

juce::Result playAndReport (LaneAudioProcessor& processor, const playback::Take& take, const juce::File& picturesFolder)
{
    // Made before playing, so that an unusable folder is reported at once and not after the whole
    // take.
    if (picturesFolder.createDirectory().failed())
        return juce::Result::fail ("cannot make the folder " + picturesFolder.getFullPathName());

    const auto result = playback::playOffline (processor, take, playback::ProgressLine ("Playing " + take.name));
    // Printed before the pictures are written, so the report still comes out if one of them fails.
    std::cout << report (processor, result->verdict).toStdString();

    const auto written = writePictures (processor, picturesFolder);

    if (written.wasOk())
        std::cout << "Pictures of the seven tabs are in " << picturesFolder.getFullPathName().toStdString() << '\n';

    return written;
}

juce::Result run (const juce::StringArray& arguments)
{
    Options options;

    // Parsing and help come before the framework starts, so a mistyped command or a request for
    // help needs no display, settings or processor.
    if (auto result = parseOptions (arguments, options); result.failed())
        return result;

    if (options.help)
    {
        std::cout << usage << '\n';
        return juce::Result::ok();
    }

    std::optional<ThrowawaySettings> settings; // before the framework, whose shut-down may still write settings
    const juce::ScopedJuceInitialiser_GUI framework;
    // Asking whether the desktop is headless needs the framework, which is why the settings are
    // declared above it but filled in below. A headless run goes offline even without --pictures,
    // and then uses the default folder.
    const auto offline = options.picturesFolder != juce::File() || juce::Desktop::getInstance().isHeadless();

    // Has to precede the processor, so that the processor is created with the user folder already
    // redirected.
    if (offline)
        settings.emplace();

    const auto processor = std::make_unique<LaneAudioProcessor>();
    playback::Take take;

    // The lane and raw mode are set before anything plays, so they hold from the first block, and
    // an unknown lane fails before any file is loaded.
    if (auto result = applySettings (options, *processor); result.failed())
        return result;

    if (auto result = findTake (options, take); result.failed())
        return result;

    if (! offline)
        return playWithWindow (*processor, std::move (take));

    const auto folder = options.picturesFolder != juce::File() ? options.picturesFolder : defaultPicturesFolder();
    return playAndReport (*processor, take, folder);
}
} // namespace
} // namespace host

int main (int argc, char** argv)
{
    juce::StringArray arguments;

    // Starts at 1 to leave out the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    const auto result = host::run (arguments);

    // Errors go to the error stream and leave standard output to the report; the exit code tells a
    // calling script the same.
    if (result.failed())
        std::cerr << "auralyx-host: " << result.getErrorMessage().toStdString() << '\n';

    return result.wasOk() ? EXIT_SUCCESS : EXIT_FAILURE;
}
