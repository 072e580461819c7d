#pragma once

#include <juce_core/juce_core.h>

#include <utility>

/** A value that is cheap to copy, handed between threads whole under a spin lock. Not for the audio thread. */
template <typename Value>
class Guarded
{
public:
    Value load() const
    {
        const juce::SpinLock::ScopedLockType locked (lock);
        return value;
    }

    /** The old value is destroyed after the lock is released, so readers never spin on a deallocation. */
    void store (Value newValue)
    {
        const juce::SpinLock::ScopedLockType locked (lock);
        std::swap (value, newValue);
    }

private:
    juce::SpinLock lock;
    Value value {};
};
