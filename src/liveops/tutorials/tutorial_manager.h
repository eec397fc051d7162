#pragma once

#include <array>
#include <cstdint>

#include "level/clock/frame_dependent.h"

namespace redoubt {

class Button;
class CameraController;
class HandTutorial;
class Image;
class PowerUpTimer;
class TopRightButtons;
class TurretCell;

/// The scripted lesson of the first level on the older tutorial branch: fifteen steps, some started by the clock of the
/// match or by its money, the others by the step's own button. A step that waits for the player holds the match still.
/// Once it is through, the player record says so and it never comes again.
class TutorialManager : public FrameDependent {
public:
    static inline Ref<TutorialManager> Instance;

    bool IsInTutorial = false;
    /// The next step, from 1; 16 once all are done.
    uint8_t StepIndex = 1;

    /// The step buttons' work.
    void Step2();
    void Step3();
    void Step5();
    void Step6();
    void Step8();
    void Step9();
    void Step11();
    void Step13();
    void Step15();

    /// The pause menu has resumed the match; a step that holds it stops it again.
    void ResumeBtn();
    void SetCoverUi(bool shown);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStart() override;
    void FrameUpdate() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    /// A step button that stands over something of the board or the interface, by its tutorial id.
    struct Anchor {
        Ref<Object> button;
        std::string target;

        void Describe(Fields& fields);
    };

    void Step1();
    void Step4();
    void Step7();
    void Step10();
    void Step12();
    void Step14();

    void moneyChange(int amount) { money = amount; }
    void Pause();
    void Release();
    /// Shows the hand where the step button stands, and opens the cover there.
    void PointAt(const Ref<Object>& button);
    /// The radius is a share of the screen's height.
    void OpenCoverAt(const Ref<Object>& button, float radius = 0.09f);
    /// Shows a step's text and its button, and points at the button.
    void Ask(const Ref<Object>& button, const Ref<Object>& text);
    /// The cover goes over the interface and the match stands still until the step's tap.
    void Hold();
    /// Shows a step's text and lets the match and the interface go on while it reads.
    void LetGo(const Ref<Object>& text);
    void PlaceButtons();
    /// The cells' menus and the camera take the player's input again.
    void GiveBackInput();

    float _timer = 0;
    int money = 0;
    bool _isStop = false;
    bool _once = false;
    Ref<TurretCell> turret;

    /// The level that hosts it.
    std::string level;
    Ref<Object> Title, CoverUi, CoverSprite, Resume;
    Ref<Object> step1, step2, step3, step4, step5, step6, step7, step8, step9, step10, step11, step12, step13, step14;
    Ref<Object> step1Btn, step2Btn, step4Btn, step5Btn, step7Btn, step8Btn, step10Btn, step12Btn, step14Btn;
    std::vector<Anchor> anchors;
    /// Where a level lays an image over the cells' menus, it lets taps through during the lesson.
    OptionalRef<Image> coverContextMenu;
    Ref<HandTutorial> hand;

    Ref<CameraController> cameraController;
    Ref<TopRightButtons> topRight;
    Ref<Button> teleportButton, mineButton;
    Ref<PowerUpTimer> _teleportTimer;
};

}  // namespace redoubt
