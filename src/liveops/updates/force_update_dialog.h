#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;
class Label;

/// Leads to the newer version in the store. It holds the match while it shows.
class ForceUpdateDialog : public UIScreen {
public:
    /// Once forced it stays so: nothing closes it, and no notice takes its place.
    void Init(bool isForce, int rewardAmount);
    bool IsForced() const { return _isForce; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { PauseMatch("force-update"); }
    void HandleBackButtonPressed() override { OnResumeClicked(); }

private:
    void OnUpdateClicked();
    void OnResumeClicked();

    Ref<Object> _forceText;
    Ref<Object> _noticeText;
    Ref<Label> _rewardText;
    Ref<Button> _update;
    Ref<Button> _closeButton;
    bool _isForce = false;
};

/// Thanks the player for having updated.
class ForceUpdateRewardDialog : public UIScreen {
public:
    void Init(int rewardAmount);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<Label> _rewardText;
    Ref<Button> _collect;
};

}  // namespace redoubt
