/*
 * Fills in the promotion fields of an advice from a fixed table. promo() sets the general pitch,
 * after which setPromoLine() may replace its sentence and nameTabInPromoKey() may extend its key.
 */
#include "grading/advice/Promotion.h"

namespace wording
{
namespace
{
struct Pitch
{
    const char* name;
    const char* key;
    const char* line;
};

/** By Product. */
constexpr std::array<Pitch, 3> pitches { {
    { "Lumbra", "auralyx-lumbra", "Move your tone into the lane automatically" },
    { "Halvenn", "auralyx-halvenn", "Hold your level automatically" },
    { "Stovik", "auralyx-stovik", "Land in the hit pocket automatically" },
} };
} // namespace

void promo (TabAdvice& advice, Product product)
{
    // Indexed by the enum's value, so the table must keep the order of Product.
    const auto& pitch = pitches[static_cast<std::size_t> (product)];
    advice.promoLine = pitch.line;
    advice.productName = pitch.name;
    advice.promoKey = pitch.key;
    advice.productName2 = pitch.name;
}

void setPromoLine (TabAdvice& advice, const juce::String& line)
{
    advice.promoLine = line;
    advice.promoSpecific = true;
}

void nameTabInPromoKey (TabAdvice& advice, TabId tab)
{
    const juce::String prefix = "auralyx-";

    // The result still starts with the prefix, so a second call would insert the tab again; call
    // it once after promo().
    if (advice.promoKey.startsWith (prefix))
        advice.promoKey = prefix + tabs::slug (tab) + "-" + advice.promoKey.substring (prefix.length());
}
} // namespace wording
