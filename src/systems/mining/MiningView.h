#pragma once

#include <string>

#include "core/Enums.h"
#include "engine/scene/Node.h"

class IHasResources;
class Popup;
class PopupMining;

/// The launch of a probe from orbit or of the drill from the ground (one kind, two configurations): it checks that
/// the body has something to take and that the tool works, asks the depth, burns one fuel a level and opens the
/// screen of what was found. The panel of the screen that asked is put away meanwhile and comes back whenever the
/// launch is given up.
class MiningView final : public engine::Component {
public:
    struct Config {
        TechnologyType Technology = TechnologyType::HydrogenProbe;
        /// The probe sound, or else the drill's.
        bool Probe = true;
    } config;

    struct UI {
        engine::Ref<PopupMining> Popup;
    } ui;

    static inline engine::Ref<MiningView> ProbeView, DrillView;

    /// Builds the probe's and the drill's popups under the canvas and publishes both views.
    static void Build(engine::Node& canvas);

    /// Opens the depth popup for the selected body; `panel`, when given, is hidden until the launch is over or
    /// given up.
    void ShowPopup(Popup* panel);
    /// The launch button: burns the depth in fuel and opens the find.
    void Launch();
    /// The popup's close button: the panel comes back.
    void HidePopup();
    /// Shows the remembered panel, when any, and forgets it.
    void ShowPanel();

private:
    /// The selected body as a stock; the drill only takes planets.
    [[nodiscard]] IHasResources* SelectedStock() const;
    void ApplyLaunch(int depth);

    engine::Ref<::Popup> _panel;
};
