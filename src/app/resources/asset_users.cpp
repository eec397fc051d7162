// Components that dress a screen with art from the catalogue when it first appears.

#include "app/resources/asset_loader.h"
#include "base/log.h"
#include "engine/ui/image.h"

namespace redoubt {
namespace {

/// The clip that every figure of the catalogue idles with.
constexpr char kIdleClip[] = "animation";

void ShowFigure(AnimatedView& view, const std::string& key) {
    const AnimatedFigure figure = AssetLoader::LoadSkeletalAnimationData(key);
    if (!figure) return;
    view.Show(figure);
    view.SetEnabled(true);
    if (figure->HasClip(kIdleClip)) view.Play(kIdleClip);
}

class ImageUser : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_neededImages); }

    void OnStart() override {
        for (const auto& [key, image] : _neededImages) {
            if (const Picture picture = AssetLoader::LoadSprite(key); picture && image) {
                image->SetPicture(picture);
            } else {
                Log::Warning("Failed to load sprite for key: {}", key);
            }
        }
    }

private:
    struct ImageData {
        std::string catalogueKey;
        Ref<Image> image;

        void Describe(Fields& fields) { FIELDS(catalogueKey, image); }
    };

    std::vector<ImageData> _neededImages;
};

/// Fills several views. One whose figure is missing stays hidden.
class MaterialUser : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_neededImages); }

    void OnStart() override {
        for (const auto& [key, view] : _neededImages) {
            view->SetEnabled(false);
            ShowFigure(*view, key);
        }
    }

private:
    struct SkeletonData {
        std::string catalogueKey;
        Ref<AnimatedView> skeletonView;

        void Describe(Fields& fields) { FIELDS(catalogueKey, skeletonView); }
    };

    std::vector<SkeletonData> _neededImages;
};

/// Fills one view, which keeps what it has if the figure is missing.
class LoadSkeletalAnimation : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_idAnimation, _skeletonView); }
    void OnCreated() override { ShowFigure(*_skeletonView, _idAnimation); }

private:
    std::string _idAnimation;
    Ref<AnimatedView> _skeletonView;
};

REGISTER_COMPONENT(ImageUser);
REGISTER_COMPONENT(MaterialUser);
REGISTER_COMPONENT(LoadSkeletalAnimation);

}  // namespace
}  // namespace redoubt
