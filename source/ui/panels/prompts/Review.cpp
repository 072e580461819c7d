#include "ui/panels/prompts/Review.h"

#include "ui/look/Links.h"
#include "ui/look/UiPrefs.h"

// Adds ?rating=4 for four stars, and sets the flag without waiting for the page.
void review::openPage (const char* slug, int stars)
{
    links::open (links::go (slug) + (stars > 0 ? "?rating=" + juce::String (stars) : juce::String()));

    auto& prefs = UiPrefs::get();
    prefs.rated = true;
    prefs.save();
}
