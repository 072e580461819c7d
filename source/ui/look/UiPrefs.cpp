#include "ui/look/UiPrefs.h"

#include "analysis/UserFolder.h"
#include "ui/look/Palette.h"

#include <juce_data_structures/juce_data_structures.h>

namespace
{
/** The file is opened for one read or write at a time: a PropertiesFile owns a timer, which must not be left to
    outlive the message loop when the plug-in is unloaded.
*/
juce::PropertiesFile openFile()
{
    juce::PropertiesFile::Options options;
    options.millisecondsBeforeSaving = -1;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return juce::PropertiesFile (UiPrefs::settingsFile(), options);
}

template <typename Prefs, typename Visitor>
void forEachKey (Prefs& prefs, Visitor visit)
{
    visit ("tips", prefs.tips);
    visit ("hoverHelp", prefs.hoverHelp);
    visit ("vazar", prefs.vazar);
    visit ("legends", prefs.legends);
    visit ("palette", prefs.palette);
    visit ("textSize", prefs.textSize);
    visit ("tourDone", prefs.tourDone);
    visit ("useSeconds", prefs.useSeconds);
    visit ("useDay", prefs.useDay);
    visit ("useDaySeconds", prefs.useDaySeconds);
    visit ("useDays", prefs.useDays);
    visit ("rateAsks", prefs.rateAsks);
    visit ("rated", prefs.rated);
}

struct Reader
{
    const juce::PropertySet& file;

    void operator() (const char* key, bool& field) const { field = file.getBoolValue (key, field); }
    void operator() (const char* key, int& field) const { field = file.getIntValue (key, field); }
    void operator() (const char* key, double& field) const { field = file.getDoubleValue (key, field); }
    void operator() (const char* key, juce::String& field) const { field = file.getValue (key, field); }
};

/** The maker's other products wrote to the shared file too; only ours has this key. */
bool holdsOurSettings (const juce::File& file)
{
    return file.loadFileAsString().contains ("\"hoverHelp\"");
}
} // namespace

UiPrefs& UiPrefs::get()
{
    static UiPrefs prefs;
    return prefs;
}

UiPrefs::UiPrefs()
{
    const auto file = openFile();
    forEachKey (*this, Reader { file });
    textSize = std::clamp (textSize, 0, textSizeCount - 1);
}

void UiPrefs::save() const
{
    auto file = openFile();

    // The framework would replace a read-only file where it can, and stall the window with retries where it can't.
    if (file.getFile().existsAsFile() && ! file.getFile().hasWriteAccess())
        return;

    forEachKey (*this, [&file] (const char* key, const auto& field) { file.setValue (key, juce::var (field)); });
    file.save();
    file.setNeedsToBeSaved (false); // or a failed save is tried again on closing
}

juce::File UiPrefs::settingsFile()
{
    auto current = userFolder::product().getChildFile ("Auralyx.settings");
    const auto legacy = userFolder::maker().getChildFile ("zelvra.settings");

    if (! current.existsAsFile() && holdsOurSettings (legacy) && userFolder::product().createDirectory())
        legacy.moveFileTo (current);

    return current;
}

int UiPrefs::paletteIndex() const
{
    return clampPaletteIndex (palette);
}
