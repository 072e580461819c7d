/*
 * Keeps one static table of products with their embedded stills and films. The lookups differ:
 * find needs the exact name and gives a pointer into the table, which stays valid, while accentFor
 * looks for a product's name inside a longer text.
 */
#include "ui/displays/promotion/Products.h"

#include "ui/look/Palette.h"

#include <BinaryData.h>

namespace products
{
namespace
{
const std::array<Product, 3>& all()
{
    using namespace BinaryData;

    // clang-format off
    static const std::array<Product, 3> table { {
        { "Lumbra",  0xff6fe8ca, { lumbra_still_jpg,  lumbra_still_jpgSize },  { lumbra_film_jpg,  lumbra_film_jpgSize } },
        { "Halvenn", 0xff5bc4d4, { halvenn_still_jpg, halvenn_still_jpgSize }, { halvenn_film_jpg, halvenn_film_jpgSize } },
        { "Stovik",  0xffffa24c, { stovik_still_jpg,  stovik_still_jpgSize },  { stovik_film_jpg,  stovik_film_jpgSize } },
    } };
    // clang-format on

    return table;
}
} // namespace

const Product* find (const juce::String& name)
{
    for (const auto& product : all())
        if (name == product.name)
            return &product;

    return nullptr;
}

juce::Colour accentFor (const juce::String& name)
{
    // The first table entry whose name occurs in the text wins: "Get Stovik" gives 0xffffa24c. The
    // match is case-sensitive.
    for (const auto& product : all())
        if (name.contains (product.name))
            return juce::Colour (product.accent);

    return colour (Role::highlight);
}
} // namespace products
