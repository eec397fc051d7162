#pragma once

#include <map>
#include <string>

#include "app/screens/ui_screen.h"
#include "engine/assets/template.h"

namespace redoubt {

/// The catalogue of screens: every template in the folder, or below it, that is named as one of `ScreenIds`.
class UIResourceData : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    std::map<ScreenIds, Template<UIScreen>> UiBases() const;

private:
    std::string _folder;
};

/// Makes each screen once, and shows and hides it in its layer, for `UIManager`.
class UISystem {
public:
    explicit UISystem(const UIResourceData& catalogue) : _templates(catalogue.UiBases()) {}

    void AddScreenParent(ScreenLocationTypes layer, Ref<Object> parent) { _screenParents[layer] = parent; }
    /// Throws if the layer has none.
    Ref<Object> GetScreenParent(ScreenLocationTypes layer) const;
    /// A screen hidden at the start is put away at once: nobody has seen it, so it neither fades out nor sounds.
    void AddPersistScreen(Ref<UIScreen> screen, ScreenIds id, ScreenLocationTypes layer, bool hideAtStart);

    /// Inactive if it is new. Empty, with an error in the log, if it has no template.
    Ref<UIScreen> FindOrCreate(ScreenIds id);
    static void Show(UIScreen& screen, Ref<Object> parent, UIScreen::Callback onShowFinished);
    void Close(ScreenIds id);

private:
    std::map<ScreenIds, Template<UIScreen>> _templates;
    std::map<ScreenIds, Ref<UIScreen>> _screens;
    std::map<ScreenLocationTypes, Ref<Object>> _screenParents;
};

}  // namespace redoubt
