#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** Wraps XML text as a saved-state block: signature, length, text, zero byte. */
juce::MemoryBlock stateBlock (const std::string& xml);

/** An endless, repeatable series of damaged saved states. Many still parse, and carry absurd values. */
class StateMutator
{
public:
    explicit StateMutator (juce::int64 seed = 1) : random (seed) {}

    /** The block is exactly as large as its contents, so that a sanitizer sees any read past its end. */
    juce::MemoryBlock next();

private:
    void replaceValue (std::string& xml);
    void damageText (std::string& xml);
    void damageWrapper (juce::MemoryBlock& block);
    size_t below (size_t limit) { return limit == 0 ? 0 : (size_t) random.nextInt ((int) limit); }

    juce::Random random;
};
} // namespace test
