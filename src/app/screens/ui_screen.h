#pragma once

#include <functional>
#include <string>

#include "app/screens/screen_ids.h"
#include "engine/scene/component.h"

namespace redoubt {

/// The base of every screen and dialog; `BasicDialog` is one to copy. Its template is data/screens/**/ID.yaml.
///
/// A screen is made when it is first opened and is kept for good, so connect its buttons in `OnCreated` and set what it
/// shows each time it opens. It is active from the start of its "Open" clip to the end of its "Close" clip.
class UIScreen : public Component {
public:
    using Callback = std::function<void(ScreenIds)>;

    /// The id that it was opened under, so one class can serve several.
    ScreenIds ScreenId() const { return _screenId; }
    /// From the end of the opening animation to the end of the closing one.
    bool IsShow() const { return _isShow; }
    /// While its closing animation runs. It takes no taps then.
    bool IsClosing() const { return _isClosing; }

    /// The same as `UIManager::ClosePanel(ScreenId())`.
    void Close();

    /// A screen holds the match: the playback factor, and what the hold lasts as long as. The match's clock listens.
    static Signal<const std::string&, Owner>& OnMatchHeld();

    /// The back key, while this is the top screen. It closes the screen; one whose close button does more than that
    /// overrides this to do the same.
    virtual void HandleBackButtonPressed() { Close(); }

protected:
    /// Holds the match under that playback factor until the screen is gone, however it is closed. Call it while the
    /// screen is active, usually in `OnActivated`.
    void PauseMatch(const std::string& factor);

    /// Each time it is opened, also when it is open already. It is active and in its layer.
    virtual void Initialize() {}
    virtual void OnShowFinished() {}
    /// However it is closed, as the closing animation begins.
    virtual void OnCloseStarted() {}
    /// After it has been deactivated.
    virtual void OnCloseFinished() {}

private:
    friend class UISystem;

    void PlaceIn(Ref<Object> layer);
    void BeginShow(Callback onShowFinished);
    void BeginClose();
    void FinishClose();
    void SetClosing(bool closing);
    /// Answers the length of the clip.
    float Animate(const char* trigger);

    ScreenIds _screenId = ScreenIds::UISplashScreen;
    Task _transition;
    bool _isShow = false;
    bool _isClosing = false;
};

/// What `UIManager::ShowGameOverBanner` asks of the defeat screen that it has opened.
class IUIGameOverBanner {
public:
    virtual ~IUIGameOverBanner() = default;
    virtual void Show() = 0;
};

/// What `UIManager::ShowVictoryBanner` asks of the victory screen that it has opened.
class IUIVictoryBanner {
public:
    virtual ~IUIVictoryBanner() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace redoubt
