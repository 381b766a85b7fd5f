#pragma once

/// The named messages that the game broadcasts down the active tree (Node::Broadcast). A component receives one by
/// deriving from its interface; nothing is looked up by name at run time.
struct ViewMessages {
    virtual ~ViewMessages() = default;
    /// The screen that holds this has just been entered.
    virtual void LoadView() {}
    /// The screen that holds this is being left.
    virtual void UnloadView() {}
};

struct PopupEnabledMessage {
    virtual ~PopupEnabledMessage() = default;
    /// A popup at or above this has just been enabled.
    virtual void PopupEnabled() = 0;
};

struct QualityChangeMessage {
    virtual ~QualityChangeMessage() = default;
    /// The options changed the quality level.
    virtual void QualityChange() = 0;
};
