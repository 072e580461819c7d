# The BinaryData table. The order is that of BinaryData::namedResourceList.

set(resources
    data/lanes_corrected.json
    data/lanes_register_corrected.json
    data/hit_strands.bin
    data/artist_reference.json
    data/crest_reference.json
    data/vocal_level_reference.json
    data/wse_reference.json
    data/eq_reference.json
    pictures/qorvAudioLockup.svg
    fonts/SpaceGrotesk-Regular.ttf
    fonts/SpaceGrotesk-Bold.ttf
    fonts/Syne-Bold.ttf
    fonts/Syne-ExtraBold.ttf
    pictures/score_seat.png
    pictures/slot_v.png
    pictures/slot_h.png
    pictures/lumbra_still.jpg
    pictures/halvenn_still.jpg
    pictures/stovik_still.jpg
    pictures/lumbra_film.jpg
    pictures/halvenn_film.jpg
    pictures/stovik_film.jpg)

list(TRANSFORM resources PREPEND "${PROJECT_SOURCE_DIR}/resources/")
juce_add_binary_data(auralyx_resources SOURCES ${resources})
