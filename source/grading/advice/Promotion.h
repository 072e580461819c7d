#pragma once

#include "grading/advice/TabAdvice.h"
#include "grading/TabId.h"

namespace wording
{
/** The sibling products. */
enum class Product
{
    lumbra,  ///< tone
    halvenn, ///< level riding
    stovik   ///< dynamics
};

/** Promotes a product with its general pitch. */
void promo (TabAdvice& advice, Product product);

/** Replaces the pitch with one about the problem at hand. */
void setPromoLine (TabAdvice& advice, const juce::String& line);

/** "auralyx-lumbra" becomes "auralyx-tone-lumbra", so that the web site knows which tab a visitor came from. */
void nameTabInPromoKey (TabAdvice& advice, TabId tab);
} // namespace wording
