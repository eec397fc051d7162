#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// The card that opens a season's story. It stands outside the stack of screens, and destroys itself when it has left.
class StorySeasonIntro : public Component {
public:
    /// The seasons that were introduced in this run.
    static inline std::vector<int> Displayed;
    static inline bool IsShowing = false;

    static Ref<StorySeasonIntro> Create();
    /// The number in the keys of the texts of the season at that index.
    static int StoryNumber(int season, bool isAlternativeOrder);

    /// The callback runs when the player goes on. At the first launch the card hides the menu, and waits for the
    /// splash.
    Task Init(int season, std::function<void()> callback, bool isFirstLaunch);
    void Skip();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { IsShowing = true; }
    void OnDeactivated() override { IsShowing = false; }

private:
    Task OnAnimEnd();

    Ref<Label> _title;
    Ref<Label> _desc;
    Ref<Image> _illustration;
    Ref<Button> _btn;
    Ref<Object> _backgroundImage;
    Ref<Object> _dimImage;
    Ref<Object> _content;
    bool _isFirstLaunch = false;
};

}  // namespace redoubt
