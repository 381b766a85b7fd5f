#pragma once

#include <memory>
#include <vector>

#include "core/Enums.h"
#include "engine/scene/Node.h"

namespace engine {
class Texture;
}

/// On a picture that has writing in it: shows the version drawn for the current language, or the default one.
class LocalizedLogo final : public engine::Component {
public:
    struct LogoLang {
        Language lang;
        std::shared_ptr<engine::Texture> logo;
    };

    std::shared_ptr<engine::Texture> defaultLogo;
    std::vector<LogoLang> LocalizedLogos;

    void RefreshLanguage();

protected:
    void OnWake() override { RefreshLanguage(); }
};
