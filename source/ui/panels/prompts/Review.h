#pragma once

/** The maker's review page. Message thread only. */
namespace review
{
constexpr auto askSlug = "auralyx-review-ask";           ///< from the rating card
constexpr auto settingsSlug = "auralyx-review-settings"; ///< from the settings panel

/** Opens it in the browser, with the stars if there are any, and saves that the user has rated. */
void openPage (const char* slug, int stars = 0);
} // namespace review
