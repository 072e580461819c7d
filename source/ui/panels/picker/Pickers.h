#pragma once

#include "ui/panels/picker/ClosestArtists.h"
#include "ui/panels/picker/LanePicker.h"

// The two pickers, filled and sized. Give one its callbacks, wrap it in a ScaledCallout and launch a call-out box.

std::unique_ptr<LanePicker> makeLanePicker (const LaneSet& lanes, int currentLane);

/** It opens on the current lane's genre, if that is a genre lane. */
std::unique_ptr<LanePicker> makeArtistPicker (const LaneSet& lanes, int currentLane, const HitStrands& database,
                                              const juce::String& overlayKey, const std::vector<ArtistMatch>& closest);
