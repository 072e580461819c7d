#include "ui/editor/popups/Popup.h"

void Popup::show (std::unique_ptr<juce::Component> panel, float zoom, const juce::Component& control,
                  juce::Rectangle<int> area)
{
    close();

    anchor = &control;
    anchorArea = area;
    content = std::make_unique<ScaledCallout> (std::move (panel), zoom);
    box = std::make_unique<juce::CallOutBox> (*content, window.getLocalArea (anchor, anchorArea), &window);
    layOut();

    // The box exists only for as long as this does.
    const auto onDismissed = [this, shown = juce::Component::SafePointer (box.get())] (int)
    {
        if (shown != nullptr)
            close();
    };

    box->enterModalState (true, juce::ModalCallbackFunction::create (onDismissed));
}

void Popup::layOut()
{
    if (box == nullptr)
        return;

    // Given the whole window, the framework lays a box over a control that is close to the window's edge.
    const auto target = window.getLocalArea (anchor, anchorArea);
    box->updatePosition (target, window.getLocalBounds().withTop (target.getCentreY()));
}

void Popup::close()
{
    box.reset();
    content.reset();
}
