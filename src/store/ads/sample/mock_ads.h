#pragma once

#include <string>

#include "base/signal.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace redoubt::AdSystem {

/// An event with how far something has come, from 0 to 1.
using FloatEvent = Signal<float>;

/// Screens for writing an adapter without a network. Their templates are in ads/mocks.
class MockAd : public Component {
public:
    Signal<> OnClicked;
    Signal<> OnError;
    std::string PlacmentID;

    void OnStart() override { Host().KeepAcrossScenes(); }

protected:
    void Bind(const std::string& placementId, Button& click, Button& error);
    void End(const Signal<>& outcome);
};

class EditorBanner : public MockAd {
public:
    void Init(const std::string& placementId) { Bind(placementId, *btnClick, *btnError); }
    void Describe(Fields& fields) override;

private:
    Ref<Button> btnError, btnClick;
};

class EditorNativeBanner : public MockAd {
public:
    void Init(const std::string& placementId, const Picture& picture, const std::string& url);
    void Describe(Fields& fields) override;

private:
    Ref<Image> image;
    Ref<Button> btnOnClick;
};

class EditorRewardedVideo : public MockAd {
public:
    Signal<> OnFinished;
    Signal<> OnClosed;
    FloatEvent OnPrograss;

    virtual void Init(const std::string& placementId);
    bool isComplete() const { return prograss >= 1; }
    /// A screen plays once; there is nothing to reset.
    void Reset() {}
    void Describe(Fields& fields) override;

private:
    Task Play();

    float duration = 5;
    float curentTime = 0;
    float prograss = 0;
    Ref<Button> btnOpenAd, btnDone, btnCancel, btnError;
    /// A second way to say that it is done, where the template has one.
    OptionalRef<Button> btnFinish;
    Ref<Image> Prograss;
    Ref<Label> txtTimer;
    Ref<Object> finishMessage;
};

class EditorInterstitialVideo : public EditorRewardedVideo {};

}  // namespace redoubt::AdSystem
