/*
 * Draws the artwork pictures and writes them into the folder named on the command line. main()
 * checks the argument, savePictures() draws one picture after another, and save() encodes and
 * writes each. The first failure stops the run and becomes the exit code.
 */
#include "Promotion.h"
#include "Relief.h"

#include <iostream>

namespace
{
constexpr float jpegQuality = 0.92f;

// The file's extension picks the format: PNG for .png, JPEG for anything else.
bool encode (const juce::Image& image, const juce::File& file, juce::OutputStream& out)
{
    if (file.hasFileExtension ("png"))
        return juce::PNGImageFormat().writeImageToStream (image, out);

    juce::JPEGImageFormat jpeg;
    jpeg.setQuality (jpegQuality);
    return jpeg.writeImageToStream (image, out);
}

bool save (const juce::Image& image, const juce::File& file)
{
    // Encoding goes to memory first, so a picture that fails to encode leaves an existing file
    // untouched.
    juce::MemoryOutputStream bytes;

    if (encode (image, file, bytes) && file.getParentDirectory().createDirectory().wasOk()
        && file.replaceWithData (bytes.getData(), bytes.getDataSize()))
        return true;

    std::cerr << "auralyx-artwork: cannot write " << file.getFullPathName() << '\n';
    return false;
}

bool savePictures (const juce::File& folder)
{
    const auto savePromotion = [&folder] (const artwork::Product& product)
    {
        const juce::String stem (product.fileStem);
        return save (artwork::drawStill (product), folder.getChildFile (stem + "_still.jpg"))
               && save (artwork::drawFilm (product), folder.getChildFile (stem + "_film.jpg"));
    };

    // Each && stops at the first failure, but pictures already written stay in the folder.
    return save (artwork::drawDialSeat(), folder.getChildFile ("score_seat.png"))
           && save (artwork::drawHorizontalSlot(), folder.getChildFile ("slot_h.png"))
           && save (artwork::drawVerticalSlot(), folder.getChildFile ("slot_v.png"))
           && std::all_of (artwork::products.begin(), artwork::products.end(), savePromotion);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '-')
    {
        std::cerr << "Usage: auralyx-artwork OUT_DIR\n"
                     "Draws the dial seat, the slots and the promotion stills and films of resources/pictures.\n";
        return 2;
    }

    // A relative path starts from the working directory, and an absolute one is used as it is.
    return savePictures (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1]))) ? 0
                                                                                                                   : 1;
}
