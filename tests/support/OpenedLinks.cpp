/*
 * Keeps the addresses handed to the link opener in one shared list, which takeOpenedLinks()
 * returns and empties.
 */
#include "support/OpenedLinks.h"

#include "ui/look/Links.h"

namespace test
{
namespace
{
std::vector<std::string> opened;
} // namespace

void recordOpenedLinks()
{
    links::setOpener ([] (const juce::String& address) { opened.push_back (address.toStdString()); });
}

std::vector<std::string> takeOpenedLinks()
{
    return std::exchange (opened, {});
}
} // namespace test
