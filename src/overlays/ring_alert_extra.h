#pragma once

#include "app/design_layer.h"

namespace cindrovale {

/// The small modal prompts: the exit prompt, the video prompt and the social links. It builds the
/// one that `AlertIndexEx` names, and hands input back through `RingIndex`.
class RingAlertExtra : public DesignLayer {
public:
    static constexpr int videoPromptTag = 555;

    /// Opens the prompt of that `overlayKind` over a scene that has turned its own input off.
    /// Returns false, and changes nothing, while another prompt is on screen.
    static bool open(Node& scene, int kind);
    static bool isOnScreen(const Node& scene);

    void init() override;
    void onTouchesBegan(const Touch& touch) override;

private:
    struct Choice {
        Sprite* button;
        std::function<void()> act;
    };

    void buildExitPrompt();
    void buildVideoPrompt();
    void buildSocialPanel();
    void addPanel(const char* file, float startScale);
    /// Choices are tested in the order added.
    Sprite* addChoice(const char* file, Vec2 at, std::function<void()> act);

    void stay();
    void leaveLevel();
    void quit();
    void openLink(Sprite& icon, const char* link);
    void closeSocialPanel();
    void someDelayToSet();
    void handBack();
    void TouchStatus(bool on) { touchListener.enabled = on; }

    const int kind = AlertIndexEx;
    Sprite* panelSprite = nullptr;
    Sprite* closeButton = nullptr;
    std::vector<Choice> choices;
};

}  // namespace cindrovale
