#pragma once

#include <vector>

#include "app/events/event_manager.h"
#include "editor/settings/shell_settings.h"
#include "engine/scene/component.h"

namespace redoubt {

class Line;

/// Shows one kind of the level's invisible things on the board, in the sections that edit them. Each marker is a pooled
/// object with a `Line`, and its handles under "Spots".
class MarkerLayer : public Component {
public:
    void Describe(Fields& fields) override;
    /// An override calls this too.
    void OnActivated() override;

protected:
    /// The handles take presses only while one of the `tools` is in hand.
    MarkerLayer(bool LevelEditorSectionData::*isShown, std::vector<LevelEditorToolType> tools)
        : _isShown(isShown), _tools(std::move(tools)) {}

    /// Brings the markers in line with the edited level.
    virtual void Refresh() = 0;

    template <class... Keys>
    void RefreshOn(const Keys&... keys) {
        (EventManager::SubscribeWhileActive(keys, this, [this] { Refresh(); }), ...);
    }

    std::vector<Ref<Line>> FitMarkers(const char* poolId, int count) const;
    bool IsToolSupported() const { return _isToolSupported; }

private:
    Ref<Object> _content;
    bool LevelEditorSectionData::*_isShown;
    std::vector<LevelEditorToolType> _tools;
    bool _isToolSupported = false;
};

}  // namespace redoubt
