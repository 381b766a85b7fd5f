#pragma once

#include "engine/scene/Node.h"

class Popup;

/// On the modal backdrop: Escape closes the modal popup on top and the "Validation" input confirms it, through
/// the popup's own buttons.
class ModalPanel final : public engine::Component {
public:
    void CloseCurrentModalPopup();
    void ValidateCurrentModalPopup();

protected:
    void OnFrame() override;

private:
    [[nodiscard]] Popup* CurrentModalPopup() const;
};
